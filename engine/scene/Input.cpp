/*
 * Folds the platform's events into one static state that the getters read. BeginFrame first drops
 * the last frame's edges, then hands keys to a diverting listener if there is one, and finally
 * replays the remaining events in order. The getters therefore answer for the last BeginFrame, and
 * the span from Events() is good only until the next one or Reset.
 */
#include "engine/scene/Input.h"

#include <array>

namespace Engine {
namespace {

struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void Set(bool down) {
        // Only a change sets a flag, so a repeated KeyDown is not a second press. Down and up
        // within one frame leave both flags set and `held` false.
        if (down != held) (down ? pressed : released) = true;
        held = down;
    }
};

struct State {
    // One more than there are keys, so that Key::Count needs no check.
    std::array<Switch, static_cast<std::size_t>(Key::Count) + 1> keys;
    Switch pointer;
    Vector2 position{0};
    std::vector<Platform::Event> events;
    std::function<void(Key)> keyListener;
} s_State;

Switch& StateOf(Key key) {
    return s_State.keys[static_cast<std::size_t>(key)];
}

}  // namespace

bool Input::WasKeyPressed(Key key) {
    return StateOf(key).pressed;
}

bool Input::WasKeyReleased(Key key) {
    return StateOf(key).released;
}

Vector2 Input::PointerPosition() {
    return s_State.position;
}

bool Input::IsPointerHeld() {
    return s_State.pointer.held;
}

bool Input::WasPointerReleased() {
    return s_State.pointer.released;
}

std::span<const Platform::Event> Input::Events() {
    return s_State.events;
}

void Input::DivertKeys(std::function<void(Key)> listener) {
    s_State.keyListener = std::move(listener);
}

void Input::BeginFrame(std::vector<Platform::Event> events) {
    using Kind = Platform::Event::Kind;
    // Only `held` carries over; the flags fall back to false, so an edge lasts a single frame.
    for (Switch& key : s_State.keys) key = {key.held};
    s_State.pointer = {s_State.pointer.held};
    // A copy, so that the listener may call DivertKeys without destroying itself while it runs.
    if (const auto listener = s_State.keyListener) {
        // The listener takes the coming KeyUp events, so a key left held here would stay held
        // after the diversion ends.
        s_State.keys = {};
        std::erase_if(events, [&](const Platform::Event& event) {
            if (event.kind == Kind::KeyUp) listener(event.key);
            return event.kind == Kind::KeyDown || event.kind == Kind::KeyUp || event.kind == Kind::Text;
        });
    }
    s_State.events = std::move(events);
    for (const Platform::Event& event : s_State.events) {
        switch (event.kind) {
            case Kind::PointerDown:
            // Going down or up also carries a position, hence the fall through to the move.
            case Kind::PointerUp: s_State.pointer.Set(event.kind == Kind::PointerDown); [[fallthrough]];
            case Kind::PointerMove: s_State.position = {event.x, event.y}; break;
            case Kind::KeyDown:
            case Kind::KeyUp: StateOf(event.key).Set(event.kind == Kind::KeyDown); break;
            default: break;
        }
    }
}

void Input::Reset() {
    s_State = {};
}

}  // namespace Engine
