/*
 * Fills two popups that present a class: one offers a trial run, the other sells a level of the
 * class. Both set m_Kind on opening, and Row looks the class up from it afresh at each use, so
 * m_Kind has to be set before anything is presented. The trial popup also remembers the stage and
 * the class selected before, and each of its answers selects a class and enters the game. The sale
 * checks the price, raises the level and shows the class in the lobby.
 */
#include "game/meta/lobby/TrialPopups.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/Constants.h"
#include "game/battle/common/Util.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/LobbyWindow.h"
#include "game/meta/lobby/PriceTag.h"

namespace Tessary {
namespace {

constexpr float NoButtonDelay = 1;
constexpr float NoButtonGrowth = 0.2f;

// GetExplanation reads one row further for a class that is not learned, which would promise a level too much.
std::string TrialExplanation(const ClassManager::User_Class& row) {
    // The trial level is capped at the class's own maximum. With a trial level of 5 and a maximum
    // of 3, a learned class passes 3 and one not learned passes 2, and both describe level 3.
    const int level = std::min(Constants::ExperienceAI_Level, row.Level_Max);
    return row.GetExplanation(row.IsLearn() ? level : level - 1);
}

}  // namespace

void ClassOfferPopup::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("Name", Name);
    d.Required("Level", Level);
    d.Required("Explanation", Explanation);
    d.Required("Icon", Icon);
}

void ClassOfferPopup::Present(const ClassManager::User_Class& row, int level, std::string explanation) {
    Name->SetText(row.Name);
    Level->SetText(Zentri::Format("Lv.{0}", level));
    Explanation->SetText(std::move(explanation));
    Icon->SetSprite(row.Icon);
}

void Popup_ExperienceAI::Describe(Engine::Description& d) {
    ClassOfferPopup::Describe(d);
    d.Required("OKRVButtonObj", OKRVButtonObj);
    d.Required("OKFreeButtonObj", OKFreeButtonObj);
    d.Required("NoButtonObj", NoButtonObj);
    d.Handler("OnClickOK", &Popup_ExperienceAI::OnClickOK);
    d.Handler("OnClickNo", &Popup_ExperienceAI::OnClickNo);
    d.Handler("OnClickClose", &Popup_ExperienceAI::OnClickClose);
}

void Popup_ExperienceAI::Open(Kind_Class kindClass, int stageID, Kind_Class oriKindClass, bool isFree) {
    BaseWindow::Open();
    m_Kind = kindClass;
    m_iStageID = stageID;
    m_OriKind = oriKindClass;
    m_isFree = isFree;
    OKRVButtonObj->SetActive(!isFree);
    OKFreeButtonObj->SetActive(isFree);
    // The routine reads m_Kind and m_isFree, so it starts after they are set.
    StartRoutine(CoOpen());
}

Engine::Routine Popup_ExperienceAI::CoOpen() {
    if (Row()) Present(*Row(), Constants::ExperienceAI_Level, TrialExplanation(*Row()));
    NoButtonObj->SetActive(false);
    // A free trial leaves the no button hidden for the whole showing. Otherwise the button grows
    // in after a second.
    if (m_isFree) co_return;
    co_await Engine::Seconds(NoButtonDelay);
    Util::ShowObj(*NoButtonObj, NoButtonGrowth, 1);
}

void Popup_ExperienceAI::OnClickOK() {
    Close();
    AccountManager::SetSelectedClassKind(m_Kind);
    // The former class travels along with the trial run, whereas OnClickNo passes Count because
    // its run already uses that class.
    PlayManager::instance()->EnterGame(m_iStageID, true, m_OriKind);
    AccountManager::SetFreeExperienceAI(false);
}

void Popup_ExperienceAI::OnClickNo() {
    Close();
    AccountManager::SetSelectedClassKind(m_OriKind);
    PlayManager::instance()->EnterGame(m_iStageID, false, Kind_Class::Count);
}

void Popup_OpenAI::Describe(Engine::Description& d) {
    ClassOfferPopup::Describe(d);
    d.Required("Price", Price);
    d.Required("BuyTag", BuyTag);
    d.Handler("OnClickOK", &Popup_OpenAI::OnClickOK);
    d.Handler("OnClickNo", &Popup_OpenAI::OnClickNo);
}

void Popup_OpenAI::Open(Kind_Class kind) {
    BaseWindow::Open();
    m_Kind = kind;
    const ClassManager::User_Class* row = Row();
    // The window is open by now, but its texts and price stay as they were.
    if (!row) return;
    Present(*row, 1, row->CurrentExplanation());
    Price->SetText(Zentri::Format("{0}", row->CurrentPrice()));
    BuyTag->SetPrice(row->CurrentPrice());
}

void Popup_OpenAI::OnClickOK() {
    ClassManager::User_Class* row = Row();
    // A mastered class has no level left to sell. It is ruled out before Approve, which would
    // otherwise sound a purchase.
    if (!row || row->IsMaster() || !PriceTag::Approve(row->CurrentPrice())) return;
    row->LevelUp();
    Close();
    UIManager::instance()->LobbyWindow()->ShowClass(m_Kind);
}

}  // namespace Tessary
