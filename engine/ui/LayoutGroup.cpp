/*
 * Measures and places the children of rows and grids, one axis at a time. Layout calls Measure
 * when the group's own object is fitted to its content, and Arrange to get a span for each child,
 * in the children's order. Both ask Layout only for what a child wants, not for its final span,
 * which does not exist yet. PlaceInBlock turns reading order into coordinates for both kinds of
 * group.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Children follow each other in reading order: rightwards, and downwards. `offset` counts that way from the start of
// a block that is aligned in the room.
LayoutGroup::Span PlaceInBlock(LayoutGroup::Span room, Alignment alignment, int axis, float block, float offset,
                               float length) {
    // In a room of 100 from 10, a block of 40 at an alignment of 0.5 starts at 40. Since y grows
    // upwards, a first child of length 10 then starts at 40 horizontally, but at 40 + 40 - 10 = 70
    // vertically, which is the top.
    const float start = room.start + (room.length - block) * PointOf(alignment)[axis];
    return {start + (axis == 0 ? offset : block - offset - length), length};
}

float Gaps(std::size_t count, float spacing) {
    // The count is unsigned, so 0 - 1 would wrap to a huge number.
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

void LayoutGroup::Describe(Description& d) {
    d.Field("Padding", Padding);
    d.Field("Align", Align);
}

void RowLayout::Describe(Description& d) {
    LayoutGroup::Describe(d);
    d.Field("Along", Along);
    d.Field("Spacing", Spacing);
    d.Field("Even", Even);
}

// Lengths of 10 and 30 with a spacing of 5 need 45 along the line, or 65 when Even gives both the
// longest, and 30 across it.
float RowLayout::Measure(Layout& layout, Children children, int axis) const {
    float sum = 0;
    float longest = 0;
    for (const SceneObject* child : children) {
        sum += layout.OwnLength(*child, axis);
        longest = std::max(longest, layout.OwnLength(*child, axis));
    }
    if (axis != static_cast<int>(Along)) return longest;
    return (Even ? longest * static_cast<float>(children.size()) : sum) + Gaps(children.size(), Spacing);
}

std::vector<LayoutGroup::Span> RowLayout::Arrange(Layout& layout, Children children, int axis, Span room) const {
    std::vector<Span> spans;
    // Direction's values double as axis numbers, so their order matters.
    if (axis != static_cast<int>(Along)) {
        for (const SceneObject* child : children) {
            const float length = layout.Stretches(*child, axis) ? room.length : layout.OwnLength(*child, axis);
            spans.push_back(PlaceInBlock(room, Align, axis, length, 0, length));
        }
        return spans;
    }

    const auto shares = [&](const SceneObject* child) { return Even || layout.Stretches(*child, axis); };
    float taken = Gaps(children.size(), Spacing);
    for (const SceneObject* child : children) taken += shares(child) ? 0 : layout.OwnLength(*child, axis);
    const auto sharers = static_cast<float>(std::ranges::count_if(children, shares));
    // In a room of 100 with a spacing of 5, one child of 20 and two that stretch, taken is 30 and
    // each share is 35. When the fixed lengths already exceed the room, the sharers get 0.
    const float share = sharers > 0 ? std::max(0.0f, room.length - taken) / sharers : 0;

    float offset = 0;
    for (const SceneObject* child : children) {
        const float length = shares(child) ? share : layout.OwnLength(*child, axis);
        // With a share above 0 the block fills the room, and the alignment makes no difference.
        spans.push_back(PlaceInBlock(room, Align, axis, taken + share * sharers, offset, length));
        offset += length + Spacing;
    }
    return spans;
}

void GridLayout::Describe(Description& d) {
    LayoutGroup::Describe(d);
    d.Field("CellSize", CellSize);
    d.Field("Spacing", Spacing);
    d.Field("Columns", Columns);
}

void GridLayout::Validate() const {
    // A cell and spacing of 0 would make ColumnCount divide by 0.
    Require(CellSize.x > 0 && CellSize.y > 0, "CellSize must be above 0");
    Require(Columns >= 0, "Columns must not be negative");
}

float GridLayout::Measure(Layout& layout, Children children, int axis) const {
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount(layout, count);
    // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3. ColumnCount is at least
    // 1, so an empty grid divides properly and measures 0.
    const int cells = axis == 0 ? std::min(columns, count) : (count + columns - 1) / columns;
    return static_cast<float>(cells) * CellSize[axis] + Gaps(cells, Spacing[axis]);
}

std::vector<LayoutGroup::Span> GridLayout::Arrange(Layout& layout, Children children, int axis, Span room) const {
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount(layout, count);
    const float block = Measure(layout, children, axis);
    std::vector<Span> spans;
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lies in column 1 and row 1.
        const float offset = static_cast<float>(axis == 0 ? i % columns : i / columns) * (CellSize + Spacing)[axis];
        spans.push_back(PlaceInBlock(room, Align, axis, block, offset, CellSize[axis]));
    }
    return spans;
}

int GridLayout::ColumnCount(Layout& layout, int childCount) const {
    const int most = std::max(1, childCount);
    if (Columns > 0) return std::min(Columns, most);
    // A width that follows the cells cannot also limit them.
    const RectTransform* own = Owner().GetComponent<RectTransform>();
    // Leaving here also prevents a loop: the fitted width is measured through this method, and
    // SpanOf below would ask for that same width.
    if (own && own->Fits(0)) return most;

    constexpr float Rounding = 0.01f;
    // The last column needs no spacing after it, so one is added to the room: 320 holds (320 + 10)
    // / 110 = 3 cells of 100 spaced by 10. Rounding keeps an exact fit from losing a column.
    const float room = layout.SpanOf(Owner(), 0).length - Padding.Sum().x + Spacing.x + Rounding;
    return std::clamp(Truncate(room / (CellSize.x + Spacing.x)), 1, most);
}

}  // namespace Engine
