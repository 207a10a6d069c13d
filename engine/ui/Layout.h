#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A mapping of the plane: where the two axes and the origin go.
struct Affine {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin{0};

    static Affine Scaling(float scale, Vector2 origin) { return {{scale, 0}, {0, scale}, origin}; }

    Vector2 operator()(Vector2 point) const { return origin + x * point.x + y * point.y; }
    // `inner` applies first.
    Affine operator*(const Affine& inner) const;
    std::optional<Vector2> Undo(Vector2 point) const;
    Rect Bounds(const Rect& rect) const;
};

// One look at the interface's rectangles. It works out only what is asked and remembers the answers, so it must not
// be kept across a change to the scene. Nothing else is cached, and so nothing can be out of date.
class Layout {
public:
    // From the parent's left or bottom edge.
    LayoutGroup::Span SpanOf(const SceneObject& object, int axis);
    Vector2 Size(const SceneObject& object) { return {SpanOf(object, 0).length, SpanOf(object, 1).length}; }
    Rect LocalRect(const SceneObject& object);
    // The placement that would give the same rectangle without a row, a grid or a fit.
    Placement Resolve(const SceneObject& object);

    Affine ToParent(const SceneObject& object);
    Affine ToScreen(const SceneObject& object);

    // For layout groups: the length that a child asks for, and whether it would rather take what there is.
    float OwnLength(const SceneObject& object, int axis);
    bool Stretches(const SceneObject& object, int axis);

private:
    struct Node {
        Placement placement;
        const RectTransform* transform = nullptr;
        const LayoutGroup* group = nullptr;
        // Set for the top of an interface.
        std::optional<float> screenScale;
        std::optional<LayoutGroup::Span> spans[2];
        std::optional<float> contents[2];

        bool Fits(int axis) const { return transform && transform->Fits(axis); }
    };

    Node& NodeOf(const SceneObject& object);
    bool IsArranged(const SceneObject& object);
    std::vector<const SceneObject*> ArrangedChildren(const SceneObject& parent);
    void ArrangeChildren(const SceneObject& parent, int axis);
    LayoutGroup::Span AnchoredSpan(const SceneObject& object, int axis);
    float ContentLength(const SceneObject& object, int axis);

    std::unordered_map<const SceneObject*, Node> m_Nodes;
};

}  // namespace Engine
