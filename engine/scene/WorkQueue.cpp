#include "engine/scene/WorkQueue.h"

#include <SDL.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

// What the thread shares with the queue, and keeps after the queue has gone.
struct WorkQueue::State {
    explicit State(Tally* tally) : tally(tally) {}

    // Drops the work still waiting, and has the thread end once the work that runs is done.
    void Stop();
    void Count(int change);

    std::mutex mutex;
    std::condition_variable added;
    std::multimap<int, Job> jobs;  // by rank, each rank in the order given
    int unfinished = 0;            // waiting or running
    Tally* const tally;
    bool isStopping = false;
    bool hasEnded = false;

    static void Work(const std::shared_ptr<State>& state);
};

// The thread of every queue, from the queue's start until the thread is joined: at the program's exit, or as another
// queue starts or is let go once the thread has ended, so that they do not pile up.
//
// Why at exit, and why there: a job that still runs may touch any object of static storage, also one that it made
// itself after its queue was made, as the disk's record of the folders it has tidied is. The destructors of such
// objects run in the reverse order of their making, interleaved with the functions given to atexit in the reverse
// order of their registration, so nothing destroyed in that sequence, nor any atexit function, can come before all
// of them. What does come before: as the thread that started the program exits, by returning from main or by calling
// exit, the objects of its thread storage are destroyed first, and only then any object of static storage or any
// atexit function. So the join is the destructor of an object of that thread's storage, made before main runs. The
// record itself is never destroyed, so that a queue that a static object holds finds it as that object goes.
//
// A program that ends by calling exit from another thread skips this join, and has its queues' threads run on.
class WorkQueueThreads {
public:
    static WorkQueueThreads& Get() {
        static WorkQueueThreads& threads = *new WorkQueueThreads;
        return threads;
    }

    void Start(const std::shared_ptr<WorkQueue::State>& state) {
        const std::lock_guard lock(m_Mutex);
        JoinEnded();
        if (m_HasJoinedAtExit) {
            state->Stop();
            return;
        }
        m_Threads.push_back({state, std::thread([state] { WorkQueue::State::Work(state); })});
    }

    // After the queue has stopped its state.
    void LetGo(const WorkQueue::State& state) {
        const std::lock_guard lock(m_Mutex);
        for (Running& running : m_Threads) running.isLetGo = running.isLetGo || running.state.get() == &state;
        JoinEnded();
    }

    void JoinAtExit() {
        std::vector<Running> threads;
        {
            const std::lock_guard lock(m_Mutex);
            m_HasJoinedAtExit = true;
            threads.swap(m_Threads);
        }
        for (Running& running : threads) running.state->Stop();
        for (Running& running : threads) running.thread.join();
    }

private:
    struct Running {
        std::shared_ptr<WorkQueue::State> state;
        std::thread thread;
        bool isLetGo = false;
    };

    // The thread of a queue that is let go ends soon after its state says so, and the join waits only for that.
    void JoinEnded() {
        std::erase_if(m_Threads, [](Running& running) {
            if (!running.isLetGo) return false;
            {
                const std::lock_guard lock(running.state->mutex);
                if (!running.state->hasEnded) return false;
            }
            running.thread.join();
            return true;
        });
    }

    std::mutex m_Mutex;
    std::vector<Running> m_Threads;
    bool m_HasJoinedAtExit = false;
};

namespace {

struct JoinAtExit {
    ~JoinAtExit() { WorkQueueThreads::Get().JoinAtExit(); }
};

// Static initialisation runs on the thread that then runs main.
[[maybe_unused]] const bool IsJoinAtExitMade = [] {
    thread_local const JoinAtExit join;
    return true;
}();

}  // namespace

void WorkQueue::State::Stop() {
    std::multimap<int, Job> dropped;
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        dropped.swap(jobs);
        Count(-static_cast<int>(dropped.size()));
        added.notify_one();
    }
    // Their futures tell of a broken promise now, and what the work holds is let go outside the lock.
}

// Under the mutex.
void WorkQueue::State::Count(int change) {
    unfinished += change;
    if (tally) tally->m_Unfinished += change;
}

void WorkQueue::State::Work(const std::shared_ptr<State>& state) {
    for (std::unique_lock lock(state->mutex);;) {
        state->added.wait(lock, [&] { return state->isStopping || !state->jobs.empty(); });
        if (state->isStopping) break;
        Job job = std::move(state->jobs.extract(state->jobs.begin()).mapped());
        lock.unlock();
        job();
        job = {};
        lock.lock();
        state->Count(-1);
    }
    // A failed decode leaves an error message in the thread's own storage of the media library.
    SDL_TLSCleanup();
    const std::lock_guard lock(state->mutex);
    state->hasEnded = true;
}

WorkQueue::WorkQueue(Tally* tally) : m_State(std::make_shared<State>(tally)) {
    WorkQueueThreads::Get().Start(m_State);
}

WorkQueue::~WorkQueue() {
    m_State->Stop();
    WorkQueueThreads::Get().LetGo(*m_State);
}

bool WorkQueue::IsBusy() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->unfinished > 0;
}

void WorkQueue::Push(Job job, int rank) {
    const std::lock_guard lock(m_State->mutex);
    // Once the exit has stopped the queue, the job goes with this call, and its future tells of a broken promise.
    if (m_State->isStopping) return;
    m_State->jobs.emplace(rank, std::move(job));
    m_State->Count(1);
    m_State->added.notify_one();
}

}  // namespace Engine
