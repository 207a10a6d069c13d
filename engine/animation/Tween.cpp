/*
 * Runs all tweens from one list. Start adds an entry and returns a weak handle to it, and
 * AdvanceAll applies the entries in the order they were started, which is why the later of two
 * tweens on one value wins. Stopping only sets a flag; finished, stopped and orphaned entries
 * leave the list at the end of AdvanceAll.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Fault.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

struct RunningTween {
    // The apply function holds a plain reference to the target, so this must be checked before
    // each Advance.
    bool IsRunning() const { return !stopped && target.IsAlive(); }
    void Advance();

    Life target;
    std::function<void(float)> apply;
    double start;
    float seconds;
    TweenOptions options;
    bool stopped = false;
};

namespace {

// Wider than the tolerance of a routine's wait, so that a tween is never the later of the two.
constexpr double Tolerance = 1e-4;

std::vector<std::shared_ptr<RunningTween>> s_Running;

double Now(const TweenOptions& options) {
    return options.realTime ? Time::PreciseRealNow() : Time::PreciseNow();
}

template <class Painted>
Tween FadeColor(Painted& target, float to, float seconds, TweenOptions options) {
    const auto get = [](const Painted& painted) { return painted.GetColor().a; };
    // The colour is read afresh at each step, so changes that others make to its other channels
    // survive the fade.
    const auto set = [](Painted& painted, float alpha) { painted.SetColor(painted.GetColor().WithAlpha(alpha)); };
    return Tween::To(target, get, set, to, seconds, std::move(options));
}

}  // namespace

void RunningTween::Advance() {
    const double elapsed = Now(options) - start;
    // Nothing is applied during the delay, so the starting value is read only once it is over.
    if (elapsed < 0) return;
    // A tween of 0 seconds completes here at its first advance, before any division by its length.
    const bool complete = !(elapsed < seconds - Tolerance);
    apply(complete ? 1 : Eased(options.ease, static_cast<float>(elapsed / seconds)));
    // The flag is set before the callback, which therefore sees the tween as finished. If applying
    // the value stopped the tween, the callback is not called.
    if (complete && !std::exchange(stopped, true) && options.onComplete) options.onComplete();
}

Tween Tween::Scale(SceneObject& target, const Vector3& to, float seconds, TweenOptions options) {
    return To(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds, std::move(options));
}

Tween Tween::LocalMove(SceneObject& target, const Vector3& to, float seconds, TweenOptions options) {
    return To(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds, std::move(options));
}

Tween Tween::Tint(Renderer& target, const Color& to, float seconds, TweenOptions options) {
    return To(target, &Renderer::GetColor, &Renderer::SetColor, to, seconds, std::move(options));
}

Tween Tween::Tint(Graphic& target, const Color& to, float seconds, TweenOptions options) {
    return To(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds, std::move(options));
}

Tween Tween::Fade(Renderer& target, float to, float seconds, TweenOptions options) {
    return FadeColor(target, to, seconds, std::move(options));
}

Tween Tween::Fade(Graphic& target, float to, float seconds, TweenOptions options) {
    return FadeColor(target, to, seconds, std::move(options));
}

Tween Tween::Fade(CanvasGroup& target, float to, float seconds, TweenOptions options) {
    const auto set = [](CanvasGroup& group, float alpha) { group.Alpha = alpha; };
    return To(target, &CanvasGroup::Alpha, set, to, seconds, std::move(options));
}

Tween Tween::Fill(Image& target, float to, float seconds, TweenOptions options) {
    return To(target, &Image::FillAmount, &Image::SetFillAmount, to, seconds, std::move(options));
}

Tween Tween::Start(const Object& target, std::function<void(float)> apply, float seconds, TweenOptions options) {
    // Worked out before the options are moved into the entry. It is on the tween's own clock, the
    // same one that Advance reads.
    const double start = Now(options) + options.delay;
    Tween tween;
    tween.m_Running = s_Running.emplace_back(std::make_shared<RunningTween>(
        RunningTween{target.GetLife(), std::move(apply), start, seconds, std::move(options)}));
    return tween;
}

bool Tween::IsRunning() const {
    // The handle does not keep the entry alive, so an empty or outdated one simply counts as not
    // running.
    const auto running = m_Running.lock();
    return running && running->IsRunning();
}

void Tween::Stop() const {
    if (const auto running = m_Running.lock()) running->stopped = true;
}

void Tween::StopAll(const Object& target) {
    // Only flags are set, because a callback may call this while AdvanceAll is going through the
    // list by index.
    for (const auto& running : s_Running) running->stopped |= running->target == target.GetLife();
}

void Tween::StopAll() {
    for (const auto& running : s_Running) running->stopped = true;
}

// What a callback starts waits for the next frame.
void Tween::AdvanceAll() {
    // The count is taken once, so entries added by callbacks are left for later. Adding may move
    // the list's storage, but each entry has its own allocation, so the reference stays valid.
    for (std::size_t i = 0, count = s_Running.size(); i < count; ++i) {
        RunningTween& running = *s_Running[i];
        if (!running.IsRunning()) continue;
        try {
            running.Advance();
        } catch (...) {
            // A tween that throws is ended, and the others still advance.
            running.stopped = true;
            ReportCurrentException("Engine::Tween");
        }
    }
    std::erase_if(s_Running, [](const auto& running) { return !running->IsRunning(); });
}

void Tween::Reset() {
    // Unlike StopAll, this empties the list at once, so it must not be called from within
    // AdvanceAll.
    s_Running.clear();
}

}  // namespace Engine
