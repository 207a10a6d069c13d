#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"

namespace Engine {

class SceneObject;

// Where a picture is taken from. It looks along its own z axis.
struct Viewpoint {
    Vector3 position{0, 0, -10};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // degrees from the bottom to the top
};

class Graphics {
public:
    // Draws the scene as it stands, without showing it: every camera, then the interface.
    static void DrawFrame();
    // Of the last frame drawn.
    static FrameStatistics Statistics() { return Gpu::Statistics(); }
    // Draws a frame and returns its pixels. It works at any time, also in a run that does not draw.
    static Bitmap Capture();

    // While a frame is being drawn: draws the renderers at and below `root`, whatever their layer, into `area` (pixels)
    // over what is there, within the scissor. `viewpoint` is relative to `root`. Afterwards the viewport is the whole
    // screen, and the program, the texture and the state must be set again.
    static void DrawModel(const SceneObject& root, const Viewpoint& viewpoint, const Rect& area, float opacity = 1);
};

// Lets scene data name the cameras and the renderers.
void RegisterRenderComponents();

}  // namespace Engine
