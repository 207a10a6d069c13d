#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/Ease.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Renderer;
class SceneObject;
struct RunningTween;

struct TweenOptions {
    float delay = 0;
    Ease ease = Ease::OutQuad;
    // Goes on while game time is slowed or stopped.
    bool realTime = false;
    // Not called for a tween that is stopped or loses its target.
    std::function<void()> onComplete;
};

// Changes a value over time, from what it is when the delay is over:
//     Tween::Fade(*Label, 0, 0.4f, {.delay = 0.6f});
// A tween goes on while its target is inactive, and ends when the target is destroyed. Where two change the same
// value, the later one wins. Tweens advance just before routines, so a routine that waits as long as a tween finds it
// complete. The returned handle is needed only to stop it.
class Tween {
public:
    static Tween Scale(SceneObject& target, const Vector3& to, float seconds, TweenOptions options = {});
    static Tween LocalMove(SceneObject& target, const Vector3& to, float seconds, TweenOptions options = {});
    // The whole colour, with its alpha.
    static Tween Tint(Renderer& target, const Color& to, float seconds, TweenOptions options = {});
    static Tween Tint(Graphic& target, const Color& to, float seconds, TweenOptions options = {});
    // The alpha alone.
    static Tween Fade(Renderer& target, float to, float seconds, TweenOptions options = {});
    static Tween Fade(Graphic& target, float to, float seconds, TweenOptions options = {});
    static Tween Fade(CanvasGroup& target, float to, float seconds, TweenOptions options = {});
    static Tween Fill(Image& target, float to, float seconds, TweenOptions options = {});

    // Any value of any target. `get(target)` and `set(target, value)` may be member functions.
    template <class Target, class Get, class Set, class Value>
    static Tween To(Target& target, Get get, Set set, const Value& to, float seconds, TweenOptions options = {}) {
        auto apply = [&target, get, set, to, from = std::optional<Value>()](float share) mutable {
            if (!from) from = std::invoke(get, target);
            std::invoke(set, target, share == 1 ? to : Lerp(*from, to, share));
        };
        return Start(target, std::move(apply), seconds, std::move(options));
    }

    bool IsRunning() const;
    // Stopping leaves the value where it is.
    void Stop() const;
    // Those that were started on this very object or component.
    static void StopAll(const Object& target);
    static void StopAll();

private:
    friend class Application;

    static Tween Start(const Object& target, std::function<void(float)> apply, float seconds, TweenOptions options);
    static void AdvanceAll();
    static void Reset();

    std::weak_ptr<RunningTween> m_Running;
};

}  // namespace Engine
