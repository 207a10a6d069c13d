/*
 * Plays rewarded videos through the button, the ad manager and their static events, and checks the
 * rewards, analytics, cool-down and daily count. The first fixture gives the device a simulated
 * video whose callbacks come from a background thread; its tests move the video on and run frames
 * until the effect is seen, or raise the static events themselves to fix their order. The second
 * fixture records requests and answers none by itself, so its tests call the listener at the
 * moment they choose. Either way the advertising must be in the device before a scene with an
 * AdManager is loaded.
 */
#include <gmock/gmock.h>

#include <latch>
#include <map>
#include <thread>

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/video/AdManager.h"
#include "framework/services/video/UIButtonRvDailyCount.h"
#include "framework/services/video/UIPopupRvLimit.h"
#include "platform/desktop/CardVideo.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/FakeAnalytics.h"

namespace {

using namespace Zentri;
using Parameter = Platform::Analytics::Parameter;
using testing::ElementsAre;

class Video : public Testing::ServiceTest {
protected:
    Video() {
        Engine::Device().advertising = std::make_shared<Platform::CardAdvertising>(m_Card, Pace);
        // The flag lets one button be rewarded many times, as the test with 40 showings needs. A
        // button without it is finished after one reward.
        m_Button =
            Load("[{name: Button, AdManager: , UIButtonRV: {m_isRewardAgain: true}}]").GetComponent<UIButtonRV>();
        m_Button->m_eventOnRewardComplete.Add([this] { ++m_Rewards; });
        AwaitLoaded();
    }

    // The callbacks come from another thread, in their own time.
    void RunUntil(const std::function<bool()>& done) {
        // There is no time limit: a condition that never comes true keeps the test here. The yield
        // lets the callback thread deliver between frames.
        while (!done()) {
            RunFrames();
            std::this_thread::yield();
        }
    }

    // Hears only a load announced after the call, so call it before running the frames that would
    // bring the load. The subscription refers to a local, so it is taken off again before the
    // return.
    void AwaitLoaded() {
        bool loaded = false;
        const EventEx::On<> note = [&loaded] { loaded = true; };
        AdManager::onLoadedRewardVideo.Add(note);
        RunUntil([&] { return loaded; });
        AdManager::onLoadedRewardVideo.Delete(note);
    }

    // The check has to be asked before it can be answered, and answered before a test relies on
    // recorded events.
    Testing::FakeAnalytics& ReadyAnalytics() {
        auto& analytics = Testing::FakeAnalytics::Install();
        AnalyticsManager::CheckDependencies();
        analytics.AnswerLastCheck(0);
        return analytics;
    }

