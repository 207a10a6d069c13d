#pragma once

#include <string>

#include "framework/interface/popups/UIPopupGlobal.h"
#include "framework/services/mail/ServerHooks.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace Zentri {

// Takes a coupon's code. It closes on a reward, and explains a refusal. Each widget may be missing.
class UICouponBox : public UIPopupGlobal<UICouponBox> {
public:
    Engine::Handle<Engine::InputField> m_inputCoupon;
    Engine::Handle<Engine::Button> m_btnInput;
    Engine::Handle<Engine::Text> m_txtMessage;
    std::string m_szDefaultMsg;  // when empty, what the scene wrote into the message
    std::string m_szErrorCloud;
    std::string m_szErrorNotExist;
    std::string m_szErrorExpired;
    std::string m_szErrorRewarded;

    void Initialize(std::string newDefaultMsg, std::string newErrorCloud, std::string newErrorNotExist,
                    std::string newErrorExpired, std::string newErrorRewarded);

    using UIPopupGlobal::Open;
    void Open(EventEx::On<> onClose) override;
    void OnInputCoupon(const std::string& code) { CouponBox::RequestCouponReward(code); }
    void OnClickInput();

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCouponRewarded(const CouponData&) { Close(); }
    void OnCouponFailed(const std::string& id, CouponBox::ERROR error);
    void ShowMessage(const std::string& message);
};

}  // namespace Zentri
