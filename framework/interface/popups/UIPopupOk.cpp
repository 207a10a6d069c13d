/*
 * Packs a title and a message into a record and sends it through the global request; a popup that
 * answers opens first and then sets its texts from the record.
 */
#include "framework/interface/popups/UIPopupOk.h"

namespace Zentri {

UIPopupOk* UIPopupOk::RequestOpen(std::string argTitle, std::string argMessage, const EventEx::On<>& argClickClose) {
    return RequestOpen(Info(std::move(argTitle), std::move(argMessage)), argClickClose);
}

UIPopupOk* UIPopupOk::Open(const Info& argInfo, EventEx::On<> onClose) {
    UIPopupGlobal::Open(argInfo, std::move(onClose));
    m_Texts.InitUIHandle(argInfo.title(), argInfo.message());
    return this;
}

void UIPopupOk::Describe(Engine::Description& d) {
    UIPopupGlobal::Describe(d);
    m_Texts.Describe(d);
}

}  // namespace Zentri
