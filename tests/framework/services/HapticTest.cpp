/*
 * Puts in a vibrator that notes the length of each run in milliseconds, and checks which
 * HapticManager calls reach it. Pattern runs arrive from another thread, so a semaphore counts
 * them for the test to wait on.
 */
#include <semaphore>

#include "framework/services/device/HapticManager.h"
#include "platform/desktop/RumbleVibrator.h"
#include "tests/framework/services/ServiceTest.h"

namespace {

using namespace Zentri;
using testing::ElementsAre;

class Haptics : public Testing::ServiceTest {
protected:
    Haptics() {
        Engine::Device().vibrator = std::make_shared<Platform::RumbleVibrator>([this](std::chrono::milliseconds run) {
            // The run is noted before the release, so a test that has acquired it finds its entry
            // in the list.
            m_Runs.push_back(run.count());
            m_Ran.release();
        });
    }

    std::vector<std::int64_t> m_Runs;
    std::counting_semaphore<> m_Ran{0};
};

using HapticsThreads = Haptics;

TEST_F(Haptics, TheSwitchSilencesFeedbackButNotAPlainVibration) {
    std::vector<bool> changes;
    HapticManager::onVibration.Add([&](bool on) { changes.push_back(on); });
    for (const bool on : {true, false}) {
        HapticManager::SetVibrationOn(on);
        HapticManager::Impact(ImpactFeedback::Light);
        HapticManager::Notification(NotificationFeedback::Warning);
        HapticManager::Selection();
        HapticManager::Vibrate(7);
    }
    // Switched on, the four calls give 50, 1000, 100 and 7; switched off, only the plain 7
    // remains. Vibration is on to begin with, so setting it to true announces nothing.
    EXPECT_THAT(m_Runs, ElementsAre(50, 1000, 100, 7, 7));
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(HapticsThreads, APatternRepeatsFromItsIndexUntilItIsCancelled) {
    HapticManager::Vibrate({0, 1, 0, 2}, 2);
    for (int run = 0; run < 4; ++run) m_Ran.acquire();
    HapticManager::Cancel();
    // Entries alternate between pause and run. After the 1, the pattern repeats from index 2, a
    // pause of 0 and a run of 2, hence 2, 2. Further runs may come before Cancel, so only four are
    // compared.
    EXPECT_THAT(std::vector(m_Runs.begin(), m_Runs.begin() + 4), ElementsAre(0, 1, 2, 2));
    EXPECT_EQ(m_Runs.back(), 0);
}

}  // namespace
