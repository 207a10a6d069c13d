#include <gmock/gmock.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/WorkQueue.h"

namespace Engine {
namespace {

// What waits runs by its rank, and in the order given within one, once the work that runs has ended.
TEST(WorkQueue, WorkRunsByRankAndThenInTurn) {
    WorkQueue queue;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::future<void> first = queue.Run([released] { released.wait(); });

    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::future<void>> done;
    const int ranks[] = {1, 0, 1, 0, 2, 0};
    for (int i = 0; i < 6; ++i) {
        done.push_back(queue.Run(
            [&, i] {
                const std::lock_guard lock(mutex);
                order.push_back(i);
            },
            ranks[i]));
    }
    EXPECT_TRUE(queue.IsBusy());
    release.set_value();
    for (std::future<void>& each : done) each.get();
    EXPECT_THAT(order, testing::ElementsAre(1, 3, 5, 0, 2, 4));
    first.get();
}

// A queue that a static object holds, as a cache of the program's lifetime may: made before any queue, and so
// destroyed after all that is made later.
std::unique_ptr<WorkQueue> s_Held;

constinit std::atomic<bool> s_IsLateObjectGone = false;

struct Farewell {
    ~Farewell() {
        s_IsLateObjectGone = true;
        std::fputs("the static object went\n", stderr);
        if (!s_Held) return;
        std::future<int> after = s_Held->Run([] { return 7; });
        try {
            std::fprintf(stderr, "work given after the exit ran: %d\n", after.get());
        } catch (const std::future_error&) {
            std::fputs("work given after the exit was dropped\n", stderr);
        }
    }
};

// Made by a job, after its queue was made, as the disk's record of the folders it has tidied is; so it would go
// before anything that was made with the queue.
const std::string& LateObject() {
    static const Farewell farewell;  // made before the text, so it tells once the text has gone
    static const std::string text(64, 'x');
    return text;
}

// The job reads the static object after the exit has begun, which does not return here.
[[noreturn]] void ExitWhileAJobRuns(bool isLetGo) {
    auto queue = std::make_unique<WorkQueue>();
    std::promise<void> started;
    queue->Run([&started] {
        const std::string& text = LateObject();
        started.set_value();
        // Long enough for an exit that does not wait for this job to destroy the static object meanwhile.
        for (int turn = 0; turn < 100000 && !s_IsLateObjectGone; ++turn) std::this_thread::yield();
        std::fprintf(stderr, "the job read %s\n", text == std::string(64, 'x') ? "the static object whole" : "garbage");
    });
    started.get_future().wait();
    if (isLetGo) {
        queue.reset();
    } else {
        s_Held = std::move(queue);
    }
    std::exit(0);
}

// The exit joins the thread of every queue, let go or held, before any static object goes, also one that the job
// made after its queue; under the address sanitizer the read of one destroyed is reported, and the child fails.
TEST(WorkQueue, AJobThatRunsAtExitEndsBeforeAnyStaticObjectGoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWhileAJobRuns(true), testing::ExitedWithCode(0),
                "^the job read the static object whole\nthe static object went\n$");
    EXPECT_EXIT(ExitWhileAJobRuns(false), testing::ExitedWithCode(0),
                "^the job read the static object whole\nthe static object went\n"
                "work given after the exit was dropped\n$");
}

}  // namespace
}  // namespace Engine
