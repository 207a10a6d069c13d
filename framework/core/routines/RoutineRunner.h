#pragma once

#include "framework/core/routines/ComponentRoutine.h"

namespace Zentri {

// A ComponentRoutine that runs on a component of its own. Disabling it ends the routine without the finish callback.
class RoutineRunner : public Engine::Component {
public:
    void OnDisable() override { StopCo(false); }

    bool isRunning() const { return m_Routine.isRunning(); }
    Engine::RoutineHandle StartCo(Engine::Routine routine, EventEx::On<> onFinished = nullptr);
    // `bFinished` calls the finish callback.
    void StopCo(bool bFinished = false) { m_Routine.Stop(bFinished); }

    // Both end in their first step for 0 or less.
    static Engine::Routine CoWaitForSeconds(float seconds) { return ComponentRoutine::CoWaitForSeconds(seconds); }
    static Engine::Routine CoWaitForUnscaledSeconds(float seconds);

private:
    ComponentRoutine m_Routine;
};

// A slot is a field of `behaviour` that gets its runner on first use, on the same object.
namespace RoutineRunnerExtension {

using Slot = Engine::Handle<RoutineRunner>;

bool IsRunning(const Slot& slot);
RoutineRunner& SafeRoutineRunner(Engine::Component& behaviour, Slot& slot);
Engine::RoutineHandle SafeStartCo(Engine::Component& behaviour, Slot& slot, Engine::Routine routine,
                                  EventEx::On<> onFinished = nullptr);
void SafeStopCo(Engine::Component& behaviour, Slot& slot, bool bFinished = false);

}  // namespace RoutineRunnerExtension
}  // namespace Zentri
