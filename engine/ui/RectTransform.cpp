/*
 * Turns the short notation of scene data into a Placement and answers questions about the
 * resulting rectangle. GetPlacement works from the component's own fields, while the position,
 * size and screen queries go through a new Layout each time and so include rows, grids and fits.
 * The first setter call freezes the notation into m_Exact through Edit, and from then on m_Exact
 * alone supplies the placement.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// The min corner comes first, then the max. StretchTop, from (0, 1) to (1, 1), spans the parent's
// width along its top edge.
const NamedAnchors AnchorNames[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Stretch", {{0, 0}, {1, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void Codec<Edges>::Read(const Data& data, Edges& value, SceneObject*) {
    if (data.IsScalar() || data.Items().size() == 2) {
        value.low = value.high = ReadValue<Vector2>(data);
    } else {
        // The list runs left, top, right, bottom, but low takes left and bottom: [1, 2, 3, 4]
        // gives low (1, 4) and high (3, 2).
        const auto sides = ReadValue<Vector4>(data);
        value = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    }
}

void Codec<Anchors>::Read(const Data& data, Anchors& value, SceneObject*) {
    if (data.IsList()) {
        const auto sides = ReadValue<Vector4>(data);
        value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
        return;
    }
    // The names gathered on the way serve the error message when none matches.
    std::vector<std::string_view> names;
    for (const NamedAnchors& known : AnchorNames) {
        value = known.anchors;
        if (known.name == data.Text()) return;
        names.push_back(known.name);
    }
    data.FailUnknown("anchor", data.Text(), names);
}

void Placement::Describe(Description& d) {
    d.Field("Anchor", anchors);
    d.Field("Pivot", pivot);
    d.Field("Position", position);
    d.Field("SizeDelta", sizeDelta);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* own = object.GetComponent<RectTransform>();
    return own ? *own : object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Description& d) {
    d.Field("Anchor", m_Anchor);
    d.Field("Pivot", m_Pivot);
    d.Field("Position", m_Position);
    d.Field("Size", m_Size);
    d.Field("Margins", m_Margins);
    d.Field("Exact", m_Exact);
    d.Field("Fit", m_Fit);
    d.Field("IgnoreLayout", m_IgnoreLayout);
}

Vector2 RectTransform::AnchoredPosition() const {
    return Layout().Resolve(Owner()).position;
}

Vector2 RectTransform::SizeDelta() const {
    return Layout().Resolve(Owner()).sizeDelta;
}

Vector2 RectTransform::Size() const {
    return Layout().Size(Owner());
}

Rect RectTransform::LocalRect() const {
    return Layout().LocalRect(Owner());
}

Rect RectTransform::ScreenRect() const {
    Layout layout;
    return layout.ToScreen(Owner()).Bounds(layout.LocalRect(Owner()));
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    return Layout().ToScreen(Owner())(local);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen) const {
    return Layout().ToScreen(Owner()).Undo(screen);
}

Placement RectTransform::GetPlacement() const {
    if (m_Exact) return *m_Exact;

    Placement placement{m_Anchor.value_or(Anchors())};
    Anchors& anchors = placement.anchors;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without an anchor fills the parent, unless it has a size or a fit. It then
        // collapses to the middle, where sizeDelta is the size itself.
        if (!m_Anchor && (m_Size[axis] != 0 || Fits(axis))) anchors.min[axis] = anchors.max[axis] = 0.5f;
        const bool stretches = anchors.Stretches(axis);
        placement.pivot[axis] = m_Pivot ? (*m_Pivot)[axis] : stretches ? 0.5f : anchors.min[axis];
        placement.sizeDelta[axis] = stretches ? -m_Margins.Sum()[axis] : m_Size[axis];
    }
    // Moves the pivot so that both margins hold. With margins of 10 and 30, a pivot of 0.5 and a
    // parent 200 wide, sizeDelta is -40 and position -10, so the rectangle runs from 10 to 170.
    placement.position = m_Position + m_Margins.low * (1.0f - placement.pivot) - m_Margins.high * placement.pivot;
    return placement;
}

// Later calls get the stored placement back, so earlier edits survive. m_Fit and m_IgnoreLayout
// stay in force.
Placement& RectTransform::Edit() {
    m_Exact = GetPlacement();
    return *m_Exact;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    Placement& placement = Edit();
    placement.sizeDelta = max - min;
    // The inverse of OffsetMin and OffsetMax. From 10 to 50 with a pivot of 0.25, the size is 40
    // and the position 20.
    placement.position = min + placement.sizeDelta * placement.pivot;
}

}  // namespace Engine
