#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <vector>

#include "engine/scene/WorkQueue.h"

namespace Engine {
namespace {

// Made before any queue, as a cache of the program's lifetime is, and so let go after the exit has joined the threads
// of the queues that went before.
std::unique_ptr<WorkQueue> s_Outliving;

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

// Its thread ends as the queue goes, joined there, since the exit has already joined the others.
TEST(WorkQueue, AQueueThatOutlivesTheJoinAtExitEndsItsOwnThread) {
    std::make_unique<WorkQueue>()->Run([] {}).get();
    s_Outliving = std::make_unique<WorkQueue>();
    EXPECT_EQ(s_Outliving->Run([] { return 7; }).get(), 7);
}

}  // namespace
}  // namespace Engine
