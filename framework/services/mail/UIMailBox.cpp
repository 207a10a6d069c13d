/*
 * Fills a list item from a mail and then counts down to its expiry. Initialize stores the expiry
 * date before it calls SetExpireTime, which decides by that date whether there is a countdown.
 * m_iRemainSec carries the state between frames: the seconds last shown, or zero when nothing is
 * left to count, at which OnFrame stops refreshing.
 */
#include "framework/services/mail/UIMailBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/text/NumberExtensions.h"
#include "framework/services/ClickBinding.h"
#include "framework/services/time/TimeManager.h"

namespace Zentri {
namespace {

constexpr float SecondsPerHour = 3600;

}  // namespace

void UIMailBoxItem::Initialize(const IMailData* mail) {
    m_iMailID = mail ? mail->ID() : 0;
    m_dateExpire = mail ? mail->expireTime() : DateTime::MaxValue;
    // Stands for "nothing shown yet", so an item that is filled again writes its text and slider
    // even if the new mail has as many seconds left as the old one.
    m_iRemainSec = std::numeric_limits<int>::max();
    if (m_txtTitle) m_txtTitle->SetText(mail ? mail->title() : "");
    if (m_txtBody) m_txtBody->SetText(mail ? mail->body() : "");
    SetSendTime(mail ? mail->sendTime() : DateTime::MinValue);
    SetExpireTime(mail ? mail->expireHours() : 0);
    SetAttachment(mail ? mail->attachments() : Attachments());
}

void UIMailBoxItem::SetSendTime(DateTime newTime) {
    if (m_txtSendTime) m_txtSendTime->SetText(newTime.ToString());
}

// The hours only size the slider, 48 of them giving a range of 0 to 172800. The countdown itself
// runs to m_dateExpire.
void UIMailBoxItem::SetExpireTime(int hours) {
    const bool expires = m_dateExpire != DateTime::MaxValue;
    if (expires) {
        // The range comes first, since the slider holds its value within it.
        if (m_sliderExpireTime) m_sliderExpireTime->SetRange(0, static_cast<float>(hours) * SecondsPerHour);
        RefreshRemainTime();
    } else {
        // Keeps OnFrame from counting down for mail that does not expire.
        m_iRemainSec = 0;
    }
    if (m_objExpireTime) m_objExpireTime->SetActive(expires);
}

void UIMailBoxItem::Describe(Engine::Description& d) {
    d.Field("m_txtTitle", m_txtTitle);
    d.Field("m_txtBody", m_txtBody);
    d.Field("m_txtSendTime", m_txtSendTime);
    d.Field("m_txtExpireTime", m_txtExpireTime);
    d.Field("m_btnRecv", m_btnRecv);
    d.Field("m_sliderExpireTime", m_sliderExpireTime);
    d.Field("m_objExpireTime", m_objExpireTime);
    d.Handler("OnClickRecv", &UIMailBoxItem::OnClickRecv);
}

void UIMailBoxItem::OnStart() {
    BindClick(m_btnRecv, *this, "OnClickRecv", OtherListeners::Remove);
}

void UIMailBoxItem::OnFrame() {
    if (m_iRemainSec > 0) RefreshRemainTime();
}

void UIMailBoxItem::RefreshRemainTime() {
    const int remain = DoubleExtensions::RemainSecondsToInt((m_dateExpire - TimeManager::LocalNow()).TotalSeconds());
    // The exchange stores the new count and returns the old, so the widgets are written when the
    // second changes and not at every frame.
    if (std::exchange(m_iRemainSec, remain) != remain) {
        if (m_txtExpireTime) m_txtExpireTime->SetText(IntExtensions::RemainSecondsToString(remain));
        if (m_sliderExpireTime) m_sliderExpireTime->SetValue(static_cast<float>(remain));
    }
    if (remain <= 0) Owner().SetActive(false);
}

}  // namespace Zentri
