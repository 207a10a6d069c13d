/*
 * Draws a random game from the loaded list, loads its banner and reveals the button only when the
 * picture arrives. Initialize runs on each enable and keeps the drawn item in m_currentCrossItem,
 * from which the click later builds its store link.
 */
#include "framework/services/promotion/UIButtonOtherGame.h"

#include "engine/scene/Application.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/services/ClickBinding.h"

namespace Zentri {

void UIButtonOtherGame::Initialize() {
    m_objButton->SetActive(false);
    const std::vector<CrossPromotion::Item>& items = CrossPromotion::info();
    CrossPromotion* promotion = CrossPromotion::instance();
    // While a banner is still loading, its item must stay: drawing another would pair the coming
    // picture with a different game's link.
    if (RoutineRunnerExtension::IsRunning(m_coImage) || items.empty() || !promotion) return;

    m_currentCrossItem = items[Engine::Random::Cosmetic().Range(0, static_cast<int>(items.size()))];
    // There is one draw per call, so an item without a name or banner leaves the button hidden
    // until Initialize runs again.
    if (m_currentCrossItem.name.empty() || m_currentCrossItem.imageUrlBanner.empty()) return;
    BindClick(m_btnCrossLink, *this, "OnClickCrossLink", OtherListeners::Remove);
    RoutineRunnerExtension::SafeStartCo(*this, m_coImage,
                                        promotion->CoLoadImage(m_currentCrossItem, CrossPromotion::ImageKind::Banner,
                                                               {this, &UIButtonOtherGame::OnImageLoaded}, nullptr,
                                                               CrossPromotion::ShownSide(*m_imgCrossGame)));
}

void UIButtonOtherGame::OnClickCrossLink() {
    const std::string& packageId = Engine::Application::Setting("packageId");
    // The package id fills {2} of REFERRER_URL, so the link ends in utm_campaign%3D and this
    // game's id.
    CrossPromotion::FollowLink(m_currentCrossItem,
                               m_currentCrossItem.GetReferrerUrl(m_szCampaignSource, m_szCampaignMedium, packageId));
}

void UIButtonOtherGame::Describe(Engine::Description& d) {
    d.Required("m_objButton", m_objButton);
    d.Required("m_imgCrossGame", m_imgCrossGame);
    d.Field("m_btnCrossLink", m_btnCrossLink);
    d.Field("m_szCampaignSource", m_szCampaignSource);
    d.Field("m_szCampaignMedium", m_szCampaignMedium);
    d.Handler("OnClickCrossLink", &UIButtonOtherGame::OnClickCrossLink);
}

void UIButtonOtherGame::Validate() const {
    Engine::Require(m_objButton && !Owner().IsWithin(*m_objButton), "hiding m_objButton must not hide this component");
}

void UIButtonOtherGame::OnImageLoaded(CrossPromotion::ImageKind kind) {
    // The texture is set before the button appears, so the button never shows without its banner.
    CrossPromotion::instance()->ShowTexture(*m_imgCrossGame, kind);
    m_objButton->SetActive(true);
}

}  // namespace Zentri
