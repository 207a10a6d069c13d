#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

// Distances inwards from the four edges: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    Vector2 low{0};   // left and bottom
    Vector2 high{0};  // right and top

    Vector2 Sum() const { return low + high; }
};

template <>
struct Codec<Edges> {
    static void Read(const Data& data, Edges& value, SceneObject* owner);
};

// Two corners in fractions of the parent's rectangle: a name, or [left, bottom, right, top].
struct Anchors {
    Vector2 min{0};
    Vector2 max{1};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

template <>
struct Codec<Anchors> {
    static void Read(const Data& data, Anchors& value, SceneObject* owner);
};

// Where a rectangle lies in its parent's. As it stands, it fills the parent.
struct Placement {
    Anchors anchors;
    Vector2 pivot{0.5f};
    Vector2 position{0};
    Vector2 sizeDelta{0};

    void Describe(Description& d);
};

// The rectangle of an interface object, in the canvas's units with y up. An object without one fills its parent. The
// object's own local position, turn and scale apply on top, about the pivot. Every query is worked out when it is
// asked, rows, grids and fitted sizes included, so it is right at any time.
class RectTransform : public Component {
public:
    // The axes on which the rectangle grows to hold the object's text, row or grid.
    enum class Fit { None, Width, Height, Both };

    // Adds one that fills the parent when the object has none.
    static RectTransform& Of(SceneObject& object);

    void Describe(Description& d) override;

    Vector2 AnchorMin() const { return GetPlacement().anchors.min; }
    Vector2 AnchorMax() const { return GetPlacement().anchors.max; }
    Vector2 Pivot() const { return GetPlacement().pivot; }
    void SetAnchorMin(Vector2 anchor) { Edit().anchors.min = anchor; }
    void SetAnchorMax(Vector2 anchor) { Edit().anchors.max = anchor; }
    void SetPivot(Vector2 pivot) { Edit().pivot = pivot; }

    // The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) { Edit().position = position; }
    // The size beyond the space between the anchors; the size itself where they meet.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size) { Edit().sizeDelta = size; }
    // The lower left and upper right corners, each from its anchor. Setting one leaves the other in place.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - Pivot()); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    Vector2 Size() const;
    // About the pivot.
    Rect LocalRect() const;
    // In pixels from the screen's lower left; around the corners when the rectangle is turned.
    Rect ScreenRect() const;
    Vector2 LocalToScreen(Vector2 local) const;
    // Nothing while the rectangle is scaled to no extent.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;

    // As it was asked for, before a row, a grid or a fit has its say.
    Placement GetPlacement() const;
    bool Fits(int axis) const { return m_Fit == Fit::Both || m_Fit == (axis == 0 ? Fit::Width : Fit::Height); }
    bool IgnoresLayout() const { return m_IgnoreLayout; }

private:
    Placement& Edit();
    void SetOffsets(Vector2 min, Vector2 max);

    // The short notation of scene data, which holds until code sets anything.
    std::optional<Anchors> m_Anchor;
    std::optional<Vector2> m_Pivot;
    Vector2 m_Position{0};
    Vector2 m_Size{0};
    Edges m_Margins;

    std::optional<Placement> m_Exact;
    Fit m_Fit = Fit::None;
    bool m_IgnoreLayout = false;
};

}  // namespace Engine
