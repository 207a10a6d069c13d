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

}  // namespace

float Shape::BoxReach(Vector2 direction) const {
    return glm::dot(Project(direction, *this), halfSize);
}

bool Shape::BoxOverlaps(const Shape& other) const {
    if (other.IsCircle()) {
        const Vector2 outside = glm::max(Project(other.center - center, *this) - halfSize, 0.0f);
        return SqrLength(outside) < other.radius * other.radius;
    }
    // Two boxes that are apart have a gap along one of their four axes.
    return std::ranges::all_of(std::array{axis, Across(axis), other.axis, Across(other.axis)}, [&](Vector2 along) {
        return std::abs(glm::dot(other.center - center, along)) < Reach(along) + other.Reach(along);
    });
}

}  // namespace Engine
