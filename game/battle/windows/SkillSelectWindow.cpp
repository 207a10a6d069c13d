/*
 * Lets the player spend a level-up or a free pick on a skill, or on one property of a skill. Both
 * windows hold the game when they open. A finished choice closes with true and releases it, while
 * a move between the two windows closes with false and keeps it held. A pick closes the window,
 * then applies the choice to BattleInfoManager, and last asks for the next offer, which may open a
 * window again.
 */
#include "game/battle/windows/SkillSelectWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {
namespace {

// After a card or the skip: the next level, when the energy covers that too, and then whatever has been waiting.
void OfferNextChoice(bool wasFree) {
    BattleInfoManager& run = *BattleInfoManager::instance();
    if (!wasFree) run.AskLevelUp(false);
    run.OfferWaitingChoice();
}

// The click handlers have fixed numbers, but the number of cards comes from the layout, hence the
// range check. The hierarchy check turns away unfilled cards, which are inactive, and cards under
// an object that is switched off.
template <class Card>
bool IsOnOffer(const std::vector<Card>& cards, int index) {
    return index >= 0 && index < std::ssize(cards) && cards[index].ButtonRoot->IsActiveInHierarchy();
}

}  // namespace

void LevelUpWindow::Open() {
    BaseWindow::Open();
    UIManager::instance()->HoldGame();
}

void LevelUpWindow::Close(bool finishSkillSelect) {
    Close();
    // Going from the cards to the properties calls HoldGame twice and ReleaseGame once, so a
    // single release has to end the hold.
    if (finishSkillSelect) UIManager::instance()->ReleaseGame();
}

void SkillSelectWindow::SkillLevelUpButton::Describe(Engine::Description& d) {
    d.Required("ButtonRoot", ButtonRoot);
    d.Required("Text", Text);
    d.Required("Level", Level);
    d.Required("Explanation", Explanation);
    d.Required("CanSelectPropertyObj", CanSelectPropertyObj);
    d.Required("Icon", Icon);
    d.Field("NewSkillObj", NewSkillObj);
}

void SkillSelectWindow::SkillLevelUpButton::SetSkill(const SkillBase* skill) {
    ButtonRoot->SetActive(skill != nullptr);
    // Count stands for no skill. The other fields keep their former values, which is harmless
    // because a hidden card fails IsOnOffer.
    Kind = skill ? skill->Kind : Skill_Kind::Count;
    if (!skill) return;

    const bool isNew = skill->Level == 0;
    IsGoToSelectProperty = skill->CanSelectProperty();
    Icon->SetSprite(skill->Icon);
    Text->SetText(skill->Name_Language());
    // A skill at level 2 shows Lv.3, the level this pick leads to. If the pick goes on to the
    // properties, it shows Lv.2, because the skill's own level is not what the player is choosing.
    Level->SetText(Zentri::Format("Lv.{0}", IsGoToSelectProperty ? skill->Level : skill->Level + 1));
    Explanation->SetText(isNew ? skill->Explanation_Language() : skill->Explanation_LevelUp_Language());
    Explanation->Owner().SetActive(!IsGoToSelectProperty);
    CanSelectPropertyObj->SetActive(IsGoToSelectProperty);
    // The one handle here that Describe does not require, so it may be unset.
    if (NewSkillObj) NewSkillObj->SetActive(isNew);
}

void SkillSelectWindow::Describe(Engine::Description& d) {
    LevelUpWindow::Describe(d);
    d.Required("LevelUpButtons", LevelUpButtons);
    d.Required("HeadingObj_LevelUp", HeadingObj_LevelUp);
    d.Required("HeadingObj_Free", HeadingObj_Free);
    d.Required("GetBackMessageTextObj", GetBackMessageTextObj);
    d.Handler("OnClickSkill_1", &SkillSelectWindow::OnClickSkill_1);
    d.Handler("OnClickSkill_2", &SkillSelectWindow::OnClickSkill_2);
    d.Handler("OnClickSkill_3", &SkillSelectWindow::OnClickSkill_3);
    d.Handler("OnClickSkill_4", &SkillSelectWindow::OnClickSkill_4);
    d.Handler("OnClickNoSelect", &SkillSelectWindow::OnClickNoSelect);
}

void SkillSelectWindow::Open(const std::vector<const SkillBase*>& listSkills, bool isFree) {
    Open();
    m_IsFree = isFree;
    HeadingObj_LevelUp->SetActive(!isFree);
    HeadingObj_Free->SetActive(isFree);
    GetBackMessageTextObj->SetActive(!isFree);
    // Cards beyond the list are hidden: 3 skills on 4 cards leave slot 3 with null. Skills beyond
    // the cards are not shown.
    for (std::size_t slot = 0; slot < LevelUpButtons.size(); ++slot) {
        LevelUpButtons[slot].SetSkill(slot < listSkills.size() ? listSkills[slot] : nullptr);
    }
}

