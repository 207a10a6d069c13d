#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/animation/Ramp.h"
#include "engine/animation/Wake.h"
#include "engine/render/Renderer.h"

namespace Engine {

// The bounds of a random number, written as [min, max] or as one number.
struct FloatRange {
    float min = 0;
    float max = 0;
};

template <>
struct Codec<FloatRange> {
    static void Read(const Data& data, FloatRange& range, SceneObject* owner);
};

// Particles are not simulated. Each is worked out from its number and its age when it is drawn, so they cost nothing
// in a run that does not draw, and look the same whichever frames were drawn before.
class ParticleSystem : public Renderer {
public:
    enum class EmitterShape { Point, Circle, Ring, Box };
    enum class ParticleSpace { Local, World };

    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Description& d);
    };

    // Emission.
    float Duration = 1;
    float Delay = 0;
    bool Loop = false;
    bool Prewarm = false;
    bool PlayOnEnable = true;
    bool RealTime = false;
    float Rate = 0;
    std::vector<Burst> Bursts;

    // Where a particle starts, and which way it goes.
    EmitterShape Shape = EmitterShape::Point;
    float Radius = 0.5f;
    Vector2 BoxSize{1};
    float Direction = 90;
    float Arc = 360;
    ParticleSpace Space = ParticleSpace::Local;

    // Its life.
    FloatRange Lifetime{1, 1};
    FloatRange Speed;
    FloatRange Rise;
    float Drag = 0;
    Vector3 Acceleration{0};
    FloatRange Orbit;

    // Its look.
    const Engine::Sprite* Sprite = nullptr;  // a soft dot when null
    FloatRange Size{0.2f, 0.2f};
    FloatRange Rotation;
    FloatRange Spin;
    float Stretch = 0;
    Color StartColor;
    Ramp<Color> ColorOverLife{{{0, Color::White}, {1, Color::White.WithAlpha(0)}}};
    Ramp<float> SizeOverLife{{{0, 1}}};

    ParticleSystem();
    void Describe(Description& d) override;
    void Validate() const override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(DrawList& list) const override;

    // These five take in every system on this object and below it.
    // Starts emitting, unless it is emitting already.
    void Play();
    // Stops emitting; the particles live on.
    void Stop();
    // Removes the particles; emission goes on.
    void Clear();
    // Multiplies sizes, speeds and the shape.
    void Scale(float factor);
    // Still emitting, or a particle may be left.
    bool IsAlive() const;

    bool IsEmitting() const;
    float LargestLifetime() const { return Lifetime.max; }

private:
    // One stretch of emission, from a Play to its end.
    struct Run {
        double start;
        double length;
        std::uint64_t seed;
        double clearTime = -std::numeric_limits<double>::infinity();
    };

    class Painter;

    std::vector<ParticleSystem*> Family() const;
    double Now() const;
    void Start();
    bool IsAlive(const Run& run) const;
    bool HasLivingRun() const;

    std::vector<Run> m_Runs;
    float m_Scale = 1;
    Wake m_Wake;
};

}  // namespace Engine