    static constexpr auto Pace = Platform::CallbackThread::Pace::Background;
    std::shared_ptr<Platform::CardVideo> m_Card = std::make_shared<Platform::CardVideo>(Pace);
    UIButtonRV* m_Button;
    int m_Rewards = 0;
};

using VideoThreads = Video;

TEST_F(VideoThreads, OnlyAVideoWatchedToItsEndRewards) {
    for (int showing = 0; showing < 40; ++showing) {
        // 200 seconds outlast the cool-down left by the showing before, so the click is not
        // refused.
        m_Application->Frame(200, Engine::Application::Drawing::Off);
        m_Button->OnClickOpenVideo();
        ASSERT_TRUE(m_Card->IsShowing());
        // Showings 0, 2 and so on up to 38 reach 5 seconds and are rewarded, the odd ones stop at
        // 4.9: 20 of 40.
        m_Card->Advance(showing % 2 == 0 ? 5 : 4.9);
        m_Card->Close();
        // Also the wait for the reward: nothing else runs frames between the last showing and the
        // count below.
        AwaitLoaded();
    }
    EXPECT_EQ(m_Rewards, 20);
}

TEST_F(Video, ARewardThatIsReportedAfterTheCloseCompletesOnce) {
    m_Button->OnClickOpenVideo();
    // Raised directly, the close comes first and completes nothing. The first reward then
    // completes, and the second changes nothing more.
    AdManager::onClosedVideo.Call();
    EXPECT_EQ(m_Rewards, 0);
    AdManager::onRewardedVideo.Call();
    AdManager::onRewardedVideo.Call();
    EXPECT_EQ(m_Rewards, 1);
}

// Each of the two tells whether the other has come, and whichever comes second completes the reward.
TEST_F(Video, RewardAndCloseTellOfEachOtherInEitherOrder) {
    auto& analytics = ReadyAnalytics();
    m_Button->m_szLogValue = "Double";
    std::vector<std::string> heard;
    m_Button->m_eventOnReward.Add([&](bool closed) { heard.push_back(closed ? "reward, closed" : "reward"); });
    m_Button->m_eventOnClose.Add([&](bool rewarded) { heard.push_back(rewarded ? "close, rewarded" : "close"); });
    m_Button->m_eventOnRewardComplete.Add([&] { heard.push_back("complete"); });

    m_Button->OnClickOpenVideo();
    // No Close follows: reaching the full length brings the reward and then the close. The reward
    // hears false, the close hears true, and so completion comes after the close.
    m_Card->Advance(Platform::CardVideo::Length);
    // The fixture's counter hears the same event as the last subscriber above. The condition is
    // tested between frames, when both have been called.
    RunUntil([&] { return m_Rewards == 1; });
    EXPECT_THAT(heard, ElementsAre("reward", "close, rewarded", "complete"));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("RewardVideo_StartedPlay", "RewardVideo_Rewarded"));
    EXPECT_THAT(analytics.lastParameters,
                ElementsAre(Parameter{"RewardType", "Double"}, Parameter{"ButtonName", "Button"}));

    AwaitLoaded();
    // The first reward has started the cool-down. One frame of that length gets past it, or the
    // click would open no video.
    m_Application->Frame(UIButtonRV::REWARD_VIDEO_COOLTIMES[1], Engine::Application::Drawing::Off);
    heard.clear();
    m_Button->OnClickOpenVideo();
    // Raised by hand to reverse the order seen above: now the close hears false, and the reward
    // hears true and completes.
    AdManager::onClosedVideo.Call();
    AdManager::onRewardedVideo.Call();
    EXPECT_THAT(heard, ElementsAre("close", "reward, closed", "complete"));
}

TEST_F(Video, AClickWithoutAVideoTellsTheSceneAndAsksForOne) {
    auto& analytics = ReadyAnalytics();
    int unavailable = 0;
    m_Button->m_eventOnVideoUnavailable.Add([&] { ++unavailable; });
    UIButtonRV::onVideoUnavailable.Add([&] { ++unavailable; });
    m_Button->OnClickOpenVideo();
    ASSERT_TRUE(m_Card->IsShowing());

    m_Button->OnClickOpenVideo();
    // One click without a video counts twice, through the button's own event and through the
    // static one.
    EXPECT_EQ(unavailable, 2);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("RewardVideo_StartedPlay", "RewardVideo_FailedPlay"));
}

TEST_F(Video, AButtonThatRewardsOnceStaysHiddenWhenTheNextVideoLoads) {
    Load("[{name: Once, UIButtonRV: {m_uiHandle: {m_objButton: Face}}, children: [{name: Face}]}]");
    RunFrames();
    UIButtonRV& once = Get<UIButtonRV>("Once");
    once.OnClickOpenVideo();
    m_Card->Advance(Platform::CardVideo::Length);
    RunUntil([&] { return once.isRewardFinished(); });
    // Hidden by the test itself, so the face can be active at the end only if a load report has
    // shown it again.
    Find("Once/Face").SetActive(false);

    AwaitLoaded();
    AdManager::onLoadedRewardVideo.Call();
    EXPECT_FALSE(Find("Once/Face").IsActive());
}

