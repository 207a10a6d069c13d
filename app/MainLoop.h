#pragma once

#include <chrono>

#include "engine/scene/Application.h"
#include "platform/desktop/DesktopWindow.h"

namespace App {

// Runs frames on the wall clock until the application quits, and sleeps while it is paused.
void RunMainLoop(Engine::Application& application, const Platform::DesktopWindow& window);

// The least time between the starts of two frames: by the target frame rate when there is one, else by vertical sync
// on a display of that refresh rate, else at 60 frames a second, so that the loop never runs unchecked.
std::chrono::steady_clock::duration ShortestFrame(int targetFrameRate, int vSyncCount, int refreshRate);

}  // namespace App
