#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Engine {

class Graphic;

// A rectangle of the interface as it stands on the screen.
struct Surface {
    SceneObject* object = nullptr;
    // Null for a widget that takes the pointer without a graphic.
    const Graphic* graphic = nullptr;
    Rect rect;
    Affine toScreen;
    // In pixels.
    Rect clip;
    Color tint;
    // The canvas's own scale, which no animation changes.
    float pixelsPerUnit = 1;
    int sortOrder = 0;

    // In pixels, and not clipped.
    static Surface WholeScreen();
};

enum class StackFor { Drawing, Pointer };

// What is to be drawn, or what takes the pointer, on all canvases, from the back to the front.
std::vector<Surface> StackSurfaces(StackFor purpose);

Rect Intersection(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);

}  // namespace Engine
