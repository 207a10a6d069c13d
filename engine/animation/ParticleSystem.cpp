/*
 * Draws particles without storing them: a system keeps only its runs of emission, and each draw
 * works out from the clock which births may still be alive and where those particles are now.
 * Starting, stopping and clearing just add, shorten, mark or drop runs. The painter seeds a random
 * stream from the run's seed and the particle's number and takes its values in a fixed order,
 * which keeps a particle the same from frame to frame. In world space, the late frame also records
 * the object's placement, so that particles can stay behind when it moves.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float MostParticles = 2000;
constexpr double Forever = std::numeric_limits<double>::infinity();

float Pick(RandomStream& random, FloatRange range) {
    return random.Range(range.min, range.max);
}

// One particle's way, in its emitter's space.
struct Flight {
    Flight(const ParticleSystem& system, RandomStream& random) : drag(system.Drag), acceleration(system.Acceleration) {
        // The stream is shared with DrawParticle, so the order of these draws is part of a
        // particle's look. Both values are taken for every shape, which keeps the later draws
        // independent of it.
        const Vector2 outward = DirectionOf(system.Direction + system.Arc * (random.Value() - 0.5f));
        const float first = random.Value();
        const float second = random.Value();
        switch (system.Shape) {
            case ParticleSystem::EmitterShape::Point: break;
            // The square root spreads the starts evenly over the area: a value of 0.25 gives half
            // the radius, and that inner circle holds a quarter of the area.
            case ParticleSystem::EmitterShape::Circle: start = outward * system.Radius * std::sqrt(first); break;
            case ParticleSystem::EmitterShape::Ring: start = outward * system.Radius; break;
            case ParticleSystem::EmitterShape::Box: start = system.BoxSize * (Vector2(first, second) - 0.5f); break;
        }
        velocity = Vector3(outward * Pick(random, system.Speed), 0);
        velocity.z = -Pick(random, system.Rise);
        orbit = Pick(random, system.Orbit);
    }

    Vector3 At(float age) const {
        // The distance covered by a unit speed that decays by drag. With a drag of 2, one second
        // covers (1 - e^-2) / 2, about 0.43, and the total never passes 1 / drag. Zero drag needs
        // its own case because of the division.
        const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
        const Vector3 position = Vector3(start, 0) + velocity * coasted;
        // The orbit turns the start offset along with the path, around the emitter's origin. The
        // acceleration is added afterwards, so neither drag nor orbit affects it.
        return (orbit != 0 ? FromAngle(orbit * age) * position : position) + acceleration * (age * age / 2);
    }

    float drag;
    Vector3 acceleration;
    Vector2 start{0};
    Vector3 velocity;
    float orbit;
};

}  // namespace

// Draws the particles that a system has at this moment.
class ParticleSystem::Painter {
public:
    Painter(const ParticleSystem& system, DrawList& list)
        : m_System(system), m_List(list), m_Placement(list.Placement(system.Owner())), m_Now(system.Now()) {
        const Engine::Sprite& sprite = system.Sprite ? *system.Sprite : Engine::Sprite::Glow();
        // The longer side becomes 1, so a sprite of 200 by 100 gives 1 by 0.5 and Size sets the
        // longer side.
        m_Proportions = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);

        // All particles share one picture, so it is requested for the largest size that Size and
        // SizeOverLife allow, leaving Stretch aside. A ramp only blends between its keys, so its
        // highest key is its peak.
        const float growth = std::ranges::max(system.SizeOverLife.keys, {}, &std::pair<float, float>::second).second;
        const float largest = system.Size.max * growth * system.m_Scale * SmallerFlatScale(m_Placement);
        const TextureRegion picture = list.Picture(sprite, largest, m_Placement[3].z);
        m_Area = picture.area;
        list.BeginQuads(system, *picture.texture, m_Placement[3].z);
    }

    // Only the births within the longest lifetime are visited. Times here count from the start of the run.
    void DrawRun(const Run& run) {
        const double latest = std::min(m_Now - run.start, run.length);
        const double earliest = std::max(m_Now - run.start - m_System.Lifetime.max, 0.0);
        if (const double rate = m_System.Rate; rate > 0) {
            // With a Rate of 10 and a longest Lifetime of 1, a looping run that is 5.05 seconds
            // old visits the numbers from ceil(40.5) = 41 to 50. A birth exactly at the run's end
            // is left out, so one second at that Rate emits ten particles, not eleven.
            for (auto i = Truncate<long long>(std::ceil(earliest * rate)); i / rate <= latest && i / rate < run.length;
                 ++i) {
                DrawParticle(run, 2 * i, i / rate);
            }
        }

        long long perCycle = 0;
        for (const Burst& burst : m_System.Bursts) perCycle += burst.count;
        const double duration = m_System.Duration;
        const long long lastCycle = m_System.Loop ? Truncate<long long>(latest / duration) : 0;
        for (auto cycle = Truncate<long long>(m_System.Loop ? earliest / duration : 0); cycle <= lastCycle; ++cycle) {
            // Numbering goes on across cycles, so a particle keeps its number while earlier cycles
            // drop out: with bursts of 3 and 2, cycle 4 begins at 20. This relies on the bursts
            // being in order of time, since after one that is not due yet, no later one may be due
            // either.
            long long number = cycle * perCycle;
            for (const Burst& burst : m_System.Bursts) {
                const double time = cycle * duration + burst.time;
                for (int i = 0; i < burst.count && time <= latest; ++i) {
                    DrawParticle(run, 2 * number++ + 1, time);
                }
            }
        }
    }

private:
    // The steady stream has the even numbers, and the bursts the odd ones.
    void DrawParticle(const Run& run, long long number, double time) {
        RandomStream random(run.seed + number);
        const double birth = run.start + time;
        const auto age = static_cast<float>(m_Now - birth);
        const float life = age / Pick(random, m_System.Lifetime);
        // The lifetime is the first value drawn, so dead particles are dropped before the costlier
        // work. A birth at the very moment of a clear counts as cleared.
        if (!(life < 1) || birth <= run.clearTime) return;

        // Marks are recorded only in world space. With them, the emitter's placement at the time
        // of birth stands in for the current one.
        const bool leftBehind = !m_System.m_Wake.Marks().empty();
        Matrix placement = leftBehind ? m_List.WorldToView() * m_System.m_Wake.At(birth) : m_Placement;
        // Only the three axes are scaled, not the position column, so offsets grow around the
        // emitter without moving it. The size below picks up the same factor through the scaled
        // placement.
        for (int axis = 0; axis < 3; ++axis) placement[axis] *= m_System.m_Scale;

        const Flight flight(m_System, random);
        const Vector3 center = placement * Vector4(flight.At(age), 1);
        Vector2 size =
            m_Proportions * Pick(random, m_System.Size) * m_System.SizeOverLife.At(life) * SmallerFlatScale(placement);
        float angle = AngleOf(placement[0]) + Pick(random, m_System.Rotation);
        angle += Pick(random, m_System.Spin) * age;
        // The velocity is measured over a hundredth of a second, so it includes drag, orbit and
        // acceleration. Its direction replaces Rotation and Spin, and its length adds to the size:
        // a speed of 5 with a Stretch of 0.1 adds 0.5.
        if (m_System.Stretch > 0) {
            constexpr float Moment = 0.01f;
            const Vector2 velocity = placement * Vector4(flight.At(age + Moment) - flight.At(age), 0) / Moment;
            angle = AngleOf(velocity);
            size.x += glm::length(velocity) * m_System.Stretch;
        }
        // Half the diagonal reaches every corner whatever the angle is.
        if (!m_List.Sees(center, glm::length(size) / 2)) return;

        const Vector2 along = DirectionOf(angle);
        const Vector3 right(along * size.x, 0);
        const Vector3 up(Vector2(-along.y, along.x) * size.y, 0);
        m_List.AddQuad(center - (right + up) / 2.0f, right, up, m_Area,
                       m_List.Shade(m_System.StartColor * m_System.ColorOverLife.At(life)));
    }

    const ParticleSystem& m_System;
    DrawList& m_List;
    Matrix m_Placement;
    double m_Now;
    Vector2 m_Proportions;
    Rect m_Area;
};

void Codec<FloatRange>::Read(const Data& data, FloatRange& range, SceneObject*) {
    const auto bounds = ReadValue<Vector2>(data);
    if (bounds.x > bounds.y) data.Fail("expected the lower bound first");
    range = {bounds.x, bounds.y};
}

void ParticleSystem::Burst::Describe(Description& d) {
    d.Field("Time", time);
    d.Required("Count", count);
}

ParticleSystem::ParticleSystem() {
    GetMaterial().shader = Shader::Additive;
    SortingOrder = 10;
}

void ParticleSystem::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("Duration", Duration);
    d.Field("Delay", Delay);
    d.Field("Loop", Loop);
    d.Field("Prewarm", Prewarm);
    d.Field("PlayOnEnable", PlayOnEnable);
    d.Field("RealTime", RealTime);
    d.Field("Rate", Rate);
    d.Field("Bursts", Bursts);
    d.Field("Shape", Shape);
    d.Field("Radius", Radius);
    d.Field("BoxSize", BoxSize);
    d.Field("Direction", Direction);
    d.Field("Arc", Arc);
    d.Field("Space", Space);
    d.Field("Lifetime", Lifetime);
    d.Field("Speed", Speed);
    d.Field("Rise", Rise);
    d.Field("Drag", Drag);
    d.Field("Acceleration", Acceleration);
    d.Field("Orbit", Orbit);
    d.Field("Sprite", Sprite);
    d.Field("Size", Size);
    d.Field("Rotation", Rotation);
    d.Field("Spin", Spin);
    d.Field("Stretch", Stretch);
    d.Field("StartColor", StartColor);
    d.Field("ColorOverLife", ColorOverLife);
    d.Field("SizeOverLife", SizeOverLife);
}

void ParticleSystem::Validate() const {
    // DrawRun divides by Duration, and DrawParticle divides by a value picked from Lifetime.
    Require(Duration >= 0.01f && Lifetime.min > 0, "Duration and Lifetime must be above 0");
    Require(Rate >= 0 && Delay >= 0 && Drag >= 0, "Rate, Delay and Drag must not be negative");
    Require(Rate > 0 || !Bursts.empty(), "expected a Rate or Bursts");
    Require(Loop || !Prewarm, "Prewarm needs Loop");
    float most = Rate * Lifetime.max;
    float previous = 0;
    // Adds up the worst case. With a Rate of 100, a longest Lifetime of 2 and a looping burst of
    // 30 every 0.5 seconds, it is 200 + 30 * 4 = 320.
    for (const Burst& burst : Bursts) {
        Require(burst.count > 0, "a burst's Count must be above 0");
        // The exchange compares with the burst before and stores this one for the next. As the
        // first comparison is with 0, negative times fail too.
        Require(burst.time >= std::exchange(previous, burst.time) && burst.time < Duration,
                "Bursts must be in order of Time, and within Duration");
        most += static_cast<float>(burst.count) * (Loop ? std::ceil(Lifetime.max / Duration) : 1);
    }
    Require(most <= MostParticles, "more than 2000 particles could be alive at once");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Start();
}

void ParticleSystem::OnLateFrame() {
    if (Space == ParticleSpace::World && HasLivingRun()) m_Wake.Record(Now(), Owner().DrawnMatrix(), Lifetime.max);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Runs.clear();
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!HasLivingRun()) return;
    Painter painter(*this, list);
    for (const Run& run : m_Runs) painter.DrawRun(run);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        // Cutting the length to the elapsed time ends the births and leaves earlier particles to
        // finish. During the Delay the elapsed time is negative, so the run is erased below.
        if (system->IsEmitting()) system->m_Runs.back().length = system->Now() - system->m_Runs.back().start;
        // A run that is stopped as it starts has emitted nothing, so a restart does not double the first burst.
        std::erase_if(system->m_Runs, [](const Run& run) { return run.length <= 0; });
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) {
        // Without emission the runs hold nothing but old particles and can go. Otherwise they
        // stay, and the clear time hides what was born up to now.
        if (!system->IsEmitting()) system->m_Runs.clear();
        for (Run& run : system->m_Runs) run.clearTime = system->Now();
    }
}

void ParticleSystem::Scale(float factor) {
    for (ParticleSystem* system : Family()) system->m_Scale *= factor;
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), &ParticleSystem::HasLivingRun);
}

bool ParticleSystem::IsEmitting() const {
    // Looking at the newest run is enough, because Start adds none while one is emitting. A run
    // that still waits for its Delay counts as emitting.
    return !m_Runs.empty() && Now() - m_Runs.back().start < m_Runs.back().length - 1e-9;
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Owner().GetComponentsInChildren<ParticleSystem>(SceneObject::Search::All);
}

// Run starts, clear times and marks are all on this clock, so RealTime must not change while a run
// is alive.
double ParticleSystem::Now() const {
    return RealTime ? Time::PreciseRealNow() : Time::PreciseNow();
}

void ParticleSystem::Start() {
    if (IsEmitting() || !IsActiveAndEnabled()) return;
    // Earlier runs stay while their particles may live, so a restart does not cut them off. The
    // marks are cleared only when no run is left that could need them.
    std::erase_if(m_Runs, [this](const Run& run) { return !IsAlive(run); });
    if (m_Runs.empty()) m_Wake.Clear();
    // The shift leaves the low 32 bits free for particle numbers, which are added to the seed.
    const auto seed = static_cast<std::uint64_t>(Random::Cosmetic().Range(0, std::numeric_limits<int>::max())) << 32;
    // Prewarm sets the start back by the longest lifetime, so the steady stream is already full at
    // the first draw.
    m_Runs.push_back({Now() + Delay - (Prewarm ? Lifetime.max : 0), Loop ? Forever : Duration, seed});
}

bool ParticleSystem::IsAlive(const Run& run) const {
    // When only bursts emit and they do not repeat, the last one decides: with a Duration of 5, a
    // burst at 4.5 and a Lifetime of 1, the run lives for 5.5 seconds instead of 6. A looping run
    // has no end until it is stopped.
    const double lastBirth = Rate > 0 || Loop || Bursts.empty() ? run.length : Bursts.back().time;
    return Now() - run.start < std::max(run.length, lastBirth + Lifetime.max);
}

bool ParticleSystem::HasLivingRun() const {
    return std::ranges::any_of(m_Runs, [this](const Run& run) { return IsAlive(run); });
}

}  // namespace Engine
