/*
 * Keeps one bonus for each passive skill and works it out again whenever that skill is applied.
 * The bonus joins table sums, artifacts and class masteries, and the getters read the stored
 * result. Kinds are turned into positions in m_Passives, so the order of Skill_Kind, TableFields
 * and the constructor's list must agree.
 */
#include "game/battle/skills/Manager_Passive.h"

#include <algorithm>

#include "game/battle/actors/ItemManager.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {
namespace {

using Class = ClassManager::Kind_Class;

constexpr float RatePerMastery = 0.03f;
constexpr int DamagePerMastery = 10;

// The passives are neighbours in Skill_Kind, in this order.
constexpr std::string_view TableFields[] = {
    "LevelInfos_EnhanceIntelligence", "LevelInfos_Exploration", "LevelInfos_Reduction",    "LevelInfos_MaxHP",
    "LevelInfos_MoveSpeed",           "LevelInfos_CoolTime",    "LevelInfos_HealingPower", "LevelInfos_MpObtainRate"};

std::size_t IndexOf(Skill_Kind kind) {
    // The subtraction is unsigned, so a kind before EnhanceIntelligence wraps to a huge index. One
    // comparison with the size therefore rejects kinds on both sides of the passives.
    return static_cast<std::size_t>(kind) - static_cast<std::size_t>(Skill_Kind::EnhanceIntelligence);
}

int CountMastered(std::initializer_list<Class> classes) {
    const auto isMaster = [](Class kind) { return ClassManager::instance()->GetClass(kind)->IsMaster(); };
    return static_cast<int>(std::ranges::count_if(classes, isMaster));
}

// Masteries count whichever class is selected.
int MasteriesFor(Skill_Kind kind) {
    // Each mastered class in a list is worth RatePerMastery, so two of the three for
    // EnhanceIntelligence add 0.06.
    switch (kind) {
        case Skill_Kind::EnhanceIntelligence: return CountMastered({Class::Scholar, Class::SoulWizard, Class::Warlord});
        case Skill_Kind::MaxHP:
            return CountMastered({Class::AuraWizard, Class::Mage, Class::Witch, Class::Elementalist});
        case Skill_Kind::HealingPower: return CountMastered({Class::Shaman, Class::Bishop});
        default: return 0;
    }
}

int MasteryDamage() {
    // Three mastered classes out of these give 30 damage.
    return DamagePerMastery * CountMastered({Class::Astronomer, Class::Warlock, Class::Invoker, Class::Sorcerer,
                                             Class::Summoner, Class::Druid, Class::Magician});
}

}  // namespace

Manager_Passive::Manager_Passive()
    : m_Passives{{{LevelTables(Skill_Kind::EnhanceIntelligence)},
                  {LevelTables(Skill_Kind::Exploration)},
                  {LevelTables(Skill_Kind::Reduction)},
                  {LevelTables(Skill_Kind::MaxHP)},
                  {LevelTables(Skill_Kind::MoveSpeed)},
                  {LevelTables(Skill_Kind::CoolTime)},
                  {LevelTables(Skill_Kind::HealingPower)},
                  {LevelTables(Skill_Kind::MpObtainRate)}}} {}

void Manager_Passive::Describe(Engine::Description& d) {
    for (std::size_t i = 0; i < m_Passives.size(); ++i) d.Field(TableFields[i], m_Passives[i].tables.LevelInfos);
}

void Manager_Passive::Validate() const {
    for (const Passive& passive : m_Passives) passive.tables.Validate();
}

void Manager_Passive::OnApplySkill(const SkillBase& skill) {
    if (IndexOf(skill.Kind) >= m_Passives.size()) return;
    auto& [tables, bonus] = m_Passives[IndexOf(skill.Kind)];
    const Stat stat = tables.Rules().levelColumns.front().stat;
    // The bonus is replaced, not increased, so applying the same skill twice does not count it
    // twice. A table sum of 0.2, artifacts of 0.05 and two masteries give 0.31.
    bonus = tables.Sum(skill, stat) + tables.Rules().FromArtifacts(stat) +
            RatePerMastery * static_cast<float>(MasteriesFor(skill.Kind));
    // This is refreshed with whichever passive is applied, as it belongs to none of them.
    m_iAdditionalDamage = MasteryDamage();

    if (skill.Kind == Skill_Kind::EnhanceIntelligence) bonus += ResearchManager::instance()->GetDamageRate();
    // These updates come after the bonus is stored, so that a getter called during them returns
    // the new value.
    if (skill.Kind == Skill_Kind::Exploration) ItemManager::instance()->UpdateExplorationRate();
    if (skill.Kind == Skill_Kind::MaxHP) BattleInfoManager::instance()->UpdateMaxHP(false);
}

const LevelTables& Manager_Passive::TablesOf(Skill_Kind kind) const {
    // Unlike BonusOf, whose callers pass only passive kinds, this can be given any kind, and at()
    // throws for one outside the table.
    return m_Passives.at(IndexOf(kind)).tables;
}

float Manager_Passive::BonusOf(Skill_Kind kind) const {
    return m_Passives[IndexOf(kind)].bonus;
}

}  // namespace Tessary
