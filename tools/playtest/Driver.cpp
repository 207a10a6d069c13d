/*
 * Runs the game in a headless window, one frame at a time, at a pace that the caller sets. Pointer
 * calls post an event and run a frame, and the waits are loops over RunFrame. A quit or a recorded
 * fault ends a wait early, and after a quit RunFrame does nothing.
 */
#include "tools/playtest/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/Fault.h"
#include "platform/Http.h"
#include "platform/desktop/Signals.h"

namespace Playtest {
namespace {

using Kind = Platform::Event::Kind;

// A reply takes as much simulated time as it takes on the wall clock, or it would seem to be hours late.
void KeepPaceWithWeb() {
    constexpr int Checks = 8;
    for (int i = 0; i < Checks && Engine::Device().http->IsAnyRequestInFlight(); ++i) {
        // Each check sleeps 1/480 of a second, so a pending request holds a frame back by about
        // its own length, and a reply cuts that short.
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::FrameLength / Checks));
    }
}

}  // namespace

Driver::Driver(const App::Options& options) {
    const Platform::WindowSize size = options.size.value_or(Platform::WindowSize());
    m_Window = std::make_shared<Platform::HeadlessWindow>(size.width, size.height);
    // Set before the host is built, so that faults during loading are caught too. A fault already
    // held is kept over later ones.
    Engine::SetFaultListener([this](const std::string& fault) { m_Fault = m_Fault.value_or(fault); });
    m_Host.emplace(options, [this](const std::string&) { return m_Window; });
    RunFrame();
}

Driver::~Driver() {
    // The listener captures this object and must not outlive it.
    Engine::SetFaultListener(nullptr);
}

void Driver::RunFrame(double seconds) {
    if (IsQuitting()) return;
    const auto start = std::chrono::steady_clock::now();
    m_Host->Application().Frame(seconds, Engine::Application::Drawing::Off);
    if (m_FrameListener)
        m_FrameListener(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    KeepPaceWithWeb();
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // Half a second is 30 frames. The condition is tested before each frame and once after the
    // last, so one that already holds costs no frame and succeeds even for zero seconds.
    for (long long frames = std::llround(seconds / FrameLength); !done(); --frames) {
        if (frames <= 0 || IsInterrupted()) return false;
        RunFrame();
    }
    return true;
}

void Driver::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

void Driver::Press(Engine::Vector2 position) {
    m_Pointer = position;
    PostPointer(Kind::PointerDown);
}

void Driver::Move(Engine::Vector2 position) {
    m_Pointer = position;
    PostPointer(Kind::PointerMove);
}

void Driver::Release() {
    PostPointer(Kind::PointerUp);
}

bool Driver::IsQuitting() {
    return !m_Host || m_Host->Application().IsQuitting() || Platform::IsQuitSignalled();
}

void Driver::PostPointer(Kind kind) {
    m_Window->Post({.kind = kind, .x = m_Pointer.x, .y = m_Pointer.y});
    RunFrame();
}

}  // namespace Playtest
