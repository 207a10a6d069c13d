/*
 * Runs coroutines across frames, keeping for each one the coroutine frame to resume next. Awaiting
 * a nested Routine makes that one innermost, awaiting a Wait records the wait and its phase, and
 * Run loops until a wait is set or the outermost frame is done. Start runs a routine up to its
 * first wait, and Resume advances those whose wait is over. s_Running owns the started records
 * while handles refer to them weakly, so a record stays until an EndOfFrame pass or Clear drops
 * it.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/scene/Fault.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine) : outermost(std::move(routine)), innermost(outermost.m_Frame) {
        innermost.promise().running = this;
    }

    Routine outermost;
    Routine::Frame innermost;
    std::string_view ownerType;
    // Points at the awaiter inside the suspended frame, so it is valid only until that frame is
    // resumed.
    Wait* wait = nullptr;
    Wait::Phase phase = Wait::Phase::Frame;
    long long waitingSince = 0;
    bool advancing = false;
    bool ended = false;

    // Steps into and out of the routines that it awaits, until it waits or ends. Rethrows what ended it.
    void Run() {
        wait = nullptr;
        while (!wait && !ended) {
            const Routine::Frame frame = innermost;
            frame.resume();
            if (!frame.done()) continue;
            // A finished nested routine gives control back to its caller, whose await_resume then
            // rethrows any failure there. The outermost frame has no caller, which ends the loop.
            innermost = frame.promise().caller;
            if (innermost) continue;
            ended = true;
            outermost.await_resume();
        }
    }

    // The frames are freed at once, while their owner still lives, unless one of them is executing.
    void End() {
        ended = true;
        if (!advancing) outermost = {};
    }
};

namespace {

// Sums of frame lengths fall a hair short of the round figure that they should reach.
constexpr double Tolerance = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>> s_Running;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The former frame ends up in `old` and is destroyed on return. Moving a routine onto itself
    // leaves it intact.
    const Routine old(std::exchange(m_Frame, std::exchange(other.m_Frame, {})));
    return *this;
}

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

void Routine::await_suspend(Frame caller) {
    m_Frame.promise().caller = caller;
    m_Frame.promise().running = caller.promise().running;
    // Suspending returns to the loop in Run, which resumes this frame next.
    caller.promise().running->innermost = m_Frame;
}

void Routine::await_resume() const {
    if (m_Frame && m_Frame.promise().failure) std::rethrow_exception(m_Frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.wait = this;
    running.phase = m_Phase;
    running.waitingSince = Time::FrameCount();
}

// Seconds(0.5) begun at 2.0 is over from 2.499999.
Seconds::Seconds(double seconds) : m_End(Time::PreciseNow() + seconds - Tolerance) {}

bool Seconds::IsOver() {
    return !(Time::PreciseNow() < m_End);
}

RealSeconds::RealSeconds(double seconds) : m_End(Time::PreciseRealNow() + seconds - Tolerance) {}

bool RealSeconds::IsOver() {
    return !(Time::PreciseRealNow() < m_End);
}

bool RoutineHandle::IsRunning() const {
    const auto running = m_Running.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = m_Running.lock()) running->End();
}

SteppedRoutine::SteppedRoutine(Routine routine) {
    if (routine) m_Running = std::make_shared<RunningRoutine>(std::move(routine));
}

bool SteppedRoutine::Step() {
    // Held here, since the routine may destroy its holder.
    const auto running = m_Running;
    if (!running) return false;
    running->Run();
    return !running->ended;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!routine || !owner.Owner().IsActiveInHierarchy()) return {};

    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    running->ownerType = owner.TypeName();

    RoutineHandle handle;
    handle.m_Running = running;
    // Drops ended handles, so the list does not grow with each start.
    std::erase_if(owner.m_Routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    owner.m_Routines.push_back(handle);
    s_Running.push_back(running);
    Advance(*running);
    return handle;
}

void Routines::StopAll(Component& owner) {
    for (const RoutineHandle& handle : std::exchange(owner.m_Routines, {})) handle.Stop();
}

void Routines::Advance(RunningRoutine& running) {
    // Destroying a coroutine while it executes is undefined, so a Stop from within only marks it
    // ended, and the End below frees it.
    running.advancing = true;
    Guarded(running.ownerType, [&] { running.Run(); });
    running.advancing = false;
    if (running.ended) running.End();
}

void Routines::Resume(Wait::Phase phase) {
    // Routines started meanwhile may reallocate the vector, hence the index. The fixed count
    // leaves them for a later pass.
    for (std::size_t i = 0, count = s_Running.size(); i < count; ++i) {
        RunningRoutine& running = *s_Running[i];
        if (running.ended || running.phase != phase) continue;
        if (phase == Wait::Phase::Frame && running.waitingSince == Time::FrameCount()) continue;
        try {
            // IsOver may run a condition given to Until. If that throws, only this routine ends.
            if (running.wait->IsOver()) Advance(running);
        } catch (...) {
            ReportCurrentException(running.ownerType);
            running.End();
        }
    }
    if (phase == Wait::Phase::EndOfFrame) std::erase_if(s_Running, [](const auto& running) { return running->ended; });
}

void Routines::Clear() {
    s_Running.clear();
}

}  // namespace Engine
