/*
 * Keeps popups under names, so that a later request shows the existing one again instead of making
 * another. Closing deactivates the object and empties its widgets but leaves the name registered,
 * which makes the reuse possible. UIPopupSingle adds one button, whose click closes the popup and
 * then runs the caller's callback.
 */
#include "framework/interface/focus/UIPopup.h"

namespace Zentri {

bool UIPopup::IsPopupOpened(const std::string& popupName) {
    const UIPopup* popup = Named(popupName);
    return popup && popup->isOpened();
}

void UIPopup::ClosePopup(const std::string& popupName) {
    if (UIPopup* popup = Named(popupName)) popup->ClosePopup();
}

void UIPopup::ClosePopup() {
    Owner().SetActive(false);
    // Clear is virtual, so a UIPopupSingle also drops its button's listeners here and starts its
    // next use without the old callback.
    Clear();
}

void UIPopup::Describe(Engine::Description& d) {
    UIWindowComponent::Describe(d);
    d.Field("m_uiPopup", m_uiPopup);
    d.Handler("ClosePopup", static_cast<void (UIPopup::*)()>(&UIPopup::ClosePopup));
}

// After a ClearPopup the name may belong to a newer popup.
void UIPopup::OnDestroy() {
    UIWindowComponent::OnDestroy();
    if (Named(m_szPopupName) == this) s_dicPopUp.erase(m_szPopupName);
}

UIPopup* UIPopup::Named(const std::string& popupName) {
    const auto found = s_dicPopUp.find(popupName);
    return found == s_dicPopUp.end() ? nullptr : found->second.Get();
}

void UIPopup::Register(const std::string& popupName) {
    m_szPopupName = popupName;
    s_dicPopUp[popupName] = this;
}

void UIPopup::ShowUnder(Engine::SceneObject* parent) {
    // The parent comes first because the order counts among its children, and activation last
    // because the window takes the focus when it is enabled in front of its siblings.
    Owner().SetParent(parent);
    UIFocusWindow::MoveToFront(Owner());
    Owner().SetActive(true);
}

UIPopupSingle* UIPopupSingle::CreatePopup(const Engine::SceneObject& original, Engine::SceneObject* parent,
                                          const std::string& popupName, const std::string& title,
                                          const std::string& message, const std::string& btnOkText,
                                          const EventEx::On<>& onClickOk) {
    UIPopupSingle* popup = InitPopup<UIPopupSingle>(original, popupName, parent);
    if (popup) popup->InitPopupSingle(title, message, btnOkText, onClickOk);
    return popup;
}

void UIPopupSingle::InitPopupSingle(const std::string& szTitle, const std::string& szMessage,
                                    const std::string& szButton, const EventEx::On<>& callback) {
    m_uiPopup.InitUIHandle(szTitle, szMessage);
    // The lambda copies the callback, since the reference may not outlive this call.
    m_uiButton.InitUIHandle(szButton, EventEx::On<>(this, [this, callback] { OnClickOK(callback); }));
}

void UIPopupSingle::OnClickOK(const EventEx::On<>& onClickOk) {
    ClosePopup();
    onClickOk();
}

void UIPopupSingle::Clear() {
    UIPopup::Clear();
    m_uiButton.ClearUIHandle();
}

void UIPopupSingle::Describe(Engine::Description& d) {
    UIPopup::Describe(d);
    d.Field("m_uiButton", m_uiButton);
}

}  // namespace Zentri
