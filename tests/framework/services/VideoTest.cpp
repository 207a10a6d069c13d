#include <gmock/gmock.h>

#include <thread>

#include "engine/ui/Text.h"
#include "framework/services/video/AdManager.h"
#include "framework/services/video/UIButtonRvDailyCount.h"
#include "platform/desktop/CardVideo.h"
#include "tests/framework/services/ServiceTest.h"

namespace {

using namespace Zentri;

class Video : public Testing::ServiceTest {
protected:
    Video() {
        Engine::Device().advertising = std::make_shared<Platform::CardAdvertising>(m_Card, Pace);
        m_Button =
            Load("[{name: Button, AdManager: , UIButtonRV: {m_isRewardAgain: true}}]").GetComponent<UIButtonRV>();
        m_Button->m_eventOnRewardComplete.Add([this] { ++m_Rewards; });
        AwaitLoaded();
    }

    // The callbacks come from another thread, in their own time.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            RunFrames();
            std::this_thread::yield();
        }
    }

    void AwaitLoaded() {
        bool loaded = false;
        const EventEx::On<> note = [&loaded] { loaded = true; };
        AdManager::onLoadedRewardVideo.Add(note);
        RunUntil([&] { return loaded; });
        AdManager::onLoadedRewardVideo.Delete(note);
    }

    static constexpr auto Pace = Platform::CallbackThread::Pace::Background;
    std::shared_ptr<Platform::CardVideo> m_Card = std::make_shared<Platform::CardVideo>(Pace);
    UIButtonRV* m_Button;
    int m_Rewards = 0;
};

using VideoThreads = Video;

TEST_F(VideoThreads, OnlyAVideoWatchedToItsEndRewards) {
    for (int showing = 0; showing < 40; ++showing) {
        m_Application->Frame(200, Engine::Application::Drawing::Off);
        m_Button->OnClickOpenVideo();
        ASSERT_TRUE(m_Card->IsShowing());
        m_Card->Advance(showing % 2 == 0 ? 5 : 4.9);
        m_Card->Close();
        AwaitLoaded();
    }
    EXPECT_EQ(m_Rewards, 20);
}

TEST_F(Video, ARewardThatIsReportedAfterTheCloseCompletesOnce) {
    m_Button->OnClickOpenVideo();
    AdManager::onClosedVideo.Call();
    EXPECT_EQ(m_Rewards, 0);
    AdManager::onRewardedVideo.Call();
    AdManager::onRewardedVideo.Call();
    EXPECT_EQ(m_Rewards, 1);
}

TEST_F(Video, TheCoolDownGrowsWithinAStreakAndIsForgottenAfterIt) {
    // Seconds since the first click, and whether the click passes.
    const std::pair<double, bool> clicks[] = {{0, true},   {2, false},   {3.5, true}, {20, false},
                                              {31, true},  {59, false},  {61, true},  {63, false},
                                              {125, true}, {127, false}, {129, true}};
    double now = 0;
    for (const auto& [time, passes] : clicks) {
        m_Application->Frame(time - now, Engine::Application::Drawing::Off);
        now = time;
        EXPECT_EQ(UIButtonRV::CheckRewardedTime(), passes) << time;
        if (passes) UIButtonRV::SetRewardedTime();
    }
}

TEST_F(Video, ADailyCountFollowsOnlyTheValueGivenLast) {
    Load(R"([{name: Daily, Text: , UIButtonRvDailyCount: {m_txtRemainCount: ., m_objNoCount: Spent},
              children: [{name: Spent}]}])");
    CloudDailyObEncInt earlier("Earlier", CloudPersistence::Latest, 0, 9, DateTime::UtcNow, 0);
    CloudDailyObEncInt uses("Uses", CloudPersistence::Latest, 0, 3, DateTime::UtcNow, 0);
    CloudValue::ReqInitialize();
    for (CloudDailyObEncInt* value : {&earlier, &uses}) Get<UIButtonRvDailyCount>("Daily").SetDailyValue(value);
    EXPECT_TRUE(Find("Daily/Spent").IsActive());

    uses.SetValue(2);
    earlier.SetValue(7);
    EXPECT_EQ(Get<Engine::Text>("Daily").GetText(), "2/3");
    EXPECT_FALSE(Find("Daily/Spent").IsActive());
}

}  // namespace
