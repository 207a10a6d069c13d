/*
 * Waits until the cloud data is loaded, then observes the account's language and passes it on to
 * the framework's localizer.
 */
#include "game/battle/common/LanguageLink.h"

#include "engine/scene/Application.h"
#include "framework/interface/localization/StringLocalizer.h"
#include "framework/services/cloud/CloudManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {
namespace {

void PassOn(const Zentri::ObEncInt& language) {
    using enum Zentri::StringLocalizer::LANGUAGE;
    // The account stores the engine's language number, not the localizer's. Every language but
    // Korean becomes English.
    const bool korean = language.Value() == static_cast<int>(Engine::SystemLanguage::Korean);
    Zentri::StringLocalizer::SetCurrentLanguage(korean ? KOREAN : ENGLISH);
}

}  // namespace

Engine::Routine LanguageLink::CoFollowAccount() {
    co_await Engine::Until(Zentri::CloudManager::isDataLoaded);
    AccountManager::instance()->CurrentLanguage_Observer().AddObserver({this, &PassOn}, true);
}

}  // namespace Tessary
