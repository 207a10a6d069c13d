/*
 * Tells the player how long the video reward stays locked. An event of UIButtonRV delivers the end
 * of the cool-down, which fills in both texts and opens the popup, and each frame then refreshes
 * the remaining time.
 */
#include "framework/services/video/UIPopupRvLimit.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/text/NumberExtensions.h"
#include "framework/services/video/UIButtonRV.h"

namespace Zentri {

void UIPopupRvLimit::SetLimitMessageFormat(std::string argMessageFormat, const TimeFormat& argTimeFormat,
                                           const TimeFormat& argTimeFormatRemainSec) {
    // These are shared by all popups of this type. The message picks up a new format at the next
    // event, and the countdown at its next change of second.
    s_szMessageFormat = std::move(argMessageFormat);
    s_timeFormat = argTimeFormat;
    s_timeFormatRemainSec = argTimeFormatRemainSec;
}

void UIPopupRvLimit::Describe(Engine::Description& d) {
    UIPopupBase::Describe(d);
    d.Field("m_txtLimitMessage", m_txtLimitMessage);
    // RefreshRemainTime uses this text without a null check, whereas the message text may be
    // missing.
    d.Required("m_txtRemainTime", m_txtRemainTime);
}

void UIPopupRvLimit::OnStart() {
    UIButtonRV::onLimitRewardedTime.Add({this, &UIPopupRvLimit::OnLimitRewardedTime});
}

void UIPopupRvLimit::OnDestroy() {
    UIPopupBase::OnDestroy();
    UIButtonRV::onLimitRewardedTime.Delete({this, &UIPopupRvLimit::OnLimitRewardedTime});
}

void UIPopupRvLimit::OnLimitRewardedTime(int index, float coolEndTime) {
    if (m_txtLimitMessage) {
        m_txtLimitMessage->SetText(UIButtonRV::GetRewardLimitText(index, s_szMessageFormat, s_timeFormat));
    }
    m_fCoolEndTime = coolEndTime;
    // Forces the refresh below to write its text, even if the count equals the one shown last.
    m_iRemainSecs = -1;
    RefreshRemainTime();
    Open();
}

void UIPopupRvLimit::RefreshRemainTime() {
    // The end time must be on the same clock as RealNow.
    const int remain = FloatExtensions::RemainSecondsToInt(m_fCoolEndTime - Engine::Time::RealNow());
    // With 12 shown, every frame that still computes 12 stops here, and the first to compute 11
    // writes the text.
    if (std::exchange(m_iRemainSecs, remain) == remain) return;
    m_txtRemainTime->SetText(IntExtensions::FromSecondsToText(remain, s_timeFormatRemainSec));
}

}  // namespace Zentri
