#include "game/battle/common/LocalizeText.h"

#include "engine/ui/Text.h"
#include "framework/services/cloud/CloudManager.h"
#include "game/battle/common/Util.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {

void LocalizeText::Describe(Engine::Description& d) {
    d.Field("Text_Korean", Text_Korean);
    d.Field("Text_English", Text_English);
}

// Not in OnStart: a window that closes while the data loads ends the routine, and must wait anew.
void LocalizeText::OnEnable() {
    if (!m_IsObserving) StartRoutine(CoObserveLanguage());
}

Engine::Routine LocalizeText::CoObserveLanguage() {
    co_await Engine::Until(Zentri::CloudManager::isDataLoaded);
    if (std::exchange(m_IsObserving, true)) co_return;
    AccountManager::instance()->CurrentLanguage_Observer().AddObserver({this, [this](const auto&) { Write(); }}, true);
}

void LocalizeText::Write() {
    Util::SetText_Language(Owner().GetComponent<Engine::Text>(), Text_Korean, Text_English);
}

}  // namespace Tessary
