#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

Vector2 Across(Vector2 axis) {
    return {-axis.y, axis.x};
}

// The lengths of `vector` along the shape's own axes.
Vector2 Project(Vector2 vector, const Shape& shape) {
    return glm::abs(Vector2(glm::dot(vector, shape.axis), glm::dot(vector, Across(shape.axis))));
}

bool CircleOverlaps(const Shape& circle, const Shape& other) {
    const Vector2 outside = glm::max(Project(circle.center - other.center, other) - other.halfSize, 0.0f);
    const float radii = circle.radius + other.radius;
    return SqrLength(outside) < radii * radii;
}

}  // namespace

float Shape::Reach(Vector2 direction) const {
    return IsCircle() ? radius : glm::dot(Project(direction, *this), halfSize);
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsCircle()) return CircleOverlaps(*this, other);
    if (other.IsCircle()) return CircleOverlaps(other, *this);

    // Two boxes that are apart have a gap along one of their four axes.
    return std::ranges::all_of(std::array{axis, Across(axis), other.axis, Across(other.axis)}, [&](Vector2 along) {
        return std::abs(glm::dot(other.center - center, along)) < Reach(along) + other.Reach(along);
    });
}

}  // namespace Engine
