#pragma once

#include <span>

#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Layout;

// Places the active children of its object, in their order. Axis 0 is x and axis 1 is y; heights may depend on
// widths, and never the other way round.
class LayoutGroup : public Component {
public:
    // A child's extent on one axis, from the group's left or bottom edge.
    struct Span {
        float start = 0;
        float length = 0;
    };
    using Children = std::span<const SceneObject* const>;

    Edges Padding;
    Alignment Align = Alignment::Top;

    void Describe(Description& d) override;

    // What the children need, without the padding.
    virtual float Measure(Layout& layout, Children children, int axis) const = 0;
    // One span for each child, within `room`, which is the group's rectangle less the padding.
    virtual std::vector<Span> Arrange(Layout& layout, Children children, int axis, Span room) const = 0;
};

// One line of children. Each keeps its own size, except where it stretches: across the line it then takes all the
// room, and along it an even share of what is left.
class RowLayout : public LayoutGroup {
public:
    enum class Direction { Horizontal, Vertical };

    Direction Along = Direction::Horizontal;
    float Spacing = 0;
    // Treats every child as stretching along the line.
    bool Even = false;

    RowLayout() { Align = Alignment::Center; }

    void Describe(Description& d) override;
    float Measure(Layout& layout, Children children, int axis) const override;
    std::vector<Span> Arrange(Layout& layout, Children children, int axis, Span room) const override;
};

// Cells of one size, from left to right and then downwards.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize{100};
    Vector2 Spacing{0};
    // 0 for as many as fit.
    int Columns = 0;

    void Describe(Description& d) override;
    void Validate() const override;
    float Measure(Layout& layout, Children children, int axis) const override;
    std::vector<Span> Arrange(Layout& layout, Children children, int axis, Span room) const override;

private:
    int ColumnCount(Layout& layout, int childCount) const;
};

}  // namespace Engine
