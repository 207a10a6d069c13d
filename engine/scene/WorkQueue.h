#pragma once

#include <future>
#include <memory>
#include <thread>
#include <type_traits>

namespace Engine {

// Runs work on a thread of its own, so that no frame waits for it: the lowest rank first, and work of one rank in the
// order given.
//
// Letting the queue go never waits either. The work still waiting is dropped, and its futures tell of a broken
// promise; the work already running goes on to its end on the thread, which then ends, and the program joins it as
// it exits. So only quitting may wait, at most for the one piece of work that runs.
class WorkQueue {
public:
    WorkQueue();
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // The work must touch nothing that another thread uses meanwhile.
    template <class Work>
    std::future<std::invoke_result_t<Work&>> Run(Work work, int rank = 0) {
        std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
        auto result = task.get_future();
        Push(Job(std::move(task)), rank);
        return result;
    }

    // Whether any work is waiting or running.
    bool IsBusy() const;

private:
    using Job = std::packaged_task<void()>;
    struct State;

    void Push(Job job, int rank);

    std::shared_ptr<State> m_State;
    std::thread m_Thread;
};

}  // namespace Engine
