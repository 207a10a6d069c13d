/*
 * Follows events and funnel steps into an analytics service that has to pass a check first. Two
 * tests answer the checks of a fake by hand, which lets them hold it unready; the last one uses
 * the file service, whose checks end on other threads while frames keep running.
 */
#include "framework/services/analytics/AnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/desktop/FileAnalytics.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/FakeAnalytics.h"

namespace Zentri {
namespace {

using Analytics = AnalyticsManager::Analytics;
using Funnel = AnalyticsManager::Funnel;
using testing::ElementsAre;
using testing::IsEmpty;

using AnalyticsService = Testing::ServiceTest;
using AnalyticsThreads = Testing::ServiceTest;

enum class Tutorial { Open = 1, Move = 3, Fire = 4, Win = 9 };

TEST_F(AnalyticsService, EventsAreDroppedUntilACheckSucceedsAndOneRunsAtATime) {
    auto& service = Testing::FakeAnalytics::Install();
    Analytics::LogEvent("Early");
    Funnel::LogStep("Tutorial", 3);
    // The event starts a check and the step that follows finds it still running, so there is one
    // check, and both are dropped.
    EXPECT_EQ(service.checks.size(), 1u);
    service.AnswerLastCheck(2);
    Analytics::LogEvent("Retry");
    ASSERT_EQ(service.checks.size(), 2u);
    service.AnswerLastCheck(0);

    Analytics::LogEvent("Share", "Button", "Result");
    EXPECT_THAT(service.events, ElementsAre("Share"));
    EXPECT_THAT(service.lastParameters, ElementsAre(Analytics::Parameter{"Button", "Result"}));
    EXPECT_EQ(Funnel::CurrentStep("Tutorial"), 0);
    EXPECT_EQ(service.checks.size(), 2u);
}

TEST_F(AnalyticsService, AFunnelLogsEachPassedStepOnceInOrder) {
    auto& service = Testing::FakeAnalytics::Install();
    AnalyticsManager::CheckDependencies();
    service.AnswerLastCheck(0);
    Funnel::AddStep("Tutorial", Tutorial::Win);
    Funnel::AddSteps<Tutorial>("Tutorial");
    // Steps arrive out of order and Win comes twice, yet they are logged by number, Win once, and
    // both names at 3 are kept.
    Funnel::AddStep("Tutorial", {3, "Also"});

    Funnel::LogStep("Tutorial", Tutorial::Move);
    EXPECT_THAT(service.TakeEvents(), ElementsAre("Open", "Move", "Also"));
    for (const int step : {3, 1}) Funnel::LogStep("Tutorial", step);
    EXPECT_THAT(service.TakeEvents(), IsEmpty());
    // 300 lies past the last step, so what is left, 4 and 9, is logged in one go, and the number
    // stored is 300 itself.
    Funnel::LogStep("Tutorial", 300);
    EXPECT_THAT(service.TakeEvents(), ElementsAre("Fire", "Win"));
    EXPECT_EQ(Engine::Device().preferences->GetInt("PREFS_KEY_FUNNEL_STEP_Tutorial"), 300);
}

// Failing checks come and go on real threads while the frames keep sending, until the folder appears.
TEST_F(AnalyticsThreads, ReadinessReachesTheMainThreadOnce) {
    struct Watcher : AnalyticsManager {
        std::vector<std::thread::id> calls;
        void OnInitialized() override { calls.push_back(std::this_thread::get_id()); }
    };
    const std::string file = m_Folder.Path() + "/later/events";
    Engine::Device().analytics =
        std::make_shared<Platform::FileAnalytics>(file, Platform::CallbackThread::Pace::Background);
    const Watcher& watcher = Engine::Scene::Create("Analytics").AddComponent<Watcher>();
    for (int frame = 0; watcher.calls.empty(); ++frame) {
        // Writing a file makes the folder that the checks were failing for, so readiness comes
        // only after this frame.
        if (frame == 2000) m_Folder.Write("later/other", "");
        Analytics::LogEvent("Tick");
        RunFrames();
    }
    RunFrames(10);
    Analytics::LogEvent("Ready");
    EXPECT_THAT(watcher.calls, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(Testing::ReadFile(file), testing::HasSubstr(R"("name":"Ready")"));
}

}  // namespace
}  // namespace Zentri
