/*
 * On a click, joins a localized message with the store link, passes them to the device's share
 * sheet and logs the event. The fields are read at the click, so a later Initialize changes the
 * next share without binding the button again.
 */
#include "framework/services/sharing/UIButtonShare.h"

#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/interface/localization/StringLocalizer.h"
#include "framework/services/ClickBinding.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "platform/ShareSheet.h"

namespace Zentri {

void UIButtonShare::Initialize(std::string szText, std::string szSubject, std::string szTitle,
                               const std::string& szShareUrl) {
    m_szShareText = std::move(szText);
    m_szShareSubject = std::move(szSubject);
    m_szChooserTitle = std::move(szTitle);
    // One link fills all three fields; shareUrl() returns the Android one.
    m_szShareUrlAndroid = m_szShareUrlOneStore = m_szShareUrlIPhone = szShareUrl;
}

void UIButtonShare::OnClickShare() {
    // An empty id skips the lookup and the line break, so the body is the link alone. Otherwise a
    // text "Play" gives "Play", a line break and the link.
    const std::string lead = m_szShareText.empty() ? "" : StringLocalizer::GetLocalizedString(m_szShareText) + '\n';
    Engine::Device().shareSheet->Share({
        .body = lead + shareUrl(),
        .subject = StringLocalizer::GetLocalizedString(m_szShareSubject),
        .mimeType = "text/txt",
        .showChooser = true,
        .chooserTitle = StringLocalizer::GetLocalizedString(m_szChooserTitle),
    });
    // Logged once Share returns, whatever the player then does in the sheet.
    AnalyticsManager::Analytics::LogEvent(EventShareApp,
                                          {{ParameterShareType, m_szLogValue}, {ParameterButtonName, Owner().Name()}});
}

void UIButtonShare::Describe(Engine::Description& d) {
    d.Field("m_szShareUrlAndroid", m_szShareUrlAndroid);
    d.Field("m_szShareUrlOneStore", m_szShareUrlOneStore);
    d.Field("m_szShareUrlIPhone", m_szShareUrlIPhone);
    d.Field("m_szShareText", m_szShareText);
    d.Field("m_szShareSubject", m_szShareSubject);
    d.Field("m_szChooserTitle", m_szChooserTitle);
    d.Field("m_szLogValue", m_szLogValue);
    // The method is virtual, so this pointer reaches a derived class's override.
    d.Handler("OnClickShare", &UIButtonShare::OnClickShare);
}

void UIButtonShare::OnStart() {
    BindClick(Owner().GetComponent<Engine::Button>(), *this, "OnClickShare", OtherListeners::Remove);
}

}  // namespace Zentri
