/*
 * Joins the table of classes with the account's record of how far the player has got in each. The
 * rows hold no level or progress themselves: outside a trial run both are read through RecordOf
 * and clamped, so a class without a record reads as level 0. A trial replaces the selected class
 * and the level but leaves the record alone. LevelUp spends points, changes the record and then
 * saves it, and InitSkillLevel turns the selected class into a head start for its skills.
 */
#include "game/meta/progress/ClassManager.h"

#include "engine/render/Sprite.h"
#include "framework/core/extensions/CollectionExtensions.h"
#include "game/Constants.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {
namespace {

using Kind_Class = ClassManager::Kind_Class;

// A list of pairs, because neither side is unique: Elementalist has two skills, and Incinerate
// belongs to both Elementalist and Warlord. Rookie has no row and so gets no head start.
constexpr std::pair<Kind_Class, Skill_Kind> SignatureSkills[] = {
    {Kind_Class::Astronomer, Skill_Kind::Satellite},   {Kind_Class::Elementalist, Skill_Kind::Incinerate},
    {Kind_Class::Elementalist, Skill_Kind::FrostNova}, {Kind_Class::Shaman, Skill_Kind::ChainLightning},
    {Kind_Class::Warlock, Skill_Kind::Meteor},         {Kind_Class::Summoner, Skill_Kind::Spirit},
    {Kind_Class::Bishop, Skill_Kind::Shield},          {Kind_Class::Invoker, Skill_Kind::BaseProjectile},
    {Kind_Class::Druid, Skill_Kind::Tornado},          {Kind_Class::Sorcerer, Skill_Kind::Laser},
    {Kind_Class::Magician, Skill_Kind::MagicMissile},  {Kind_Class::Scholar, Skill_Kind::MpObtainRate},
    {Kind_Class::AuraWizard, Skill_Kind::DamageField}, {Kind_Class::SoulWizard, Skill_Kind::Ghost},
    {Kind_Class::Mage, Skill_Kind::Blizzard},          {Kind_Class::Warlord, Skill_Kind::Incinerate},
    {Kind_Class::Witch, Skill_Kind::FireBall},
};

// Null until the account is loaded.
ClassProgressInfo* RecordOf(Kind_Class kind) {
    return AccountManager::instance()->SavedClassProgressInfo(kind);
}

}  // namespace

void ClassManager::User_Class::LevelInfo::Describe(Engine::Description& d) {
    d.Field("Price", Price);
    // The key has to match the scene data letter for letter, so this spelling can change only
    // together with the data.
    d.Field("Explanatoin", Explanatoin);
    d.Field("Explanatoin_Eng", Explanatoin_Eng);
}

void ClassManager::User_Class::Describe(Engine::Description& d) {
    d.Field("Level_Max", Level_Max);
    d.Field("Name", Name);
    d.Field("Explanation_Master", Explanation_Master);
    d.Field("Explanation_Master_Eng", Explanation_Master_Eng);
    d.Field("Icon", Icon);
    d.Field("Model", Model);
    d.Field("LevelInfos", LevelInfos);
}

void ClassManager::User_Class::Validate() const {
    // Level n reads row n, so a Level_Max of 2 needs rows 0 and 1. Extra rows are accepted.
    Engine::Require(Level_Max >= 1 && std::ssize(LevelInfos) >= Level_Max,
                    "the class '" + Name + "' needs a row of LevelInfos for each level");
}

int ClassManager::User_Class::Level() const {
    const PlayManager* play = PlayManager::instance();
    // This value is not clamped to Level_Max, so a trial level of 5 can exceed a maximum of 2.
    // Code that indexes by Level() needs its own bounds check, as CurrentPrice has.
    if (play && play->IsExperience()) return Constants::ExperienceAI_Level;
    const ClassProgressInfo* record = RecordOf(Class);
    // std::clamp requires that the upper bound is not below the lower one, which Validate ensures
    // by asking for a Level_Max of at least 1.
    return record ? std::clamp(record->Level, 0, Level_Max) : 0;
}

