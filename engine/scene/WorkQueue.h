#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <type_traits>

namespace Engine {

// Runs work on a thread of its own, so that no frame waits for it: the lowest rank first, and work of one rank in the
// order given.
//
// Letting the queue go never waits either. The work still waiting is dropped, and its futures tell of a broken
// promise; the work already running goes on to its end on the thread, which then ends.
//
// The program's exit stops every queue, let go or not, and joins its thread before any object of static storage is
// destroyed, so that no work runs while they go: what waits is dropped, and the exit waits at most for the one piece
// of work that runs on each thread. Work given after that, as a static object's destructor might, is dropped as it is
// given.
class WorkQueue {
public:
    // Counts the work waiting or running on the queues made with it, the ones let go included, so that one may ask
    // whether all that they were given is done.
    class Tally {
    public:
        bool IsZero() const { return m_Unfinished.load() == 0; }

    private:
        friend class WorkQueue;
        std::atomic<int> m_Unfinished{0};
    };

    // The tally, if any, must be a static object, or one that outlives the program's exit.
    explicit WorkQueue(Tally* tally = nullptr);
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
    friend class WorkQueueThreads;

    void Push(Job job, int rank);

    std::shared_ptr<State> m_State;
};

}  // namespace Engine
