#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class Component;
struct RunningRoutine;

// A coroutine that a component runs across frames; see Component::StartRoutine. It may co_await a wait from below,
// another Routine, which then runs as a part of this one, or a RoutineHandle.
//
// Take arguments by value, and never make a capturing lambda a coroutine: its captures die with the lambda. g++ 12
// mishandles captures with destructors inside a co_await expression, so let a lambda given to Until capture only
// `this`, references and plain values.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(m_Frame); }

    bool await_ready() const { return !m_Frame; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// Something that a routine waits for. It is asked once a frame, beginning with the next frame.
class Wait {
public:
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    virtual bool IsOver() { return true; }

protected:
    explicit Wait(Phase phase = Phase::Frame) : m_Phase(phase) {}
    ~Wait() = default;

private:
    Phase m_Phase;
};

struct NextFrame final : Wait {};

// Ends after the next physics step, which may be in this frame.
struct NextPhysicsStep final : Wait {
    NextPhysicsStep() : Wait(Phase::PhysicsStep) {}
};

// Ends when this frame has been drawn.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

// Game time, which the time scale slows and stops.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double m_End;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() override;

private:
    double m_End;
};

// Does not wait at all when the condition already holds.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : m_Condition(std::move(condition)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return m_Condition(); }

private:
    Condition m_Condition;
};

// A routine that was started. Awaiting it waits until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself goes on to its next co_await.
    void Stop() const;

    auto operator co_await() const {
        return Until([this] { return !IsRunning(); });
    }

private:
    friend class Routines;

    std::weak_ptr<RunningRoutine> m_Running;
};

// A routine that its holder advances by hand. Every wait lasts one step, whatever it asks for.
class SteppedRoutine {
public:
    explicit SteppedRoutine(Routine routine);

    // Runs to the next wait, and returns false once the routine has ended. An exception reaches the caller.
    bool Step();

private:
    std::shared_ptr<RunningRoutine> m_Running;
};

// Resumes routines in the order in which they were started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);
    static void Resume(Wait::Phase phase);
    static void Clear();

private:
    static void Advance(RunningRoutine& running);
};

}  // namespace Engine
