#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/Screen.h"

namespace App {

using Clock = std::chrono::steady_clock;

// Not every driver honours vertical sync, so the loop holds the display's rate itself. It aims a little above that
// rate, so as never to hold up a driver that does.
Clock::duration ShortestFrame(int targetFrameRate, int vSyncCount, int refreshRate) {
    constexpr Clock::duration second = std::chrono::seconds(1);
    constexpr int DefaultFrameRate = 60;
    if (targetFrameRate > 0) return second / targetFrameRate;
    if (vSyncCount > 0) return second * vSyncCount / (std::max(refreshRate, 1) + 1);
    return second / DefaultFrameRate;
}

void RunMainLoop(Engine::Application& application, const Platform::DesktopWindow& window) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!application.IsQuitting()) {
        if (application.IsPaused()) window.WaitForEvents();
        std::this_thread::sleep_until(nextFrame);

        const Clock::time_point now = Clock::now();
        application.Frame(std::chrono::duration<double>(now - lastFrame).count(), Engine::Application::Drawing::On);
        lastFrame = now;
        // Counting from the plan makes up for oversleeping; a slow frame is not made up for.
        nextFrame = std::max(nextFrame + ShortestFrame(Engine::Screen::TargetFrameRate, Engine::Screen::VSyncCount,
                                                       window.RefreshRate()),
                             Clock::now());
    }
}

}  // namespace App
