#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Listeners.h"

namespace Engine {

// In pixels from the screen's lower left.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};
};

// For a component. A press goes to the topmost graphic under the pointer, and from there up to the nearest object
// with an enabled handler; every handler on that object hears it.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then, and early when a drag of something else takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// Found in the same way but on its own, so a list scrolls under the buttons in it.
class DragHandler {
public:
    // While this is false, drags go on to a handler further up.
    virtual bool TakesDrag() const { return true; }
    // At the press, which may or may not become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Lets scene data listen to the pointer.
class EventTrigger : public Component, public PointerHandler {
public:
    Listeners<> OnDown;
    Listeners<> OnUp;
    Listeners<> OnClick;

    void Describe(Description& d) override;
    void OnPointerDown(const PointerEvent&) override { OnDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Invoke(); }
};

// Turns the input into calls of the handlers.
class Pointer {
public:
    // The topmost object that takes the pointer at that pixel, or null.
    static SceneObject* HitTest(Vector2 position);
    // The object whose handlers a press there would reach, or null.
    static SceneObject* PressTarget(Vector2 position);
    // What was pressed last.
    static SceneObject* Selected();

private:
    friend class Application;

    static void Dispatch();
    static void Reset();
};

}  // namespace Engine
