#include "engine/scene/WorkQueue.h"

#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

// What the thread shares with the queue, and keeps after the queue has gone.
struct WorkQueue::State {
    std::mutex mutex;
    std::condition_variable added;
    std::multimap<int, Job> jobs;  // by rank, each rank in the order given
    int unfinished = 0;            // waiting or running
    bool isStopping = false;
    bool hasEnded = false;

    static void Work(const std::shared_ptr<State>& state);
};

namespace {

// Set once the program's exit has joined the threads below. A queue held by something that outlives them, as a
// cache of the program's lifetime may, joins its own thread then.
constinit bool HasJoinedAtExit = false;

// The threads of queues that have gone, each finishing the work that it runs. All are joined at exit, and those that
// have ended whenever another is added, so that they do not pile up.
class FinishingThreads {
public:
    ~FinishingThreads() {
        for (Finishing& finishing : m_Threads) finishing.thread.join();
        HasJoinedAtExit = true;
    }

    void Add(std::thread thread, std::function<bool()> hasEnded) {
        const std::lock_guard lock(m_Mutex);
        std::erase_if(m_Threads, [](Finishing& finishing) {
            if (!finishing.hasEnded()) return false;
            finishing.thread.join();
            return true;
        });
        m_Threads.push_back({std::move(thread), std::move(hasEnded)});
    }

private:
    struct Finishing {
        std::thread thread;
        std::function<bool()> hasEnded;
    };

    std::mutex m_Mutex;
    std::vector<Finishing> m_Threads;
};

// Made as the first queue is.
FinishingThreads& Finishing() {
    static FinishingThreads threads;
    return threads;
}

}  // namespace

void WorkQueue::State::Work(const std::shared_ptr<State>& state) {
    for (std::unique_lock lock(state->mutex);;) {
        state->added.wait(lock, [&] { return state->isStopping || !state->jobs.empty(); });
        if (state->isStopping) break;
        Job job = std::move(state->jobs.extract(state->jobs.begin()).mapped());
        lock.unlock();
        job();
        job = {};
        lock.lock();
        --state->unfinished;
    }
    // A failed decode leaves an error message in the thread's own storage of the media library.
    SDL_TLSCleanup();
    const std::lock_guard lock(state->mutex);
    state->hasEnded = true;
}

WorkQueue::WorkQueue() : m_State(std::make_shared<State>()) {
    Finishing();
    m_Thread = std::thread([state = m_State] { State::Work(state); });
}

WorkQueue::~WorkQueue() {
    std::multimap<int, Job> dropped;
    {
        const std::lock_guard lock(m_State->mutex);
        m_State->isStopping = true;
        dropped.swap(m_State->jobs);
        m_State->unfinished -= static_cast<int>(dropped.size());
        m_State->added.notify_one();
    }
    if (HasJoinedAtExit) {
        m_Thread.join();
        return;
    }
    Finishing().Add(std::move(m_Thread), [state = m_State] {
        const std::lock_guard lock(state->mutex);
        return state->hasEnded;
    });
}

bool WorkQueue::IsBusy() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->unfinished > 0;
}

void WorkQueue::Push(Job job, int rank) {
    const std::lock_guard lock(m_State->mutex);
    m_State->jobs.emplace(rank, std::move(job));
    ++m_State->unfinished;
    m_State->added.notify_one();
}

}  // namespace Engine
