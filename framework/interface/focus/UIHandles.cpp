/*
 * Fills and empties the title, message and button that a popup embeds, passing text ids on to
 * TextEx, which looks them up.
 */
#include "framework/interface/focus/UIHandles.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/interface/localization/UILocalizedText.h"
#include "framework/interface/widgets/WidgetExtensions.h"

namespace Zentri {

void UIHandlePopup::Describe(Engine::Description& d) {
    d.Field("m_txtTitle", m_txtTitle);
    d.Field("m_txtMessage", m_txtMessage);
}

void UIHandlePopup::InitUIHandle(const std::string& szTitle, const std::string& szMessage) const {
    TextEx::SetLocalizedText(m_txtTitle, szTitle);
    TextEx::SetLocalizedText(m_txtMessage, szMessage);
}

void UIHandlePopup::ClearUIHandle() const {
    TextEx::ClearText(m_txtTitle);
    TextEx::ClearText(m_txtMessage);
}

void UIHandleButton::Describe(Engine::Description& d) {
    d.Field("m_txtButton", m_txtButton);
    d.Field("m_btnOK", m_btnOK);
}

void UIHandleButton::InitUIHandle(const std::string& szButton, std::function<void()> callback) const {
    TextEx::SetLocalizedText(m_txtButton, szButton);
    // Filling the group twice without ClearUIHandle in between leaves both callbacks on the
    // button.
    ButtonEx::AddListnerOnClick(m_btnOK, std::move(callback), false);
}

void UIHandleButton::ClearUIHandle() const {
    TextEx::ClearText(m_txtButton);
    // TextEx skips a missing text itself, but the button is dereferenced here and needs its own
    // test.
    if (m_btnOK) m_btnOK->OnClick.RemoveAll();
}

}  // namespace Zentri
