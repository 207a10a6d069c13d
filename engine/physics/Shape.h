#pragma once

#include "engine/scene/Math.h"

namespace Engine {

// The area that a collider covers in the plane: a circle, which has no half size, or a box, which has no radius.
struct Shape {
    Vector2 center{0};
    float radius = 0;
    Vector2 halfSize{0};
    Vector2 axis{1, 0};  // where the box's own x axis points

    bool IsCircle() const { return halfSize == Vector2(0); }
    // How far it reaches from its centre along a unit direction.
    float Reach(Vector2 direction) const { return IsCircle() ? radius : BoxReach(direction); }
    bool operator==(const Shape&) const = default;

    bool Overlaps(const Shape& other) const {
        if (!IsCircle()) return BoxOverlaps(other);
        if (!other.IsCircle()) return other.BoxOverlaps(*this);
        return SqrLength(other.center - center) < (radius + other.radius) * (radius + other.radius);
    }

private:
    float BoxReach(Vector2 direction) const;
    bool BoxOverlaps(const Shape& other) const;
};

}  // namespace Engine
