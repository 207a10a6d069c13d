/*
 * Wraps the caller's routine in one of its own that steps it once a frame. The wrapper and the
 * ComponentRoutine share a Run, whose `over` flag lets the finish callback run at most once,
 * whether the routine ends by itself or is stopped.
 */
#include "framework/core/routines/ComponentRoutine.h"

#include "framework/core/DebugEmpty.h"

namespace Zentri {

struct ComponentRoutine::Run {
    EventEx::On<> onFinished;
    Engine::RoutineHandle handle;
    bool starting = true;  // the first step runs before there is a handle
    bool over = false;

    bool IsRunning() const { return !over && (starting || handle.IsRunning()); }
};

bool ComponentRoutine::isRunning() const {
    return m_Run && m_Run->IsRunning();
}

Engine::RoutineHandle ComponentRoutine::StartRoutine(Engine::Component* behaviour, Engine::Routine routine,
                                                     EventEx::On<> onFinished) {
    if (!behaviour) return {};
    if (isRunning()) {
        DebugEmpty::LogErrorFormat("{0} : a routine was refused, since another is running", behaviour->TypeName());
        return {};
    }
    // The local pointer is needed because the first step runs inside the call below, and may stop
    // this run and put another into m_Run.
    const auto run = m_Run = std::make_shared<Run>();
    run->onFinished = std::move(onFinished);
    run->handle = behaviour->StartRoutine(ManagedRoutine(run, std::move(routine)));
    run->starting = false;
    return run->handle;
}

void ComponentRoutine::StopRoutine(Engine::Component* behaviour) {
    if (behaviour) Stop(true);
}

void ComponentRoutine::Stop(bool finished) {
    if (!isRunning()) return;
    // Emptied before the callback, which may then start the next routine.
    const auto run = std::exchange(m_Run, nullptr);
    // A stop from within the first step finds no handle yet, so this flag is what ends the
    // wrapper's loop.
    run->over = true;
    run->handle.Stop();
    if (finished) run->onFinished();
}

Engine::Routine ComponentRoutine::CoWaitForSeconds(float seconds) {
    for (Engine::Seconds wait(seconds); !wait.IsOver();) co_await Engine::NextFrame();
}

Engine::Routine ComponentRoutine::ManagedRoutine(std::shared_ptr<Run> run, Engine::Routine routine) {
    Engine::SteppedRoutine inner(std::move(routine));
    while (inner.Step() && !run->over) co_await Engine::NextFrame();
    if (!std::exchange(run->over, true)) run->onFinished();
}

}  // namespace Zentri
