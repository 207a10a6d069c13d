#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/Screen.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;

// Not every driver honours vertical sync, so the loop holds the display's rate itself. It aims a little above that
// rate, so as never to hold up a driver that does.
Clock::duration ShortestFrame(const Platform::DesktopWindow& window) {
    constexpr Clock::duration second = std::chrono::seconds(1);
    if (Engine::Screen::TargetFrameRate > 0) return second / Engine::Screen::TargetFrameRate;
    return second * std::max(Engine::Screen::VSyncCount, 0) / (window.RefreshRate() + 1);
}

}  // namespace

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
        nextFrame = std::max(nextFrame + ShortestFrame(window), Clock::now());
    }
}

}  // namespace App
