/*
 * Shows the size of the gift on opening and, on OK, closes, marks the gift as received, credits
 * the points and passes the player on to the research window.
 */
#include "game/meta/lobby/Popup_WelcomeGift.h"

#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/sound/SoundManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/ResearchWindow.h"

namespace Tessary {

void Popup_WelcomeGift::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Field("WelcomeGiftPoint", WelcomeGiftPoint);
    d.Required("Point", Point);
    d.Handler("OnClickOK", &Popup_WelcomeGift::OnClickOK);
}

void Popup_WelcomeGift::Open() {
    BaseWindow::Open();
    Point->SetText(Zentri::Format("x {0}", WelcomeGiftPoint));
}

void Popup_WelcomeGift::OnClickOK() {
    Close();
    AccountManager& account = *AccountManager::instance();
    account.SetReceiveWelcomeGift(true);
    account.AddPoint(WelcomeGiftPoint);
    SoundManager::instance()->PlayInterface(SoundId::Reward);

    // The tutorial follows just for a free-skill row still at level 0 or below. Without such a
    // row, or once it has a level, the click ends here.
    const auto* freeSkill = ResearchManager::instance()->GetResearchInfo(ResearchManager::ResearchKind::FreeSkill);
    if (freeSkill && freeSkill->Level() <= 0) UIManager::instance()->ResearchWindow()->Open_FreeSkill();
}

}  // namespace Tessary
