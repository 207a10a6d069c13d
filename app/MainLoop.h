#pragma once

#include "engine/scene/Application.h"
#include "platform/desktop/DesktopWindow.h"

namespace App {

// Runs frames on the wall clock until the application quits, and sleeps while it is paused.
void RunMainLoop(Engine::Application& application, const Platform::DesktopWindow& window);

}  // namespace App
