/*
 * Shows a title, a message and either one or two buttons, and runs the stored callback on OK; the
 * other handlers only close. Each SetInfo replaces the previous texts and callback, so there is
 * one question at a time.
 */
#include "game/battle/windows/Popup_Message.h"

#include "engine/ui/Text.h"

namespace Tessary {

void Popup_Message::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("Title", Title);
    d.Required("Message", Message);
    d.Required("m_goButtonCancel", m_goButtonCancel);
    d.Handler("OnClickOK", &Popup_Message::OnClickOK);
    d.Handler("OnClickNO", &Popup_Message::OnClickNO);
    d.Handler("OnClickClose", &Popup_Message::OnClickClose);
}

void Popup_Message::Open(const std::string& title, const std::string& text, Type type, UIManager::cbUI callbackOk) {
    Open();
    SetInfo(title, text, type, std::move(callbackOk));
}

void Popup_Message::SetInfo(const std::string& title, const std::string& text, Type type, UIManager::cbUI callbackOk) {
    Title->SetText(title);
    Title->Owner().SetActive(!title.empty());
    Message->SetText(text);
    m_cbOnOk = std::move(callbackOk);
    if (type == Type::OK || type == Type::YES_OR_NO) m_goButtonCancel->SetActive(type == Type::YES_OR_NO);
}

void Popup_Message::OnClickOK() {
    // A second press finds the window closed and cannot run the callback twice.
    if (!IsOpen()) return;
    Close();
    m_cbOnOk();
}

}  // namespace Tessary
