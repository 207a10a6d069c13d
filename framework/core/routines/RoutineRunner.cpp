/*
 * Hosts a ComponentRoutine on a component, and creates such components on demand for the slots of
 * other behaviours. Starting and stopping through a slot both pass through SafeRoutineRunner,
 * which fills an empty slot first.
 */
#include "framework/core/routines/RoutineRunner.h"

#include "engine/scene/SceneObject.h"

namespace Zentri {

Engine::RoutineHandle RoutineRunner::StartCo(Engine::Routine routine, EventEx::On<> onFinished) {
    return m_Routine.StartRoutine(this, std::move(routine), std::move(onFinished));
}

Engine::Routine RoutineRunner::CoWaitForUnscaledSeconds(float seconds) {
    // Waits frame by frame, since a ComponentRoutine resumes its routine after one frame whatever
    // it awaits.
    for (Engine::RealSeconds wait(seconds); !wait.IsOver();) co_await Engine::NextFrame();
}

namespace RoutineRunnerExtension {

bool IsRunning(const Slot& slot) {
    return slot && slot->isRunning();
}

RoutineRunner& SafeRoutineRunner(Engine::Component& behaviour, Slot& slot) {
    // Adds a component for each slot, so routines in different slots of one object do not refuse
    // each other.
    if (!slot) slot = behaviour.Owner().AddComponent<RoutineRunner>();
    return *slot;
}

Engine::RoutineHandle SafeStartCo(Engine::Component& behaviour, Slot& slot, Engine::Routine routine,
                                  EventEx::On<> onFinished) {
    return SafeRoutineRunner(behaviour, slot).StartCo(std::move(routine), std::move(onFinished));
}

void SafeStopCo(Engine::Component& behaviour, Slot& slot, bool bFinished) {
    SafeRoutineRunner(behaviour, slot).StopCo(bFinished);
}

}  // namespace RoutineRunnerExtension
}  // namespace Zentri
