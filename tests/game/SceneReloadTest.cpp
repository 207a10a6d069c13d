/*
 * Loads the game's scene again and again and checks that the static events keep no subscribers
 * from scenes that are gone. A table gives each event a way to raise it and, where it has a list,
 * a way to count its entries. Each round starts a run, raises the battle's events, reloads,
 * counts, raises the remaining events and reloads once more. The counts of one round must equal
 * those of the round before, while raising the events reaches whatever is still subscribed.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "framework/interface/focus/UIFocusWindow.h"
#include "framework/interface/localization/StringLocalizer.h"
#include "framework/interface/screen/UICanvasScaler.h"
#include "framework/interface/screen/UIEventManager.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/cloud/CloudValue.h"
#include "framework/services/device/HapticManager.h"
#include "framework/services/mail/ServerHooks.h"
#include "framework/services/network/NetworkStatus.h"
#include "framework/services/time/TimeManager.h"
#include "framework/services/video/AdManager.h"
#include "framework/services/video/UIButtonRV.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/StageStartCountText.h"
#include "tests/game/GameTest.h"

namespace Testing {
namespace {

using namespace Zentri;
using namespace Tessary;

// A program-wide event, and how to raise it with a value that its subscribers accept.
struct StaticEvent {
    std::function<std::size_t()> held;  // the entries it holds; none for a value
    std::function<void()> raise;
    bool inRun = false;  // raised during a run, as the battle's own events are
};

template <class Holder, class... Args>
StaticEvent Event(Holder& holder, Args... args) {
    // The holder is taken by reference, so it must outlive the table, as the static events do, and
    // the count is the one at the moment of asking. The arguments are copied, so the event can be
    // raised again in each round.
    return {[&holder] { return holder.Get().List().Entries().size(); }, [&holder, args...] { holder.Call(args...); }};
}

// A change and a change back.
template <class Holder>
StaticEvent InRun(Holder& holder) {
    StaticEvent event = Event(holder);
    event.inRun = true;
    return event;
}

template <class T>
StaticEvent Change(EventEx::Value<T>& value, T other) {
    return {nullptr, [&value, other] {
                // Read when the event is raised, not when the table is built, so the value put
                // back is the one that held just before. Subscribers hear both changes, and the
                // rounds that follow start from the same value.
                const T now = value.value();
                value.SetValue(other);
                value.SetValue(now);
            }};
}

std::map<std::string, StaticEvent> EveryStaticEvent() {
    using Reachability = Platform::Reachability;
    // The map sorts by name, so events are raised from AdManager to UIWideScreenScaler and not in
    // the order written here. Entries with a null count are raised but not counted. The current
    // language is read while the table is built, so the game must be running by then.
    return {
        {"TimeManager.onTimeOut", Event(TimeManager::onTimeOut)},
        {"TimeManager.onCheckResume", {nullptr, [] { TimeManager::onCheckResume(); }}},
        {"TimeManager.onPauseGame", Event(TimeManager::onPauseGame)},
        {"TimeManager.onResumeGame", Event(TimeManager::onResumeGame)},
        {"TimeManager.onGameSpeed", Event(TimeManager::onGameSpeed)},
        {"TimeManager.onLocalDayPassed", Event(TimeManager::onLocalDayPassed)},
        {"StringLocalizer.onLanguage", Event(StringLocalizer::onLanguage, StringLocalizer::currentLanguage())},
        {"UIFocusWindow.onWindowFocused", Event(UIFocusWindow::onWindowFocused, nullptr)},
        {"UIFocusWindow.onWindowUnfocused", Event(UIFocusWindow::onWindowUnfocused, nullptr)},
        {"UIWideScreenScaler.onChangedOrientation", Event(UIWideScreenScaler::onChangedOrientation)},
        {"UIWideScreenScaler.onChangedResolution", Event(UIWideScreenScaler::onChangedResolution)},
        {"UIEventManager.onScreenOrientation",
         Change(UIEventManager::onScreenOrientation, Engine::Orientation::LandscapeLeft)},
        {"UIEventManager.onScreenResolution", Change(UIEventManager::onScreenResolution, Engine::Vector2(960, 540))},
        {"UIEventManager.onInputEscape", Event(UIEventManager::onInputEscape)},
        {"CloudManager.onLoadComplete", Event(CloudManager::onLoadComplete)},
        {"CloudManager.onSignedInChanged", Event(CloudManager::onSignedInChanged, false)},
        {"CloudManager.onShowDialog", Event(CloudManager::onShowDialog, CloudManager::Dialog{.title = "Title"})},
        {"CloudValue.ReqPushLocal", {nullptr, &CloudValue::ReqPushLocal}},
        {"HapticManager.onVibration", Event(HapticManager::onVibration, false)},
        {"RemoteConfig.isInitialized", Change(RemoteConfig::isInitialized, true)},
        {"PushMessaging.onMessageReceived", Event(PushMessaging::onMessageReceived, PushMessaging::Notification{})},
        {"MailBox.onMailList", Event(MailBox::onMailList, MailBox::Mails{})},
        {"CloudMailBox.onUserMailList", Event(CloudMailBox::onUserMailList, MailBox::Mails{})},
        {"CouponBox.onCouponFailed", Event(CouponBox::onCouponFailed, std::string("C"), CouponBox::ERROR::EXPIRED)},
        {"NetworkStatus.currentStatus", Change(NetworkStatus::currentStatus, Reachability::NotReachable)},
        {"AdManager.onInitialized", Event(AdManager::onInitialized)},
        {"AdManager.onLoadedRewardVideo", Event(AdManager::onLoadedRewardVideo)},
        {"AdManager.onRewardedVideo", Event(AdManager::onRewardedVideo)},
        {"AdManager.onClosedVideo", Event(AdManager::onClosedVideo)},
        {"AdManager.onUnavailableRewardVideo", Event(AdManager::onUnavailableRewardVideo)},
        {"UIButtonRV.onVideoUnavailable", Event(UIButtonRV::onVideoUnavailable)},
        {"UIButtonRV.onLimitRewardedTime", Event(UIButtonRV::onLimitRewardedTime, 1, 1.0f)},
        {"PlayManager.onEnterGame", InRun(PlayManager::onEnterGame)},
        {"PlayManager.onEnterGameDirection", InRun(PlayManager::onEnterGameDirection)},
        {"PlayManager.onStartGame", InRun(PlayManager::onStartGame)},
        {"BattleInfoManager.onEndFreeSkillSelect", InRun(BattleInfoManager::onEndFreeSkillSelect)},
        {"StageManager.onClearStage", InRun(StageManager::onClearStage)},
        {"StageStartCountText.onFinishCount", InRun(StageStartCountText::onFinishCount)},
    };
}

class SceneReload : public GameTest {
protected:
    // The scene is loaded again at the end of the frame.
    void Reload() {
        CloudManager::ReloadScene();
        // RunUntil tests its condition before it runs a frame, and an old lobby still on show
        // would satisfy it at once. This frame lets the reload happen first.
        RunFrames();
        RunUntil([] { return IsShown("Lobby/LobbyWindow"); });
    }

    void Raise(const std::map<std::string, StaticEvent>& events, bool inRun) {
        for (const auto& [name, event] : events) {
            if (event.inRun != inRun) continue;
            try {
                event.raise();
                // A frame after each event lets delayed reactions come before the next one, so
                // that an exception is reported under the right name. The events after it are
                // still raised.
                RunFrames();
            } catch (const std::exception& error) {
                ADD_FAILURE() << name << ": " << error.what();
            }
        }
        // Raised out of their turn, some lead to faults that only tell so; what is watched here is memory.
        TakeFaults();
    }
};

// A reload destroys every object of the scene but the kept services. What subscribed with them must neither be reached
// afterwards (the address sanitizer tells) nor pile up on the events, however often the scene is loaded again.
TEST_F(SceneReload, LeavesNothingOfTheOldSceneOnAProgramWideEvent) {
    const std::map<std::string, StaticEvent> events = EveryStaticEvent();
    std::map<std::string, std::size_t> heldBefore;
    for (int reload = 0; reload < 3; ++reload) {
        StartRun();
        Raise(events, true);
        // The count comes after the reload because the objects of a run may rightly be subscribed
        // while it lasts.
        Reload();

        std::map<std::string, std::size_t> held;
        for (const auto& [name, event] : events) {
            if (event.held) held[name] = event.held();
        }
        // The first round has nothing to compare with and only sets the counts. Two reloads lie
        // between one count and the next, so an event with 4 entries that kept one more per reload
        // would show 6.
        if (reload > 0) {
            EXPECT_EQ(held, heldBefore) << "after reload " << reload;
        }
        heldBefore = held;
        // What they lead to, a dialog or a pause, is left to the next reload.
        Raise(events, false);
        // Also brings back the lobby, from which StartRun begins the next round.
        Reload();
    }
}

}  // namespace
}  // namespace Testing
