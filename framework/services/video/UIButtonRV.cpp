/*
 * Plays a rewarded video on a click and tells the scene's listeners of its reward and its close. A
 * click must first pass the cool-down and then find a loaded video in AdManager; ShowRewardVideo
 * subscribes the button to the reward and close events, and the two together complete the reward.
 * AdManager's events are static, so a button listens to those two just for its own video, but to
 * the readiness events from WatchVideo until it is destroyed.
 */
#include "framework/services/video/UIButtonRV.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "framework/core/text/NumberExtensions.h"
#include "framework/interface/localization/UILocalizedText.h"
#include "framework/interface/widgets/WidgetExtensions.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/video/AdManager.h"

namespace Zentri {
namespace {

constexpr int LastIndex = UIButtonRV::REWARD_VIDEO_COOLTIMES.size() - 1;

}  // namespace

void UIHndButtonRV::Describe(Engine::Description& d) {
    d.Field("m_objButton", m_objButton);
    d.Field("m_btnReward", m_btnReward);
    d.Field("m_txtReward", m_txtReward);
}

void UIHndButtonRV::Initialize(const EventEx::On<>& onClick) const {
    ButtonEx::AddListnerOnClick(m_btnReward, onClick, true);
}

void UIHndButtonRV::ShowButton(bool show) const {
    if (m_objButton) m_objButton->SetActive(show);
}

void UIHndButtonRV::SetRewardText(const std::string& szReward) const {
    TextEx::SetLocalizedText(m_txtReward, szReward);
}

// The cool-down counts from the first reward of the streak, not from the latest. With that reward
// at 100 s the index is 1 and the second may come from 103 s, the third from 130 s and the fourth
// from 160 s. A check that passes also ends the streak at the last index, or more than 60 s after
// the cool-down, which at index 1 means after 163 s. The next reward then starts a new one.
bool UIButtonRV::CheckRewardedTime() {
    const int index = std::clamp(s_iRewardedIndex, 0, LastIndex);
    const float coolEndTime = s_fFirstRewardedTime + REWARD_VIDEO_COOLTIMES[index];
    const float now = Engine::Time::RealNow();
    if (now < coolEndTime) {
        onLimitRewardedTime.Call(index, coolEndTime);
        DebugEmpty::LogWarningFormat(
            "UIButtonRV.CheckRewardedTime() is false. - m_iRewardIndex = {0}, m_fFirstRewardedTime = {1}, "
            "fCoolEndTime = {2}",
            s_iRewardedIndex, s_fFirstRewardedTime, coolEndTime);
        AdManager::LoadRewardVideo();
        return false;
    }
    if (coolEndTime + REWARD_VIDEO_COOL_INIT_TIME < now || index == LastIndex) {
        s_iRewardedIndex = 0;
        s_fFirstRewardedTime = 0;
        DebugEmpty::Log("UIButtonRV.CheckRewardedTime() - cooltime initialized.");
    }
    return true;
}

void UIButtonRV::SetRewardedTime() {
    // A start time of 0 stands for no streak. Later rewards raise the index and leave the start
    // where it is.
    if (s_fFirstRewardedTime > 0) {
        ++s_iRewardedIndex;
    } else {
        s_iRewardedIndex = 1;
        s_fFirstRewardedTime = Engine::Time::RealNow();
    }
}

std::string UIButtonRV::GetRewardLimitText(int argIndex, const std::string& argTextFormat,
                                           const TimeFormat& argTimeFormat) {
    // This is the whole cool-down, not what is left of it. Index 7 reads the last entry, 60 s, but
    // the text still gets 7 as {1}.
    const float coolTime = REWARD_VIDEO_COOLTIMES[std::clamp(argIndex, 0, LastIndex)];
    return Format(argTextFormat, FloatExtensions::RemainSecondsToText(coolTime, argTimeFormat), argIndex);
}

void UIButtonRV::ShowRewardVideo(UIButtonRV& button) {
    // Takes the handlers off the button shown before, which may be this same one, so that a video
    // does not report to two buttons or twice to one.
    ClearRewardVideo();
    s_buttonOnShow = button;
    AdManager::onClosedVideo.Add({&button, &UIButtonRV::OnClosedVideo});
    AdManager::onRewardedVideo.Add({&button, &UIButtonRV::OnRewardedVideo});
    AdManager::ShowRewardVideo();
}

void UIButtonRV::ClearRewardVideo() {
    if (s_buttonOnShow) s_buttonOnShow->LeaveShowing();
    s_buttonOnShow = nullptr;
}

void UIButtonRV::OnClickOpenVideo() {
    if (!CheckRewardedTime()) {
        LogEvent(EventRvTimeLimit);
        DebugEmpty::LogWarning("UIButtonRV.OnClickOpenVideo() is failed! - CheckRewardedTime() == false");
        return;
    }
    AdManager::CallbackLoadedRV({this, &UIButtonRV::OnVideoAvailable}, {this, &UIButtonRV::OnVideoUnavailable});
}

void UIButtonRV::Describe(Engine::Description& d) {
    d.Field("m_uiHandle", m_uiHandle);
    d.Field("m_isRewardAgain", m_isRewardAgain);
    d.Field("m_isHideUnloaded", m_isHideUnloaded);
    d.Field("m_eventOnReward", m_eventOnReward);
    d.Field("m_eventOnClose", m_eventOnClose);
    d.Field("m_eventOnRewardComplete", m_eventOnRewardComplete);
    d.Field("m_eventOnVideoUnavailable", m_eventOnVideoUnavailable);
    d.Field("m_szLogValue", m_szLogValue);
    d.Handler("OnClickOpenVideo", &UIButtonRV::OnClickOpenVideo);
}

void UIButtonRV::OnEnable() {
    AdManager::LoadRewardVideo();
}

void UIButtonRV::OnStart() {
    m_uiHandle.Initialize({this, &UIButtonRV::OnClickOpenVideo});
    if (m_isHideUnloaded) m_uiHandle.ShowButton(false);
    if (AdManager::isInitialized()) {
        WatchVideo();
    } else {
        AdManager::onInitialized.Add({this, &UIButtonRV::WatchVideo});
    }
}

void UIButtonRV::OnDestroy() {
    // The events are static and outlive the button, so its handlers must go. Some may not be
    // there, as when WatchVideo has not run yet.
    AdManager::onLoadedRewardVideo.Delete({this, &UIButtonRV::OnReadyRewardVideo});
    AdManager::onUnavailableRewardVideo.Delete({this, &UIButtonRV::OnNoRewardVideo});
    AdManager::onInitialized.Delete({this, &UIButtonRV::WatchVideo});
    LeaveShowing();
}

void UIButtonRV::WatchVideo() {
    ShowReadiness();
    AdManager::onLoadedRewardVideo.Add({this, &UIButtonRV::OnReadyRewardVideo});
    AdManager::onUnavailableRewardVideo.Add({this, &UIButtonRV::OnNoRewardVideo});
}

void UIButtonRV::ShowReadiness() {
    AdManager::CallbackLoadedRV({this, &UIButtonRV::OnReadyRewardVideo}, {this, &UIButtonRV::OnNoRewardVideo});
}

void UIButtonRV::OnReadyRewardVideo() {
    // The next video may finish loading while this one plays, or after the button's single reward
    // is taken; neither may bring the button back.
    if (!m_bPlayingVideo && !isRewardFinished()) m_uiHandle.ShowButton(true);
}

void UIButtonRV::OnNoRewardVideo() {
    if (m_isHideUnloaded) m_uiHandle.ShowButton(false);
}

void UIButtonRV::OnVideoAvailable() {
    LogEvent(EventRvPlayStart);
    m_bRewarded = m_bClosed = false;
    m_bPlayingVideo = true;
    ShowRewardVideo(*this);
}

void UIButtonRV::OnVideoUnavailable() {
    LogEvent(EventRvPlayFailed);
    m_eventOnVideoUnavailable.Invoke();
    AdManager::LoadRewardVideo();
    onVideoUnavailable.Call();
}

// Whichever of this and the close comes second completes the reward.
void UIButtonRV::OnRewardedVideo() {
    LogEvent(EventRvRewarded);
    SetRewardedTime();
    m_bRewarded = true;
    // A repeated event thus gives no second reward. The close leaves this handler in place, since
    // the reward may still follow it.
    AdManager::onRewardedVideo.Delete({this, &UIButtonRV::OnRewardedVideo});
    // Reward first: this passes false, and OnClosedVideo completes. Close first: that one passes
    // false, then this passes true and completes.
    m_eventOnReward.Invoke(m_bClosed);
    if (m_bClosed) m_eventOnRewardComplete.Invoke();
}

void UIButtonRV::OnClosedVideo() {
    m_bPlayingVideo = false;
    m_bClosed = true;
    AdManager::onClosedVideo.Delete({this, &UIButtonRV::OnClosedVideo});
    m_eventOnClose.Invoke(m_bRewarded);
    if (m_bRewarded) m_eventOnRewardComplete.Invoke();
    // OnReadyRewardVideo ignored any video that loaded during play, so readiness is asked for
    // again. If none is loaded yet, onLoadedRewardVideo brings the button back later.
    if (m_isRewardAgain) ShowReadiness();
}

void UIButtonRV::LeaveShowing() {
    AdManager::onClosedVideo.Delete({this, &UIButtonRV::OnClosedVideo});
    AdManager::onRewardedVideo.Delete({this, &UIButtonRV::OnRewardedVideo});
}

void UIButtonRV::LogEvent(const char* name) const {
    AnalyticsManager::Analytics::LogEvent(name,
                                          {{ParameterRvType, m_szLogValue}, {ParameterButtonName, Owner().Name()}});
}

}  // namespace Zentri
