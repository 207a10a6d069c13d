/*
 * Keeps the numbers of a run and drives the choices that raise skills. Energy from ObtainMP leads
 * to AskLevelUp, which draws cards and opens the window; a pick raises the skill and then
 * PayForPick settles it, with energy or with one of the free picks. InitGame sets the starting
 * values, while Clear resets the kills and the waiting flag. Skill levels reach the living player
 * through ApplySkillToPlayer and OnSkillLevelUp.
 */
#include "game/battle/flow/BattleInfoManager.h"

#include "game/battle/actors/Player.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/CoolRoot.h"
#include "game/battle/hud/Timer.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/progress/ArtifactManager.h"
#include "game/meta/progress/ClassManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {
namespace {

using Kind_Class = ClassManager::Kind_Class;

constexpr int MaxRunExperience = 20;

Engine::Handle<Player> CurrentPlayer() {
    return PlayManager::instance()->CurrentPlayer();
}

Player* LivingPlayer() {
    Player* player = CurrentPlayer();
    return player && !player->IsDead() ? player : nullptr;
}

// Adds one pick per true condition to the research bonus: a selected Rookie at level 6 who is not
// yet master gets 1 + 1 + 0, plus research. Mastery is asked of the class itself, not through
// LevelIfSelected.
int CountFreePicks() {
    const ClassManager::User_Class& rookie = *ClassManager::instance()->GetClass(Kind_Class::Rookie);
    const int selectedLevel = ClassManager::instance()->LevelIfSelected(Kind_Class::Rookie);
    return (selectedLevel >= 2) + (selectedLevel >= 6) + rookie.IsMaster() +
           ResearchManager::instance()->GetFreeSkillCount();
}

}  // namespace

BattleInfoManager::BattleInfoManager() {
    m_InitialLevels.fill(1);
    // Each record's kind equals its index, which GetSkill relies on.
    for (int kind = 0; kind < SkillCount; ++kind) m_Skills[kind].Kind = static_cast<Skill_Kind>(kind);
}

void BattleInfoManager::Describe(Engine::Description& d) {
    d.Field("BaseTimeScale", BaseTimeScale);
    d.Field("HP_MAX_INITIALIZE", HP_MAX_INITIALIZE);
    d.Field("MP_INITIALIZE", MP_INITIALIZE);
    d.Field("Sight_INITIALIZE", Sight_INITIALIZE);
    d.Field("Level_INITIALIZE", Level_INITIALIZE);

    // Static, so that the built names stay alive after this call returns.
    static std::array<std::string, SkillCount> levelNames;
    for (int kind = 0; kind < SkillCount; ++kind) {
        const std::string_view name = Engine::EnumName(static_cast<Skill_Kind>(kind));
        levelNames[kind] = std::string(name) + "_Level_INITIALIZE";
        d.Field(levelNames[kind], m_InitialLevels[kind]);
        d.Field(name, m_Skills[kind]);
    }
}

void BattleInfoManager::OnCreate() {
    SceneSingleton::OnCreate();
    InitializeValues();
    PlayManager::ClearInLobby(*this);
}

void BattleInfoManager::InitializeValues() {
    HP_Max.SetValue(HP_MAX_INITIALIZE);
    MP.SetValue(MP_INITIALIZE);
    m_SightRange = Sight_INITIALIZE;
    m_StartLevel = Level_INITIALIZE;
}

// Gives full health, no energy and the starting levels. It does not touch the kill count or the
// waiting flag; those are left to Clear.
void BattleInfoManager::InitGame() {
    HP.SetValue(HP_Max);
    MP.SetValue(0);
    Level.SetValue(m_StartLevel);
    for (SkillBase& skill : m_Skills) skill.SetLevel(InitialLevel(skill.Kind));
    // A second loop, so that every skill has its level before any properties are set up.
    for (SkillBase& skill : m_Skills) skill.InitPropertiesLevel();
    // Comes last, because the loops above would overwrite any skill level it sets.
    ClassManager::instance()->InitSkillLevel();
}

void BattleInfoManager::Clear() {
    MP.SetValue(0);
    m_KillCount = 0;
    m_IsLevelUpWaiting = false;
}

SkillBase* BattleInfoManager::GetSkill(Skill_Kind kind) {
    // A negative kind turns into a huge index here, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(kind);
    return index < m_Skills.size() ? &m_Skills[index] : nullptr;
}

std::vector<const SkillProperty*> BattleInfoManager::GetCanLevelUpProperties(Skill_Kind kind) {
    const SkillBase* skill = GetSkill(kind);
    return skill ? skill->GetCanLevelUpProperties() : std::vector<const SkillProperty*>();
}

