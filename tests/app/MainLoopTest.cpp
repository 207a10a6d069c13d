/*
 * Checks the shortest frame time for combinations of target rate, sync count and refresh rate,
 * including values that are zero or negative.
 */
#include <gtest/gtest.h>

#include "app/MainLoop.h"

namespace App {
namespace {

using std::chrono::microseconds;

TEST(MainLoop, AFrameLastsByTheTargetRateOrTheSyncAndNeverUnchecked) {
    struct Case {
        int targetFrameRate, vSyncCount, refreshRate;
        double shortest;  // milliseconds
    };
    // A refresh rate of 59 counts as 60, so two syncs last 33.33 ms and not 33.90. With neither a
    // usable target nor a sync, the frame still lasts 16.67 ms.
    for (const Case& c : {Case{30, 0, 60, 1000.0 / 30}, Case{60, 1, 144, 1000.0 / 60}, Case{-1, 1, 59, 1000.0 / 60},
                          Case{-1, 2, 59, 2000.0 / 60}, Case{0, 0, 60, 1000.0 / 60}, Case{-1, 0, 60, 1000.0 / 60},
                          Case{-5, -1, 0, 1000.0 / 60}}) {
        SCOPED_TRACE(testing::Message() << c.targetFrameRate << ' ' << c.vSyncCount << ' ' << c.refreshRate);
        const auto shortest =
            std::chrono::duration_cast<microseconds>(ShortestFrame(c.targetFrameRate, c.vSyncCount, c.refreshRate));
        // The cast to microseconds cuts 33.3333 ms to 33.333, well within the tolerance.
        EXPECT_NEAR(shortest.count() / 1000.0, c.shortest, 0.01);
    }
}

}  // namespace
}  // namespace App
