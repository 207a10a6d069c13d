#pragma once

#include "engine/scene/Math.h"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// That point of a rectangle, from (0, 0) at its lower left to (1, 1) at its upper right.
inline Vector2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace Engine
