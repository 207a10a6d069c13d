/*
 * Turns the frame's pointer events into calls on the components of scene objects. Dispatch first
 * forgets inactive objects, then gives each event that counts to Take, which moves a running drag,
 * finds the object under the pointer, updates the hovering and last handles a press or release.
 * What must last from one event to the next is kept in s_State, and Send passes its event to the
 * handlers. A press goes to the nearest ancestor that handles it, and a drag may go to a different
 * one.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Fault.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Stacking.h"

namespace Engine {
namespace {

// Of the screen's shorter side. A thumb rolls this far in a tap.
constexpr float DragThreshold = 0.02f;

struct State {
    PointerEvent event;
    Handle<SceneObject> pressed;
    // Set from the press on, before it is known whether a drag will follow.
    Handle<SceneObject> dragged;
    // Stays after the release, until the next press or a Reset.
    Handle<SceneObject> selected;
    // The object under the pointer and its ancestors.
    std::vector<Handle<SceneObject>> hovered;
    bool isDragging = false;
} s_State;

template <class Handler>
Handler* AsHandler(Component& component) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        // A handler that declines is passed over, so NearestWith can find one further up. Send
        // asks again for each event.
        if (handler && !handler->TakesDrag()) return nullptr;
    }
    return handler;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (AsHandler<Handler>(object->ComponentAt(i))) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(SceneObject* object, void (Handler::*method)(const PointerEvent&)) {
    // The count is read in each round, as a callback may add or remove components.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (Handler* handler = AsHandler<Handler>(component)) {
            Guarded(component.TypeName(), [&] { (handler->*method)(s_State.event); });
        }
    }
}

void Hover(SceneObject* hit) {
    std::vector<Handle<SceneObject>> now;
    for (; hit; hit = hit->Parent()) now.emplace_back(hit);
    // Stored before the calls, so that callbacks meet the new state. Ancestors common to both
    // lists hear nothing when the pointer goes from one child to another.
    const std::vector<Handle<SceneObject>> before = std::exchange(s_State.hovered, now);

    const auto isIn = [](const auto& objects, SceneObject* object) {
        return std::ranges::find(objects, object, &Handle<SceneObject>::Get) != objects.end();
    };
    for (SceneObject* object : before) {
        if (!isIn(now, object)) Send(object, &PointerHandler::OnPointerExit);
    }
    for (SceneObject* object : now) {
        if (!isIn(before, object)) Send(object, &PointerHandler::OnPointerEnter);
    }
}

// What was switched off has lost its press, also if it comes back before the release.
void ForgetInactive() {
    const auto isGone = [](const Handle<SceneObject>& object) { return !object || !object->IsActiveInHierarchy(); };
    if (isGone(s_State.pressed)) s_State.pressed = nullptr;
    if (isGone(s_State.dragged)) s_State.dragged = nullptr;
    // These objects get no OnPointerExit.
    std::erase_if(s_State.hovered, isGone);
}

void Release(SceneObject* hit) {
    // Both are cleared before the calls, so a callback finds no press in progress.
    SceneObject* pressed = std::exchange(s_State.pressed, nullptr);
    SceneObject* dragged = std::exchange(s_State.dragged, nullptr);
    // Compares handlers, not hits: pressing a button's label and releasing on its icon is a click.
    // It is decided before OnPointerUp can change the scene.
    const bool isClick = NearestWith<PointerHandler>(hit) == pressed;
    Send(pressed, &PointerHandler::OnPointerUp);
    if (isClick) Send(pressed, &PointerHandler::OnPointerClick);
    if (std::exchange(s_State.isDragging, false)) Send(dragged, &DragHandler::OnEndDrag);
}

void Press(SceneObject* hit) {
    // The system may have swallowed the last release.
    Release(nullptr);
    s_State.event.pressPosition = s_State.event.position;
    // A press where nothing handles it clears the selection.
    s_State.selected = s_State.pressed = NearestWith<PointerHandler>(hit);
    s_State.dragged = NearestWith<DragHandler>(hit);
    Send(s_State.pressed, &PointerHandler::OnPointerDown);
    Send(s_State.dragged, &DragHandler::OnDragPossible);
}

void Drag() {
    if (!s_State.dragged) return;
    if (!s_State.isDragging) {
        // Measured from the press, not from the last move. On a screen of 1920 by 1080 this is
        // 21.6.
        const float threshold = DragThreshold * std::min(Screen::Size().x, Screen::Size().y);
        if (glm::distance(s_State.event.position, s_State.event.pressPosition) < threshold) return;
        s_State.isDragging = true;
        // When another object takes the drag, such as a view around a button, the pressed one is
        // let go without a click. An object that has both keeps its press and can still be clicked
        // at the end.
        if (s_State.pressed.Get() != s_State.dragged.Get()) {
            Send(std::exchange(s_State.pressed, nullptr), &PointerHandler::OnPointerUp);
        }
        Send(s_State.dragged, &DragHandler::OnBeginDrag);
    }
    Send(s_State.dragged, &DragHandler::OnDrag);
}

void Take(const Platform::Event& input) {
    using Kind = Platform::Event::Kind;
    const Vector2 position(input.x, input.y);
    s_State.event.delta = position - std::exchange(s_State.event.position, position);
    // A press may land far from the last position, as a new touch does, and that jump is no drag.
    // A release drags first, so the drag ends where the pointer is.
    if (input.kind != Kind::PointerDown && s_State.event.delta != Vector2(0)) Drag();

    // Looked up after Drag, whose callbacks may have moved things.
    SceneObject* hit = Pointer::HitTest(position);
    Hover(hit);
    if (input.kind == Kind::PointerDown) Press(hit);
    if (input.kind == Kind::PointerUp) Release(hit);
}

}  // namespace

void EventTrigger::Describe(Description& d) {
    d.Field("OnDown", OnDown);
    d.Field("OnUp", OnUp);
    d.Field("OnClick", OnClick);
}

SceneObject* Pointer::HitTest(Vector2 position) {
    // The widgets are painted over the canvases, so they come first here as well.
    if (Gui::TakesPointer(position)) return nullptr;
    const std::vector<Surface> surfaces = StackSurfaces(StackFor::Pointer);
    // Later surfaces lie in front. The rectangle is tested in local units, which allows for turned
    // surfaces, and the clip in screen units.
    for (const Surface& surface : surfaces | std::views::reverse) {
        const std::optional<Vector2> local = surface.toScreen.Undo(position);
        if (local && surface.rect.Contains(*local) && surface.clip.Contains(position)) return surface.object;
    }
    return nullptr;
}

SceneObject* Pointer::PressTarget(Vector2 position) {
    return NearestWith<PointerHandler>(HitTest(position));
}

SceneObject* Pointer::Selected() {
    return s_State.selected;
}

void Pointer::Dispatch() {
    using Kind = Platform::Event::Kind;
    ForgetInactive();
    const std::span<const Platform::Event> events = Input::Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Kind kind = events[i].kind;
        // A fast mouse reports many moves in a frame, and the last of a run says it all.
        const bool isLastMove =
            kind == Kind::PointerMove && (i + 1 == events.size() || events[i + 1].kind != Kind::PointerMove);
        // Of move, move, down, move, up, all but the first move are taken. The move before a press
        // must count, or its hovering would be late.
        if (isLastMove || kind == Kind::PointerDown || kind == Kind::PointerUp) Take(events[i]);
    }
}

void Pointer::Reset() {
    // Forgets press, drag and hovering without telling the objects.
    s_State = {};
}

}  // namespace Engine
