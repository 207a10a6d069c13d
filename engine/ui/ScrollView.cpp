/*
 * Scrolls by changing the anchored position of Content. While a drag lasts, OnDrag places the
 * content from the point where it was grabbed, and OnLateFrame measures its speed. After the drag,
 * OnLateFrame hands over to Coast, which spends that speed and brings the content back from beyond
 * its ends. GetRange supplies the limits for dragging, coasting and normalized positions alike.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Rates are for each second, and lengths in the canvas's units.
constexpr float Friction = 2.5f;
constexpr float OvershootFriction = 25;
constexpr float SpringRate = 12;
constexpr float SpeedSmoothing = 25;
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.25f;
constexpr float LongestStretch = 300;

// Gives way less and less.
float Stretch(float pull) {
    // A small pull moves the content about half as far, and no pull reaches LongestStretch: 600
    // gives 150.
    return pull * LongestStretch / (std::abs(pull) + 2 * LongestStretch);
}

// The pull that gives this stretch.
float Pull(float stretch) {
    // A stretch of 150 gives 600 again. The lower bound of 1 keeps the divisor above zero when a
    // fling has carried the content to LongestStretch or further.
    return 2 * stretch * LongestStretch / std::max(LongestStretch - std::abs(stretch), 1.0f);
}

}  // namespace

void ScrollView::Describe(Description& d) {
    d.Required("Content", Content);
    d.Field("Horizontal", Horizontal);
    d.Field("Vertical", Vertical);
    d.Field("MovementType", MovementType);
    d.Field("Inertia", Inertia);
}

void ScrollView::Validate() const {
    // OnDrag and GetRange measure against the content's parent without a check, so it has to
    // exist.
    const SceneObject* view = Content->Owner().Parent();
    Require(view && view->IsWithin(Owner()), "Content must lie below the scroll view");
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    // A frame of no length would divide by zero below.
    if (!Content || seconds <= 0) return;
    if (!m_Dragging) return Coast(seconds);

    const Vector2 position = Content->AnchoredPosition();
    const Vector2 speed = (position - std::exchange(m_LastPosition, position)) / seconds;
    // The old speed keeps a share that depends on time and not on the frame count, about 37% after
    // 0.04 seconds. Holding still before letting go therefore lets the speed die away.
    if (Inertia) m_Velocity = Lerp(speed, m_Velocity, std::exp(-SpeedSmoothing * seconds));
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content) return;
    m_Dragging = true;
    // The pointer's place before this event's movement, so that movement still counts in OnDrag.
    m_GrabbedAt = event.position - event.delta;
    m_PositionAtGrab = m_LastPosition = Content->AnchoredPosition();
    if (MovementType != Movement::Elastic) return;

    // Caught on its way back, the content stays where it is.
    const Range range = GetRange();
    for (int axis = 0; axis < 2; ++axis) {
        const float held = std::clamp(m_PositionAtGrab[axis], range.min[axis], range.max[axis]);
        // OnDrag stretches whatever lies beyond the range, so the overshoot is turned back into a
        // pull first. Content caught 150 past its end is stored as 600 past it, and would jump
        // inwards otherwise.
        m_PositionAtGrab[axis] = held + Pull(m_PositionAtGrab[axis] - held);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || !Content) return;
    const Affine toScreen = Layout().ToScreen(*Content->Owner().Parent());
    // Adding the origin cancels the shift in the transform, which turns a distance in pixels into
    // one in the parent's units. It is the whole distance since the grab, so what was held back at
    // an end is not lost or added up.
    const std::optional<Vector2> moved = toScreen.Undo(toScreen.origin + event.position - m_GrabbedAt);
    if (!moved) return;

    const Range range = GetRange();
    Vector2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float wanted = m_PositionAtGrab[axis] + (*moved)[axis];
        const float held = std::clamp(wanted, range.min[axis], range.max[axis]);
        switch (MovementType) {
            case Movement::Unrestricted: position[axis] = wanted; break;
            case Movement::Elastic: position[axis] = held + Stretch(wanted - held); break;
            case Movement::Clamped: position[axis] = held; break;
        }
    }
    Content->SetAnchoredPosition(position);
}

// Content that is shorter than the view rests where its pivot says.
ScrollView::Range ScrollView::GetRange() const {
    Layout layout;
    const SceneObject& content = Content->Owner();
    const Placement placement = Content->GetPlacement();
    Range range{};
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutGroup::Span span = layout.SpanOf(content, axis);
        const float slack = layout.SpanOf(*content.Parent(), axis).length - span.length;
        // Position and start move together, so this does not depend on the current scroll: it is
        // the position at which the start is 0.
        const float flush = placement.position[axis] - span.start;
        range.max[axis] = flush + std::max(slack, 0.0f) * placement.pivot[axis];
        // A view of 200 over content of 500 has a slack of -300, so with flush at 0 the range runs
        // from -300 to 0. Shorter content gets min equal to max, a single resting place.
        range.min[axis] = range.max[axis] + std::min(slack, 0.0f);
    }
    return range;
}

float ScrollView::NormalizedPosition(int axis) const {
    const Range range = GetRange();
    const float travel = range.max[axis] - range.min[axis];
    // The position falls as the view moves towards the high end, hence the subtraction from max.
    // In a range from -300 to 0, -75 gives 0.25. Content with no travel gives 0.
    return travel > 0 ? (range.max[axis] - Content->AnchoredPosition()[axis]) / travel : 0;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    const Range range = GetRange();
    Vector2 anchored = Content->AnchoredPosition();
    anchored[axis] = Lerp(range.max[axis], range.min[axis], position);
    Content->SetAnchoredPosition(anchored);
    // Otherwise the rest of a fling would carry the content away from the place just set.
    m_Velocity[axis] = 0;
}

void ScrollView::Coast(float seconds) {
    const Range range = GetRange();
    Vector2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        float& speed = m_Velocity[axis];
        position[axis] += speed * seconds;
        speed = std::abs(speed) > RestSpeed ? speed * std::exp(-Friction * seconds) : 0;

        const float held = std::clamp(position[axis], range.min[axis], range.max[axis]);
        if (MovementType == Movement::Unrestricted || held == position[axis]) continue;
        // Clamped content goes straight to its end and loses its speed, as a spring of 0 wipes out
        // both.
        const float spring = MovementType == Movement::Elastic ? std::exp(-SpringRate * seconds) : 0;
        const float beyond = (position[axis] - held) * spring;
        // The decay alone would never quite arrive, so the last RestDistance is skipped.
        position[axis] = held + (std::abs(beyond) > RestDistance ? beyond : 0);
        speed *= spring * std::exp(-OvershootFriction * seconds);
    }
    Content->SetAnchoredPosition(position);
}

}  // namespace Engine