// The damage passive goes first, since the companions multiply by it as they are applied.
void BattleInfoManager::ApplySkillToPlayer(bool applyToHP) {
    Player* player = LivingPlayer();
    if (!player) return;
    player->ApplySkill(*GetSkill(Skill_Kind::EnhanceIntelligence));
    for (const SkillBase& skill : m_Skills) {
        if (skill.Kind != Skill_Kind::EnhanceIntelligence) player->ApplySkill(skill);
    }
    // Comes after the skills, because it reads the player's passive health rate, which they may
    // have changed.
    UpdateMaxHP(applyToHP);
}

void BattleInfoManager::OnSkillLevelUp(const SkillBase& skill) {
    Player* player = LivingPlayer();
    if (!player) return;
    UIManager::instance()->CoolRoot()->RegisterSkill(skill);
    player->OnSkillLevelUp(skill);
}

void BattleInfoManager::FreeSkillProcess() {
    m_iFreeSkillSelectCount = CountFreePicks();
    FreeSkillSelect();
}

// Opens the next free pick, or reports the end. With two picks, the window opens, PayForPick comes
// back here with 1 and opens it again, then with 0 fires the event. A refused window also fires
// it, so listeners are not left waiting.
void BattleInfoManager::FreeSkillSelect() {
    if (m_iFreeSkillSelectCount <= 0 || !AskLevelUp(true)) onEndFreeSkillSelect.Call();
}

// True only if a window was opened. Energy is merely checked here and is taken once a pick has
// succeeded.
bool BattleInfoManager::AskLevelUp(bool isFree) {
    if (!StageManager::instance()->IsRunAlive() || (!isFree && MP < NeedMP())) return false;
    UIManager& ui = *UIManager::instance();
    // Must precede the return below: an open artifact offer blocks this choice, and the flag makes
    // OfferWaitingChoice ask again later. That later ask is a paid one and checks the energy anew.
    if (ui.IsArtifactOfferOpen()) m_IsLevelUpWaiting = true;
    if (ui.IsChoiceOpen()) return false;

    const bool isScholar = ClassManager::instance()->LevelIfSelected(Kind_Class::Scholar) > 0;
    // The bool counts as one extra card, so a selected Scholar sees up to four instead of three.
    const std::vector<const SkillBase*> cards = GetCanLevelUpRandomSkills(Enable_SelectSkillCount + isScholar);
    if (cards.empty()) return false;
    ui.SkillSelectWindow()->Open(cards, isFree);
    return true;
}

void BattleInfoManager::OfferWaitingChoice() {
    if (UIManager::instance()->IsChoiceOpen() || ArtifactManager::instance()->OfferWaitingArtifact()) return;
    // An artifact that opens first leaves the flag set for the next answer. The flag is cleared
    // before asking, so one waiting level-up leads to one attempt.
    if (std::exchange(m_IsLevelUpWaiting, false)) AskLevelUp(false);
}

// Once the player has a skill besides the base projectile, the first card is one that the player already has.
std::vector<const SkillBase*> BattleInfoManager::GetCanLevelUpRandomSkills(int count) const {
    const bool anyUnlearned = std::ranges::any_of(m_Skills, [](const SkillBase& skill) { return skill.Level == 0; });
    std::vector<const SkillBase*> cards;
    for (int slot = 0; slot < count; ++slot) {
        const bool learnedOnly = slot == 0 && anyUnlearned && !IsNoLearnSkill();
        // The pool is built anew for each slot without the cards already drawn, so no skill
        // appears twice. A slot with an empty pool adds nothing, and the result may be shorter
        // than count or empty.
        std::vector<const SkillBase*> pool;
        for (const SkillBase& skill : m_Skills) {
            const bool drawn = std::ranges::find(cards, &skill) != cards.end();
            if (skill.CanBeOffered() && !drawn && (!learnedOnly || skill.Level > 0)) pool.push_back(&skill);
        }
        // With rates 1 and 3 the draw lies between 0 and 4: 0.5 picks the first skill, 2 the
        // second.
        if (const auto* card = Util::DrawWeighted(pool, &SkillBase::SelectRate)) cards.push_back(*card);
    }
    return cards;
}

bool BattleInfoManager::IsNoLearnSkill() const {
    return std::ranges::none_of(
        m_Skills, [](const SkillBase& skill) { return skill.Kind != Skill_Kind::BaseProjectile && skill.Level > 0; });
}

void BattleInfoManager::SkillLevelUp(Skill_Kind kind, bool isFree) {
    SkillBase* skill = GetSkill(kind);
    // Payment depends on LevelUp succeeding, so a skill that is missing or already at its maximum
    // costs nothing.
    if (skill && !skill->IsMaxLevel() && skill->LevelUp(1)) PayForPick(isFree);
}

