#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A window on a larger rectangle, which is dragged and flung. It runs on real time.
class ScrollView : public Mask, public DragHandler {
public:
    // What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    Movement MovementType = Movement::Elastic;
    bool Inertia = true;

    void Describe(Description& d) override;
    void Validate() const override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_Dragging = false; }

    // 0 shows the content's left or bottom end, and 1 its right or top end.
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { m_Velocity = Vector2(0); }

private:
    // The content's anchored positions between which it covers the view.
    struct Range {
        Vector2 min;
        Vector2 max;
    };

    Range GetRange() const;
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    void Coast(float seconds);

    bool m_Dragging = false;
    Vector2 m_Velocity{0};
    Vector2 m_GrabbedAt{0};
    Vector2 m_PositionAtGrab{0};
    Vector2 m_LastPosition{0};
};

}  // namespace Engine