TEST_F(Video, AClickInsideTheCoolDownOpensThePopupThatCountsItDown) {
    auto& analytics = ReadyAnalytics();
    Load(R"([{name: Limit, UIPopupRvLimit: {m_objRoot: Root, m_txtRemainTime: Remain},
              children: [{name: Root, active: false, children: [{name: Remain, Text: }]}]}])");
    RunFrames();
    std::vector<std::pair<int, float>> limits;
    UIButtonRV::onLimitRewardedTime.Add([&](int index, float end) { limits.emplace_back(index, end); });

    // No frame passes between this line and the next, so both see the same clock and the end can
    // be compared exactly with rewarded + 3.
    UIButtonRV::SetRewardedTime();
    const float rewarded = Engine::Time::RealNow();
    m_Application->Frame(0.8, Engine::Application::Drawing::Off);
    m_Button->OnClickOpenVideo();
    EXPECT_THAT(limits, ElementsAre(std::pair(1, rewarded + 3)));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("RewardVideo_TimeLimit"));
    EXPECT_TRUE(Find("Limit/Root").IsActive());

    // The time left is rounded up to whole seconds: 3 - 0.8 = 2.2 reads 00:03, then 1.7 reads
    // 00:02 and 0.7 reads 00:01. At -0.3 and -1.3 it stays at 00:00.
    std::vector<std::string> shown{Get<Engine::Text>("Limit/Root/Remain").GetText()};
    for (const double step : {0.5, 1.0, 1.0, 1.0}) {
        m_Application->Frame(step, Engine::Application::Drawing::Off);
        shown.push_back(Get<Engine::Text>("Limit/Root/Remain").GetText());
    }
    EXPECT_THAT(shown, ElementsAre("00:03", "00:02", "00:01", "00:00", "00:00"));
}

TEST_F(Video, TheCoolDownGrowsWithinAStreakAndIsForgottenAfterIt) {
    // Seconds since the first click, and whether the click passes.
    const std::pair<double, bool> clicks[] = {{0, true},   {2, false},   {3.5, true}, {20, false},
                                              {31, true},  {59, false},  {61, true},  {63, false},
                                              {125, true}, {127, false}, {129, true}};
    // The wait runs from the last click that passed. After the one at 3.5, 16.5 seconds are too
    // few and 27.5 enough; after the one at 31, 28 are too few and 30 enough. The pause from 61 to
    // 125 ends the streak, so at 129 a wait of 4 seconds is enough again.
    double now = 0;
    for (const auto& [time, passes] : clicks) {
        m_Application->Frame(time - now, Engine::Application::Drawing::Off);
        now = time;
        EXPECT_EQ(UIButtonRV::CheckRewardedTime(), passes) << time;
        // A refused click records nothing, so the one at 20 does not put off the one at 31.
        if (passes) UIButtonRV::SetRewardedTime();
    }
}

TEST_F(Video, ADailyCountFollowsOnlyTheValueGivenLast) {
    Load(R"([{name: Daily, Text: , UIButtonRvDailyCount: {m_txtRemainCount: ., m_objNoCount: Spent},
              children: [{name: Spent}]}])");
    // Both start at 0, so Spent is active whichever is followed. The limits 9 and 3 tell them
    // apart in the text.
    CloudDailyObEncInt earlier("Earlier", CloudPersistence::Latest, 0, 9, DateTime::UtcNow, 0);
    CloudDailyObEncInt uses("Uses", CloudPersistence::Latest, 0, 3, DateTime::UtcNow, 0);
    CloudValue::ReqInitialize();
    for (CloudDailyObEncInt* value : {&earlier, &uses}) Get<UIButtonRvDailyCount>("Daily").SetDailyValue(value);
    EXPECT_TRUE(Find("Daily/Spent").IsActive());

    uses.SetValue(2);
    // If the text still followed this value, it would now read 7/9.
    earlier.SetValue(7);
    EXPECT_EQ(Get<Engine::Text>("Daily").GetText(), "2/3");
    EXPECT_FALSE(Find("Daily/Spent").IsActive());
}

// A network that holds every request until the test answers it.
class VideoRequests : public Testing::ServiceTest {
protected:
    // Keeps the listener and each request but reports nothing itself, so a load stays open until a
    // test calls the listener.
    struct HeldVideo final : Platform::RewardedVideo {
        std::function<void(Event)> listener;
        std::vector<Request> requests;

