/*
 * Works out rectangles of interface objects on demand, and the mappings from their local units to
 * the screen. SpanOf is the centre: a top object takes the screen's length, a child of a group
 * gets its span from ArrangeChildren together with its siblings, and the rest follow their
 * anchors. The axes are worked out apart; a height may ask for a width, but a width that asked for
 * a height could recurse without end. Spans and content lengths are remembered in m_Nodes, which
 * NodeOf fills on first use.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Engine {

// The inner axes are directions and take only the outer axes; the inner origin is a point and
// takes the outer origin too.
Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

// Solves point = origin + x * a + y * b by determinants. With scale 2 and origin (10, 10), the
// point (14, 16) gives (4 * 2, 6 * 2) / 4 = (2, 3).
std::optional<Vector2> Affine::Undo(Vector2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    // Negated so that a NaN area also counts as flat.
    if (!(std::abs(area) > 1e-12f)) return std::nullopt;
    point -= origin;
    return Vector2(point.x * y.y - point.y * y.x, point.y * x.x - point.x * x.y) / area;
}

// The upright box around a rectangle that may be turned. A quarter turn of 4 by 2 gives |(0, 4)| +
// |(-2, 0)| = (2, 4).
Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 size = glm::abs(x * rect.width) + glm::abs(y * rect.height);
    const Vector2 corner = (*this)(rect.Center()) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

LayoutGroup::Span Layout::SpanOf(const SceneObject& object, int axis) {
    Node& node = NodeOf(object);
    // This reference outlasts the recursion below, since an unordered_map keeps its elements in
    // place when it grows.
    std::optional<LayoutGroup::Span>& span = node.spans[axis];
    if (span) return *span;

    if (node.screenScale) {
        span = {0, Screen::Size()[axis] / *node.screenScale};
    } else if (IsArranged(object)) {
        // Fills this object's span too, because ArrangedChildren picks by the same test.
        ArrangeChildren(*object.Parent(), axis);
    } else {
        span = AnchoredSpan(object, axis);
    }
    return *span;
}

Rect Layout::LocalRect(const SceneObject& object) {
    const Vector2 size = Size(object);
    const Vector2 corner = -size * NodeOf(object).placement.pivot;
    return {corner.x, corner.y, size.x, size.y};
}

// The inverse of AnchoredSpan. With a parent of 200, anchors and pivot at 0.5, and a span of 60
// from 20, low is 100, sizeDelta is 60 and position is 20 - 100 + 30 = -50.
Placement Layout::Resolve(const SceneObject& object) {
    const Node& node = NodeOf(object);
    Placement placement = node.placement;
    for (int axis = 0; axis < 2; ++axis) {
        // What was set reads back exactly, unless something overrules it.
        if (node.screenScale || !(IsArranged(object) || node.Fits(axis))) continue;
        const LayoutGroup::Span span = SpanOf(object, axis);
        const float parent = SpanOf(*object.Parent(), axis).length;
        const float low = parent * placement.anchors.min[axis];
        placement.sizeDelta[axis] = span.length - (parent * placement.anchors.max[axis] - low);
        if (IsArranged(object)) {
            placement.position[axis] = span.start - low + placement.sizeDelta[axis] * placement.pivot[axis];
        }
    }
    return placement;
}

Affine Layout::ToParent(const SceneObject& object) {
    if (const std::optional<float> scale = NodeOf(object).screenScale) {
        return Affine::Scaling(*scale, Screen::Size() / 2.0f);
    }
    const Vector2 corner(SpanOf(object, 0).start, SpanOf(object, 1).start);
    // The pivot in the parent's units: a parent's corner at -100, a start of 20 and an own corner
    // at -30 give -50.
    const Vector2 pivot = LocalRect(*object.Parent()).Min() + corner - LocalRect(object).Min();
    const Transform& local = object.Local();
    return {local.rotation * Vector3(local.scale.x, 0, 0), local.rotation * Vector3(0, local.scale.y, 0),
            pivot + Vector2(local.position)};
}

// Climbs to the nearest object with a screenScale. NodeOf gives one to each object without a
// parent, so the climb ends.
Affine Layout::ToScreen(const SceneObject& object) {
    return NodeOf(object).screenScale ? ToParent(object) : ToScreen(*object.Parent()) * ToParent(object);
}

float Layout::OwnLength(const SceneObject& object, int axis) {
    const Placement& placement = NodeOf(object).placement;
    // Between stretching anchors sizeDelta is relative to the parent, so it tells no length of its
    // own and counts as 0.
    return std::max(placement.anchors.Stretches(axis) ? 0 : placement.sizeDelta[axis], ContentLength(object, axis));
}

bool Layout::Stretches(const SceneObject& object, int axis) {
    const Node& node = NodeOf(object);
    return node.placement.anchors.Stretches(axis) && !node.Fits(axis);
}

Layout::Node& Layout::NodeOf(const SceneObject& object) {
    const auto [entry, isNew] = m_Nodes.try_emplace(&object);
    Node& node = entry->second;
    if (!isNew) return node;

    node.transform = object.GetComponent<RectTransform>();
    node.group = object.GetComponent<LayoutGroup>();
    if (node.group && !node.group->IsEnabled()) node.group = nullptr;

    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        node.screenScale = canvas->ScaleFactor();
    } else if (!object.Parent()) {
        node.screenScale = 1;
    } else if (node.transform) {
        node.placement = node.transform->GetPlacement();
    }
    return node;
}

bool Layout::IsArranged(const SceneObject& object) {
    const Node& node = NodeOf(object);
    // An object without a parent has a screenScale and leaves here, before Parent() is
    // dereferenced.
    if (node.screenScale || (node.transform && node.transform->IgnoresLayout())) return false;
    return object.IsActive() && NodeOf(*object.Parent()).group;
}

std::vector<const SceneObject*> Layout::ArrangedChildren(const SceneObject& parent) {
    std::vector<const SceneObject*> children;
    for (const SceneObject* child : parent.Children()) {
        if (IsArranged(*child)) children.push_back(child);
    }
    return children;
}

void Layout::ArrangeChildren(const SceneObject& parent, int axis) {
    const LayoutGroup& group = *NodeOf(parent).group;
    const std::vector<const SceneObject*> children = ArrangedChildren(parent);
    const float room = std::max(0.0f, SpanOf(parent, axis).length - group.Padding.Sum()[axis]);
    // Arrange must not ask for a child's SpanOf on this axis: it is unset until the next line, and
    // would lead back here without end.
    const std::vector<LayoutGroup::Span> spans = group.Arrange(*this, children, axis, {group.Padding.low[axis], room});
    for (std::size_t i = 0; i < children.size(); ++i) NodeOf(*children[i]).spans[axis] = spans[i];
}

LayoutGroup::Span Layout::AnchoredSpan(const SceneObject& object, int axis) {
    const Placement& placement = NodeOf(object).placement;
    const float parent = SpanOf(*object.Parent(), axis).length;
    const float low = parent * placement.anchors.min[axis];
    const float between = parent * placement.anchors.max[axis] - low;
    const float length = std::max(between + placement.sizeDelta[axis], ContentLength(object, axis));
    // Content that outgrows the anchors spreads about the pivot. Anchors from 50 to 150 with a
    // length of 120, position 0 and pivot 0.5 start at 50 - 10 = 40.
    return {low + placement.position[axis] + (between - length) * placement.pivot[axis], length};
}

// 0 on an axis that is not fitted.
float Layout::ContentLength(const SceneObject& object, int axis) {
    Node& node = NodeOf(object);
    if (!node.Fits(axis)) return 0;
    std::optional<float>& length = node.contents[axis];
    if (length) return *length;

    if (node.group) {
        length = node.group->Measure(*this, ArrangedChildren(object), axis) + node.group->Padding.Sum()[axis];
    } else if (const Text* text = object.GetComponent<Text>()) {
        // A text's height depends on its resolved width.
        length = axis == 0 ? text->PreferredSize().x : text->PreferredSize(SpanOf(object, 0).length).y;
    }
    return length.value_or(0);
}

}  // namespace Engine
