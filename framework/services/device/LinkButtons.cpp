/*
 * Gives buttons a click that opens a configured link, a social page or a leaderboard. Each
 * component describes its handler by name and binds that same name to its button in OnStart. The
 * leaderboard button needs a signed-in player: if there is none, it keeps the board's id in
 * s_reqPlatformID, subscribes to the cloud manager's sign-in event and starts a sign-in, whose
 * success opens the board.
 */
#include "framework/services/device/LinkButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/core/DebugEmpty.h"
#include "framework/services/ClickBinding.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/cloud/Leaderboards.h"
#include "framework/services/device/LinkPolicy.h"
#include "platform/CloudSave.h"

namespace Zentri {
namespace {

std::string SocialSetting(const std::string& prefix, UIButtonSocial::TYPE type) {
    const std::string network(Engine::EnumName(type));
    // A value with no name yields no link, rather than a lookup of the bare prefix.
    return network.empty() ? "" : Engine::Application::Setting(prefix + network);
}

}  // namespace

void UIButtonLink::OnClickLink() {
    OpenLink(urlCurrentPlatform());
}

void UIButtonLink::Describe(Engine::Description& d) {
    d.Field("urlLinkGlobal", urlLinkGlobal);
    d.Field("urlLinkAndroid", urlLinkAndroid);
    d.Field("urlLinkOneStore", urlLinkOneStore);
    d.Field("urlLinkIOS", urlLinkIOS);
    d.Handler("OnClickLink", &UIButtonLink::OnClickLink);
}

void UIButtonLink::OnStart() {
    BindClick(Owner().GetComponent<Engine::Button>(), *this, "OnClickLink", OtherListeners::Keep);
}

std::string UIButtonSocial::APP_URL(TYPE type) {
    return SocialSetting("socialAppUrl.", type);
}

std::string UIButtonSocial::WEB_URL(TYPE type) {
    return SocialSetting("socialWebUrl.", type);
}

void UIButtonSocial::OnClick() {
    // The button's own page wins; otherwise the network's setting is used. The same page completes
    // both links.
    const std::string page = m_szPageID.empty() ? SocialSetting("socialPage.", m_eType) : m_szPageID;
    OpenLink(APP_URL(m_eType) + page, WEB_URL(m_eType) + page);
}

// No game time passes inside a call, so nothing tells whether the application took the first link.
void UIButtonSocial::OpenLink(const std::string& szAppLink, const std::string& szWebLink) {
    // Qualified, because the member of the same name hides the free function.
    Zentri::OpenLink(szAppLink);
    Zentri::OpenLink(szWebLink);
}

void UIButtonSocial::Describe(Engine::Description& d) {
    d.Field("m_eType", m_eType);
    d.Field("m_szPageID", m_szPageID);
    d.Field("m_button", m_button);
    d.Handler("OnClick", &UIButtonSocial::OnClick);
}

void UIButtonSocial::OnStart() {
    if (!m_button) m_button = Owner().GetComponent<Engine::Button>();
    BindClick(m_button, *this, "OnClick", OtherListeners::Keep);
}

void UIButtonLeaderboard::SubscribeEvent(const std::string& szPlatformID) {
    // Static, so there is one pending id and a later click replaces it.
    s_reqPlatformID = szPlatformID;
    CloudManager::onSignedInChanged.Add(&OnSignedInChanged);
}

void UIButtonLeaderboard::OnSignedInChanged(bool isSignedIn) {
    // Removed whatever the answer, so that a later sign-in does not open a board unasked.
    CloudManager::onSignedInChanged.Delete(&OnSignedInChanged);
    if (isSignedIn) Engine::Device().cloudSave->ShowLeaderboard(s_reqPlatformID);
}

void UIButtonLeaderboard::OnButtonClicked() {
    Platform::CloudSave& service = *Engine::Device().cloudSave;
    const std::string id = Leaderboards::GetPlatformID(m_internalID);
    if (service.IsSignedIn()) return service.ShowLeaderboard(id);
    // Subscribed before the sign-in starts, so that its answer finds the listener.
    SubscribeEvent(id);
    service.SignIn();
}

void UIButtonLeaderboard::Describe(Engine::Description& d) {
    d.Field("m_button", m_button);
    d.Field("m_internalID", m_internalID);
    d.Handler("OnButtonClicked", &UIButtonLeaderboard::OnButtonClicked);
}

void UIButtonLeaderboard::OnCreate() {
    if (!m_button) m_button = Owner().GetComponent<Engine::Button>();
    if (!m_button) DebugEmpty::LogError("UIButtonLeaderboard must sit on a button");
}

void UIButtonLeaderboard::OnStart() {
    BindClick(m_button, *this, "OnButtonClicked", OtherListeners::Keep);
}

void UIButtonLeaderboard::OnDestroy() {
    // A sign-in that completes after the button is gone then opens no board.
    CloudManager::onSignedInChanged.Delete(&OnSignedInChanged);
}

}  // namespace Zentri