        void SetListener(std::function<void(Event)> newListener) override { listener = std::move(newListener); }
        void Load(const Request& request) override { requests.push_back(request); }
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };

    struct HeldAdvertising final : Platform::Advertising {
        std::shared_ptr<HeldVideo> video = std::make_shared<HeldVideo>();
        Consent consent = Consent::Unasked;

        void AskConsent(const std::string&, std::optional<Consent> preset,
                        std::function<void(const std::string&)> done) override {
            // Answered within the call. Without a preset the answer is NonPersonalized, which the
            // request carries as the extra npa = 1.
            consent = preset.value_or(Consent::NonPersonalized);
            done("asked");
        }
        Consent GetConsent() const override { return consent; }
        void SetConsent(Consent newConsent) override { consent = newConsent; }
        std::string PrivacyPolicyUrl() const override { return {}; }
        std::shared_ptr<Platform::RewardedVideo> Start(const std::string&) override { return video; }
    };

    VideoRequests() {
        ChangeSetting("adVideoUnitId", "rewarded-unit");
        Engine::Device().advertising = m_Advertising;
    }

    std::shared_ptr<HeldAdvertising> m_Advertising = std::make_shared<HeldAdvertising>();
    // Refers into m_Advertising, so it must be declared after it.
    std::vector<Platform::RewardedVideo::Request>& m_Requests = m_Advertising->video->requests;
};

using VideoRequestThreads = VideoRequests;

TEST_F(VideoRequests, OneLoadIsInFlightUntilTheNetworkAnswers) {
    Load("[{name: Ads, AdManager: }]");
    AdManager::LoadRewardVideo();
    EXPECT_TRUE(m_Requests.empty());
    RunFrames(2);
    ASSERT_TRUE(AdManager::isInitialized());
    AdManager::LoadRewardVideo();
    AdManager::LoadRewardVideo();
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(m_Requests[0].unitId, "rewarded-unit");
    EXPECT_EQ(m_Requests[0].extras, (std::map<std::string, std::string>{{"npa", "1"}}));

    // The failure takes effect only when a frame runs. Until then the load counts as in flight,
    // and the next call sends nothing.
    m_Advertising->video->listener(Platform::RewardedVideo::Event::FailedToLoad);
    AdManager::LoadRewardVideo();
    EXPECT_EQ(m_Requests.size(), 1u);
    RunFrames();
    AdManager::LoadRewardVideo();
    EXPECT_EQ(m_Requests.size(), 2u);
}

// The network reports on a thread of its own, at any moment: also while a host of several runs puts the statics back
// between two, and after. The report is held across that moment and let go within it or after it; the next run hears
// nothing of what the run before asked for.
TEST_F(VideoRequestThreads, AReportLateFromARunThatEndedReachesNoLaterRun) {
    const auto startRun = [this] {
        Engine::Device().advertising = m_Advertising;
        Load("[{name: Ads, AdManager: }]");
        RunFrames(2);
        ASSERT_TRUE(AdManager::isInitialized());
    };
    startRun();
    for (const bool withinTheReset : {true, false}) {
        std::latch held(1);
        // The listener is copied before the thread starts, so the report goes to the run that is
        // about to end, even when a later run has set its own.
        std::jthread network([&held, report = m_Advertising->video->listener] {
            held.wait();
            report(Platform::RewardedVideo::Event::Loaded);
        });
        // Let go here, the report runs alongside the reset and may fall before, within or after
        // it. In the second pass it waits until the reset is over.
        if (withinTheReset) held.count_down();
        Testing::ResetStaticState();
        if (!withinTheReset) held.count_down();
        network.join();

        Restart();
        int loaded = 0;
        // The held video loads nothing by itself, so a count above 0 could only come from the old
        // report.
        AdManager::onLoadedRewardVideo.Add([&loaded] { ++loaded; });
        startRun();
        EXPECT_EQ(loaded, 0) << withinTheReset;
    }
}

}  // namespace
