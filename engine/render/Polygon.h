#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

// The corners of a flat shape, in order. It may be concave.
using Polygon = std::vector<Vector3>;

// Square to the polygon and as long as its area. Corners that go counter-clockwise in the x-y plane give +z.
Vector3 AreaVector(const Polygon& polygon);

// Triples of corners, wound as the polygon is.
std::vector<std::array<std::size_t, 3>> Triangulate(const Polygon& polygon);

// These two take a counter-clockwise polygon in the x-y plane.
bool CrossesItself(const Polygon& polygon);
// Every edge moved inwards by `distance`. Empty when the polygon is too narrow for that.
Polygon Inset(const Polygon& polygon, float distance);

}  // namespace Engine
