/*
 * Changes a skill's levels and answers what its next card may offer. Raises beyond a cap are
 * refused, and accepted ones are reported to BattleInfoManager. PropertyLevel is the sum of the
 * levels in Properties and also the index of the next entry in PropertyLevel_Step, so it has to be
 * recomputed whenever a property's level changes.
 */
#include "game/battle/skills/SkillBase.h"

#include "engine/render/Sprite.h"
#include "game/battle/common/Debug.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"

namespace Tessary {

void SkillProperty::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("MaxLevel", MaxLevel);
    d.Field("Name", Name);
    d.Field("Name_Eng", Name_Eng);
    d.Field("Explanation", Explanation);
    d.Field("Explanation_Eng", Explanation_Eng);
    d.Field("Icon", Icon);
}

const std::string& SkillProperty::Name_Language() const {
    return Util::GetText_Language(Name, Name_Eng);
}

const std::string& SkillProperty::Explanation_Language() const {
    return Util::GetText_Language(Explanation, Explanation_Eng);
}

void SkillBase::Describe(Engine::Description& d) {
    d.Field("Kind", Kind);
    d.Field("MaxLevel", MaxLevel);
    d.Field("SelectRate", SelectRate);
    d.Field("Name", Name);
    d.Field("Name_Eng", Name_Eng);
    d.Field("Explanation", Explanation);
    d.Field("Explanation_LevelUp", Explanation_LevelUp);
    d.Field("Explanation_Eng", Explanation_Eng);
    d.Field("Explanation_LevelUp_Eng", Explanation_LevelUp_Eng);
    d.Field("Icon", Icon);
    d.Field("PropertyLevel_Max", PropertyLevel_Max);
    d.Field("PropertyLevel_Step", PropertyLevel_Step);
    d.Field("Properties", Properties);
    d.Field("IsShowCool", IsShowCool);
    d.Field("ShowCoolPos", ShowCoolPos);
}

const std::string& SkillBase::Name_Language() const {
    return Util::GetText_Language(Name, Name_Eng);
}

const std::string& SkillBase::Explanation_Language() const {
    return Util::GetText_Language(Explanation, Explanation_Eng);
}

const std::string& SkillBase::Explanation_LevelUp_Language() const {
    return Util::GetText_Language(Explanation_LevelUp, Explanation_LevelUp_Eng);
}

bool SkillBase::SetLevel(int level) {
    if (level > MaxLevel) return false;
    Level = level;
    // Level 0 is stored without a report.
    if (level > 0) BattleInfoManager::instance()->OnSkillLevelUp(*this);
    return true;
}

bool SkillBase::LevelUp(int levels) {
    if (Level >= MaxLevel) return false;
    // Raises by what is left when more is asked for: 3 levels on a skill at 4 of 5 give 5, and the
    // call still succeeds.
    Level += std::min(levels, MaxLevel - Level);
    Debug::LogFormat("{0} LevelUp! Level:{1}", Kind, Level);
    BattleInfoManager::instance()->OnSkillLevelUp(*this);
    return true;
}

bool SkillBase::LevelUp_Property(int id) {
    SkillProperty* property = GetProperty(id);
    if (!property || property->Level >= property->MaxLevel) return false;
    ++property->Level;
    // Has to come before the report, which hands over the whole record and would otherwise carry
    // the old total.
    UpdatePropertyLevel();
    Debug::LogFormat("{0} LevelUp_Property! {1} Level:{2}", Kind, property->Name, property->Level);
    BattleInfoManager::instance()->OnSkillLevelUp(*this);
    return true;
}

void SkillBase::InitPropertiesLevel() {
    for (SkillProperty& property : Properties) property.Level = 0;
    PropertyLevel = 0;
}

void SkillBase::UpdatePropertyLevel() {
    PropertyLevel = 0;
    for (const SkillProperty& property : Properties) PropertyLevel += property.Level;
}

SkillProperty* SkillBase::GetProperty(int id) {
    return Util::FindByID(Properties, id);
}

// The pointers lead into Properties, so they hold only until that vector is changed.
std::vector<const SkillProperty*> SkillBase::GetCanLevelUpProperties() const {
    std::vector<const SkillProperty*> open;
    for (const SkillProperty& property : Properties) {
        if (property.Level < property.MaxLevel) open.push_back(&property);
    }
    return open;
}

bool SkillBase::CanSelectProperty() const {
    // The size test comes first and guards the index. With steps {3, 5}, the first pick opens at
    // level 3 and the second at level 5; after two picks there is no entry left and the answer is
    // false.
    return PropertyLevel < std::ssize(PropertyLevel_Step) && Level >= PropertyLevel_Step[PropertyLevel];
}

bool SkillBase::CanBeOffered() const {
    // A property pick that is due takes the place of a plain level. At level 3 of 5 with a pick
    // open, what counts is whether some property can still rise; with none due, whether Level can.
    return !IsMaxLevel() && (CanSelectProperty() ? !GetCanLevelUpProperties().empty() : Level < MaxLevel);
}

}  // namespace Tessary