void BattleInfoManager::SkillPropertyLevelUp(Skill_Kind kind, int propertyID, bool isFree) {
    SkillBase* skill = GetSkill(kind);
    if (skill && !skill->IsMaxLevel() && skill->CanSelectProperty() && skill->LevelUp_Property(propertyID)) {
        PayForPick(isFree);
    }
}

void BattleInfoManager::PayForPick(bool isFree) {
    if (isFree) {
        --m_iFreeSkillSelectCount;
        FreeSkillSelect();
    } else {
        // Must run before the level rises, since NeedMP grows with it: level 3 pays 2 * 60 + 300 =
        // 420, while the other order would charge 480. Energy above the price is kept.
        ConsumeMP(NeedMP());
        ++Level;
    }
    // Applies to free and paid picks alike, so that play does not resume with an immediate hit.
    CurrentPlayer()->SetDamageImmun();
}

void BattleInfoManager::ObtainMP(float mp) {
    const float rate = CurrentPlayer()->GetMpObtainRate_Passive() + ResearchManager::instance()->GetMpObtainRate();
    // The two rates are added, not multiplied: 100 energy at 0.1 and 0.2 gives 130.
    MP.SetValue(MP + mp + rate * mp);
    AskLevelUp(false);
}

void BattleInfoManager::ConsumeMP(float mp) {
    MP.SetValue(std::max(MP - mp, 0.0f));
}

bool BattleInfoManager::DamageToPlayer(float damage) {
    HP.SetValue(HP - damage);
    // Health may end below zero here; the caller acts on the result, and the damage event is
    // skipped.
    if (HP <= 0) return true;
    onDamagedPlayer();
    return false;
}

void BattleInfoManager::HealToPlayer(float heal) {
    const float rate =
        CurrentPlayer()->GetHealingPowerRate_Passive() + ResearchManager::instance()->GetHealingPowerRate();
    // Capped at the maximum: 900 of 1000 plus a heal of 200 at rate 0.5 would be 1200 and becomes
    // 1000.
    HP.SetValue(std::min(HP + heal + rate * heal, HP_Max.Value()));
}

void BattleInfoManager::UpdateMaxHP(bool applyToHP) {
    // Starts from the initial value, not the current maximum, so repeated calls do not pile up.
    // Rates of 0.2 and 0.1 on 1000 give 1300.
    HP_Max.SetValue(HP_MAX_INITIALIZE *
                    (1 + CurrentPlayer()->GetMaxHPRate_Passive() + ResearchManager::instance()->GetMaxHPRate()));
    // Current health is filled up on request, and otherwise only lowered when it exceeds the new
    // maximum.
    if (applyToHP || HP > HP_Max) HP.SetValue(HP_Max);
}

// Shots outlive the player, and what they kill must not move the result while it is being counted up.
void BattleInfoManager::IncreaseKillCount() {
    if (StageManager::instance()->IsRunAlive()) UIManager::instance()->Timer()->SetKillCount(++m_KillCount);
}

int BattleInfoManager::GetEXP() const {
    const float minutes = StageManager::instance()->PlayTime() / 60;
    // Truncated, then capped: at a point rate of 0, 7 minutes give 10.5 and so 10, while 20
    // minutes give 30 and so 20.
    return std::min(Engine::Truncate(minutes * (1.5f + ResearchManager::instance()->GetPointRate())), MaxRunExperience);
}

// Adds the run's experience to the selected class, raising it by at most one level. GetEXP is
// computed afresh, so a second call for the same run would add it again. A mastered class gains
// nothing.
bool BattleInfoManager::ApplyExp() {
    ClassManager::User_Class& userClass = *ClassManager::instance()->GetSelectedClass();
    if (userClass.IsMaster()) return false;
    userClass.SetProgress(userClass.Progress() + GetEXP());
    if (userClass.Progress() < ClassManager::User_Class::FullProgress) return false;
    userClass.LevelUp();
    return true;
}

// Like the getters below, reads the player on each call and keeps no copy, so a changed passive
// shows at the next read.
float BattleInfoManager::GetDamageRate_Passive() {
    return CurrentPlayer()->GetDamageRate_Passive();
}

int BattleInfoManager::GetAdditionalDamage_Passive() {
    return CurrentPlayer()->GetAdditionalDamage_Passive();
}

float BattleInfoManager::GetExplorationRate_Passive() {
    return CurrentPlayer()->GetExplorationRate_Passive();
}

float BattleInfoManager::GetCoolTimeRate_Passive() {
    return CurrentPlayer()->GetCoolTimeRate_Passive();
}

}  // namespace Tessary