void SkillSelectWindow::OnClickSkill(int index) {
    if (!IsOnOffer(LevelUpButtons, index)) return;
    const Skill_Kind kind = LevelUpButtons[index].Kind;
    if (LevelUpButtons[index].IsGoToSelectProperty) {
        GoToProperties(kind);
        return;
    }
    // Copied, like the kind, so that a new offer made during the calls below cannot change what
    // this pick was.
    const bool isFree = m_IsFree;
    // Closing has to come before the next offer is asked for, or it would shut the window that
    // offer has just opened.
    Close(true);
    BattleInfoManager::instance()->SkillLevelUp(kind, isFree);
    OfferNextChoice(isFree);
}

void SkillSelectWindow::GoToProperties(Skill_Kind kind) {
    const std::vector<const SkillProperty*> properties = BattleInfoManager::instance()->GetCanLevelUpProperties(kind);
    // With no property to raise, the cards stay open, so the player can still pick another instead
    // of facing an empty window.
    if (properties.empty()) return;
    Close(false);
    UIManager::instance()->SkillPropertySelectWindow()->Open(kind, properties, m_IsFree);
}

// A free pick cannot be skipped, since the run starts only when the last one is taken.
void SkillSelectWindow::OnClickNoSelect() {
    if (!IsOpen() || m_IsFree) return;
    Close(true);
    BattleInfoManager::instance()->NoLevelUp();
    OfferNextChoice(false);
}

void SkillPropertySelectWindow::SkillPropertyLevelUpButton::Describe(Engine::Description& d) {
    d.Required("ButtonRoot", ButtonRoot);
    d.Required("PropertyName", PropertyName);
    d.Required("Level", Level);
    d.Required("Explanation", Explanation);
    d.Required("Icon", Icon);
}

void SkillPropertySelectWindow::SkillPropertyLevelUpButton::SetProperty(const SkillProperty* property) {
    ButtonRoot->SetActive(property != nullptr);
    if (!property) return;
    PropertyID = property->ID;
    PropertyName->SetText(property->Name_Language());
    // The level the pick leads to: a property at 0 shows LV.1.
    Level->SetText(Zentri::Format("LV.{0}", property->Level + 1));
    Explanation->SetText(property->Explanation_Language());
    Icon->SetSprite(property->Icon);
}

void SkillPropertySelectWindow::Describe(Engine::Description& d) {
    LevelUpWindow::Describe(d);
    d.Required("SkillName", SkillName);
    d.Required("SkillIcon", SkillIcon);
    d.Required("LevelUpButtons", LevelUpButtons);
    d.Handler("OnClickProperty_1", &SkillPropertySelectWindow::OnClickProperty_1);
    d.Handler("OnClickProperty_2", &SkillPropertySelectWindow::OnClickProperty_2);
    d.Handler("OnClickProperty_3", &SkillPropertySelectWindow::OnClickProperty_3);
    d.Handler("OnClickProperty_4", &SkillPropertySelectWindow::OnClickProperty_4);
    d.Handler("OnClickClose", &SkillPropertySelectWindow::OnClickClose);
}

void SkillPropertySelectWindow::Open(Skill_Kind skillKind, const std::vector<const SkillProperty*>& properties,
                                     bool isFree) {
    Open();
    Kind = skillKind;
    m_IsFree = isFree;
    // If the skill is not found, the heading keeps its former name and icon, but the properties
    // are still offered.
    if (const SkillBase* skill = BattleInfoManager::instance()->GetSkill(skillKind)) {
        SkillName->SetText(skill->Name_Language());
        SkillIcon->SetSprite(skill->Icon);
    }
    for (std::size_t slot = 0; slot < LevelUpButtons.size(); ++slot) {
        LevelUpButtons[slot].SetProperty(slot < properties.size() ? properties[slot] : nullptr);
    }
}

// Unlike a card, a property does not ask for the next level; the next gain of energy does.
void SkillPropertySelectWindow::OnClickProperty(int index) {
    if (!IsOnOffer(LevelUpButtons, index)) return;
    Close(true);
    BattleInfoManager& run = *BattleInfoManager::instance();
    // Kind, the ID and m_IsFree still describe this offer after closing. OfferWaitingChoice comes
    // last because a new offer may overwrite them.
    run.SkillPropertyLevelUp(Kind, LevelUpButtons[index].PropertyID, m_IsFree);
    run.OfferWaitingChoice();
}

void SkillPropertySelectWindow::OnClickClose() {
    if (!IsOpen()) return;
    Close(false);
    // The plain Open leaves the cards and m_IsFree as the last offer set them, so the player
    // returns to the same choice, free or not.
    UIManager::instance()->SkillSelectWindow()->Open();
}

}  // namespace Tessary
