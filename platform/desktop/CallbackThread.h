#pragma once

#include <functional>
#include <thread>

namespace Platform {

// Runs a service's callbacks off the main thread, one after the other. Destroying it waits for the last.
class CallbackThread {
public:
    // Frames without a display outrun any thread. In lockstep the caller waits for each callback, so that a replayed
    // run hears of it in the same frame.
    enum class Pace { Background, Lockstep };

    explicit CallbackThread(Pace pace) : m_Pace(pace) {}

    void Run(std::function<void()> callback) {
        if (m_Thread.joinable()) m_Thread.join();
        m_Thread = std::jthread(std::move(callback));
        if (m_Pace == Pace::Lockstep) m_Thread.join();
    }

private:
    Pace m_Pace;
    std::jthread m_Thread;
};

}  // namespace Platform
