#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Host.h"
#include "engine/scene/Math.h"
#include "platform/desktop/HeadlessWindow.h"

namespace Playtest {

// The running game, with a hand on its pointer and its clock.
class Driver {
public:
    static constexpr double FrameLength = 1.0 / 60;

    // Loads the scene and runs its first frame.
    explicit Driver(const App::Options& options);
    ~Driver();

    // Does nothing once the game is quitting.
    void RunFrame(double seconds = FrameLength);
    // Hears how many seconds of the wall clock each frame took.
    void SetFrameListener(std::function<void(double)> listener) { m_FrameListener = std::move(listener); }
    // Tells whether `done` came true in time. The game's quit or a fault ends the wait as well.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void RunSeconds(double seconds);

    // Each takes one frame. Positions are pixels from the lower left.
    void Press(Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void Release();

    Platform::HeadlessWindow& Window() { return *m_Window; }
    bool IsQuitting();
    // By the game's quit or by a fault.
    bool IsInterrupted() { return IsQuitting() || m_Fault; }
    // Ends the game in good order. Nothing but IsQuitting and TakeFault may follow.
    void ShutDown() { m_Host.reset(); }
    // The first fault that the engine reported since the last call.
    std::optional<std::string> TakeFault() { return std::exchange(m_Fault, std::nullopt); }

private:
    void PostPointer(Platform::Event::Kind kind);

    std::shared_ptr<Platform::HeadlessWindow> m_Window;
    std::function<void(double)> m_FrameListener;
    std::optional<std::string> m_Fault;
    std::optional<App::Host> m_Host;
    Engine::Vector2 m_Pointer{0};
};

}  // namespace Playtest
