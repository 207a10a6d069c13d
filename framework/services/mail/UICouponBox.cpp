/*
 * Sends a typed coupon code to CouponBox and shows what comes of it. The code arrives by the enter
 * key in the input field or by the button, and both ways end in OnInputCoupon. The answer comes
 * back through the events of CouponBox: a reward closes the popup, and a failure selects one of
 * the messages. OnStart subscribes to these events and OnDestroy takes the same two subscriptions
 * back.
 */
#include "framework/services/mail/UICouponBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/interface/widgets/WidgetExtensions.h"
#include "framework/services/ClickBinding.h"

namespace Zentri {

// Only stores the texts. What is on screen stays until the next ShowMessage.
void UICouponBox::Initialize(std::string newDefaultMsg, std::string newErrorCloud, std::string newErrorNotExist,
                             std::string newErrorExpired, std::string newErrorRewarded) {
    m_szDefaultMsg = std::move(newDefaultMsg);
    m_szErrorCloud = std::move(newErrorCloud);
    m_szErrorNotExist = std::move(newErrorNotExist);
    m_szErrorExpired = std::move(newErrorExpired);
    m_szErrorRewarded = std::move(newErrorRewarded);
}

void UICouponBox::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    // Puts the default back, so that an error from an earlier opening does not linger.
    ShowMessage(m_szDefaultMsg);
}

void UICouponBox::OnClickInput() {
    // Without an input field, the request still goes out with an empty code.
    OnInputCoupon(m_inputCoupon ? m_inputCoupon->GetText() : "");
}

void UICouponBox::Describe(Engine::Description& d) {
    UIPopupGlobal::Describe(d);
    d.Field("m_inputCoupon", m_inputCoupon);
    d.Field("m_btnInput", m_btnInput);
    d.Field("m_txtMessage", m_txtMessage);
    d.Field("m_szDefaultMsg", m_szDefaultMsg);
    d.Field("m_szErrorCloud", m_szErrorCloud);
    d.Field("m_szErrorNotExist", m_szErrorNotExist);
    d.Field("m_szErrorExpired", m_szErrorExpired);
    d.Field("m_szErrorRewarded", m_szErrorRewarded);
    d.Handler("OnClickInput", &UICouponBox::OnClickInput);
}

void UICouponBox::OnStart() {
    InputFieldEx::AddListnerOnEnter(m_inputCoupon, EventEx::On<std::string>(this, &UICouponBox::OnInputCoupon), true);
    // The name is the one under which Describe registers the handler, so the two must change
    // together.
    BindClick(m_btnInput, *this, "OnClickInput", OtherListeners::Remove);
    CouponBox::onCouponRewarded.Add({this, &UICouponBox::OnCouponRewarded});
    CouponBox::onCouponFailed.Add({this, &UICouponBox::OnCouponFailed});
    // A default set beforehand wins over the scene's text.
    if (m_szDefaultMsg.empty() && m_txtMessage) m_szDefaultMsg = m_txtMessage->GetText();
}

void UICouponBox::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    // The events are static and outlive the popup, so a subscription left behind would still point
    // at this object.
    CouponBox::onCouponRewarded.Delete({this, &UICouponBox::OnCouponRewarded});
    CouponBox::onCouponFailed.Delete({this, &UICouponBox::OnCouponFailed});
}

void UICouponBox::OnCouponFailed(const std::string&, CouponBox::ERROR error) {
    switch (error) {
        case CouponBox::ERROR::NOT_INITIALIZED: return ShowMessage(m_szErrorCloud);
        case CouponBox::ERROR::NOT_EXIST: return ShowMessage(m_szErrorNotExist);
        case CouponBox::ERROR::EXPIRED: return ShowMessage(m_szErrorExpired);
        case CouponBox::ERROR::REWARDED: return ShowMessage(m_szErrorRewarded);
    }
    // Reached only by a value outside the enum, since each case above returns.
    ShowMessage(m_szDefaultMsg);
}

void UICouponBox::ShowMessage(const std::string& message) {
    if (m_txtMessage) m_txtMessage->SetText(message);
}

}  // namespace Zentri
