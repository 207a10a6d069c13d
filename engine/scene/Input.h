#pragma once

#include <functional>
#include <span>

#include "engine/scene/Math.h"
#include "platform/Window.h"

namespace Engine {

using Key = Platform::Key;

// The pointer and the keys as of this frame. Escape is the phone's back key.
class Input {
public:
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    // In pixels from the screen's lower left.
    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerReleased();

    // Everything that came in this frame, in order.
    static std::span<const Platform::Event> Events();

    // From the next frame until it is null again, this alone hears of the keys, each as it is released.
    static void DivertKeys(std::function<void(Key)> listener);

private:
    friend class Application;

    static void BeginFrame(std::vector<Platform::Event> events);
    static void Reset();
};

}  // namespace Engine
