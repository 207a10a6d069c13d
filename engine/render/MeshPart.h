#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Polygon.h"
#include "engine/scene/Data.h"

namespace Engine {

// Its area vector points outwards.
struct Face {
    Polygon corners;
    Pixel color;  // its alpha tells how much the face glows
};

// The faces of a primitive or a group of parts, placed, mirrored and repeated. A mesh file is one such part.
std::vector<Face> ReadMeshPart(const Data& data);

}  // namespace Engine
