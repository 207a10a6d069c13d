#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// Runs at most one routine at a time, exactly one step a frame. Every wait of that routine lasts one frame whatever it
// asks for, so one that wants longer polls in a loop or awaits CoWaitForSeconds.
class ComponentRoutine {
public:
    ComponentRoutine() = default;
    ComponentRoutine(const ComponentRoutine&) = delete;
    ComponentRoutine& operator=(const ComponentRoutine&) = delete;
    ~ComponentRoutine() { Stop(false); }

    bool isRunning() const;

    // The first step runs inside the call. While another routine runs this one is refused, and never finishes.
    Engine::RoutineHandle StartRoutine(Engine::Component* behaviour, Engine::Routine routine,
                                       EventEx::On<> onFinished = nullptr);
    // Calls the finish callback.
    void StopRoutine(Engine::Component* behaviour);
    void Stop(bool finished);

    // Game time. Ends in its first step for 0 or less.
    static Engine::Routine CoWaitForSeconds(float seconds);

private:
    // Each start has a state of its own, so a routine or its finish callback may stop it and start the next.
    struct Run;

    static Engine::Routine ManagedRoutine(std::shared_ptr<Run> run, Engine::Routine routine);

    std::shared_ptr<Run> m_Run;
};

}  // namespace Zentri