void ClassManager::User_Class::SetLevel(int level) {
    // Stores the level unclamped and does not save; LevelUp does the saving.
    if (ClassProgressInfo* record = RecordOf(Class)) record->Level = level;
}

int ClassManager::User_Class::Progress() const {
    const ClassProgressInfo* record = RecordOf(Class);
    return record ? std::clamp(record->Progress, 0, FullProgress) : 0;
}

void ClassManager::User_Class::SetProgress(int progress) {
    if (ClassProgressInfo* record = RecordOf(Class)) record->Progress = std::clamp(progress, 0, FullProgress);
}

int ClassManager::User_Class::CurrentPrice() const {
    return Level() < std::ssize(LevelInfos) ? LevelInfos[Level()].Price : 0;
}

void ClassManager::User_Class::LevelUp() {
    AccountManager& account = *AccountManager::instance();
    // ConsumePoint stands last because it takes the points as it answers. Tested earlier, it could
    // charge for a class that is at its maximum or has no record.
    if (IsMaster() || !RecordOf(Class) || !account.ConsumePoint(CurrentPrice())) return;
    SetLevel(Level() + 1);
    SetProgress(0);
    account.SaveClassProgress(Class);
}

std::string ClassManager::User_Class::GetExplanation(int level) const {
    // A learned class shows the text of the level it has, which is in the row before: level 1
    // reads row 0. An unlearned class at level 0 also reads row 0, as a preview of its first
    // level.
    const int row = IsLearn() ? level - 1 : level;
    if (row < 0 || row >= std::ssize(LevelInfos)) return {};
    return Util::GetText_Language(LevelInfos[row].Explanatoin, LevelInfos[row].Explanatoin_Eng);
}

ClassManager::ClassManager() {
    // GetClass uses the enum value as an index, so row n must be class n. Describe also takes each
    // row's key from this field.
    for (std::size_t kind = 0; kind < m_Classes.size(); ++kind) m_Classes[kind].Class = static_cast<Kind_Class>(kind);
}

void ClassManager::Describe(Engine::Description& d) {
    for (User_Class& row : m_Classes) d.Field(Engine::EnumName(row.Class), row);
}

// A trial run selects its class without storing it.
Kind_Class ClassManager::SelectedClass() const {
    const PlayManager* play = PlayManager::instance();
    if (play && play->IsExperience()) return play->TrialClassKind();
    const Kind_Class stored = AccountManager::SelectedClassKind();
    // The cast turns a negative number into a huge one, so a single comparison rejects negatives,
    // Count and anything beyond.
    return static_cast<std::size_t>(stored) < m_Classes.size() ? stored : Kind_Class::Rookie;
}

void ClassManager::SetSelectedClass(Kind_Class kind) {
    AccountManager::SetSelectedClassKind(kind);
}

ClassManager::User_Class* ClassManager::GetClass(Kind_Class kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < m_Classes.size() ? &m_Classes[index] : nullptr;
}

int ClassManager::GetLearnClassCount() const {
    // During a trial every class counts as learned, because Level() then ignores the record.
    return static_cast<int>(std::ranges::count_if(m_Classes, &User_Class::IsLearn));
}

ClassManager::User_Class* ClassManager::GetRandomNotLearnClass() {
    std::vector<User_Class*> unlearned;
    for (User_Class& row : m_Classes) {
        if (!row.IsLearn()) unlearned.push_back(&row);
    }
    // Once every class is learned the list is empty, and the result is whatever PickRandomElement
    // gives for that.
    return Zentri::ListExtensions::PickRandomElement(unlearned);
}

void ClassManager::InitSkillLevel() {
    for (const auto& [owner, skill] : SignatureSkills) {
        // The gain is one skill level, whether the class is at level 1 or 2. Nothing here
        // remembers an earlier call, so a second one would ask for another level.
        if (LevelIfSelected(owner) > 0) BattleInfoManager::instance()->GetSkill(skill)->LevelUp(1);
    }
}

}  // namespace Tessary
