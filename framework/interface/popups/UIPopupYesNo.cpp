/*
 * Asks a question and runs one of two callbacks. Both are kept aside while the popup is open, and
 * a button moves its own into the base's close callback just before closing, so the answer runs
 * after the pause is released.
 */
#include "framework/interface/popups/UIPopupYesNo.h"

namespace Zentri {

UIPopupYesNo* UIPopupYesNo::RequestOpen(std::string argTitle, std::string argMessage, EventEx::On<> argClickYes,
                                        const EventEx::On<>& argClickNo) {
    return RequestOpen(Info(std::move(argTitle), std::move(argMessage), std::move(argClickYes)), argClickNo);
}

UIPopupYesNo* UIPopupYesNo::Open(const Info& argInfo, EventEx::On<> onNo) {
    // Null clears the close callback, which keeps a plain Close from counting as a no.
    UIPopupGlobal::Open(argInfo, nullptr);
    m_Texts.InitUIHandle(argInfo.title(), argInfo.message());
    m_onYes = argInfo.onYes();
    m_onNo = std::move(onNo);
    return this;
}

void UIPopupYesNo::CloseWith(const EventEx::On<>& answer) {
    m_onClose.Set(answer);
    Close();
}

void UIPopupYesNo::Describe(Engine::Description& d) {
    UIPopupGlobal::Describe(d);
    m_Texts.Describe(d);
    d.Handler("OnClickYes", &UIPopupYesNo::OnClickYes);
    d.Handler("OnClickNo", &UIPopupYesNo::OnClickNo);
}

}  // namespace Zentri
