#pragma once

#include "engine/scene/Math.h"

namespace Engine {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The window, in pixels from its lower left.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }
    static Orientation GetOrientation();
    // What no cutout hides.
    static Rect SafeArea();
    static bool IsFullScreen();
    static void SetFullScreen(bool fullScreen);

    // The main loop sleeps to hold this rate; 0 or less leaves it to the display.
    static inline int TargetFrameRate = -1;
    // Refreshes of the display for each frame; 0 does not wait for the display.
    static inline int VSyncCount = 1;
};

}  // namespace Engine
