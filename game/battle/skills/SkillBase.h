#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Tessary {

class LevelTables;

enum class Skill_Kind {
    BaseProjectile,
    MagicMissile,
    FrostNova,
    ChainLightning,
    Satellite,
    Spirit,
    DamageField,
    Blizzard,
    Tornado,
    Incinerate,
    Laser,
    Meteor,
    EnhanceIntelligence,
    Exploration,
    Reduction,
    MaxHP,
    MoveSpeed,
    CoolTime,
    HealingPower,
    MpObtainRate,
    Ghost,
    Shield,
    FireBall,
    Count,  // no skill
};

inline constexpr int SkillCount = static_cast<int>(Skill_Kind::Count);

enum class CoolShowPos { LEFT, RIGHT };

// One of the upgrades between which a skill lets the player choose.
struct SkillProperty {
    int ID = 1;
    int Level = 0;
    int MaxLevel = 0;
    std::string Name;
    std::string Name_Eng;
    std::string Explanation;
    std::string Explanation_Eng;
    // Shows on its card what it changes.
    const Engine::Sprite* Icon = nullptr;

    void Describe(Engine::Description& d);

    const std::string& Name_Language() const;
    const std::string& Explanation_Language() const;
};

// A skill's row of the table, with its levels in this run. Each change of level is applied to the player.
struct SkillBase {
    Skill_Kind Kind = Skill_Kind::BaseProjectile;
    int Level = 0;
    int MaxLevel = 0;
    float SelectRate = 1;
    std::string Name;
    std::string Name_Eng;
    std::string Explanation;
    std::string Explanation_LevelUp;
    std::string Explanation_Eng;
    std::string Explanation_LevelUp_Eng;
    const Engine::Sprite* Icon = nullptr;
    int PropertyLevel_Max = 0;
    int PropertyLevel = 0;
    // Entry n is the skill level that the n + 1st property pick needs.
    std::vector<int> PropertyLevel_Step;
    std::vector<SkillProperty> Properties;
    bool IsShowCool = false;
    CoolShowPos ShowCoolPos = CoolShowPos::RIGHT;

    void Describe(Engine::Description& d);

    const std::string& Name_Language() const;
    const std::string& Explanation_Language() const;
    const std::string& Explanation_LevelUp_Language() const;

    // Each is false when it was refused.
    bool SetLevel(int level);
    bool LevelUp(int levels);
    bool LevelUp_Property(int id);

    void InitPropertiesLevel();
    void UpdatePropertyLevel();
    SkillProperty* GetProperty(int id);
    std::vector<const SkillProperty*> GetCanLevelUpProperties() const;

    bool IsMaxLevel() const { return Level >= MaxLevel && PropertyLevel >= PropertyLevel_Max; }
    bool CanSelectProperty() const;
    // Not at its maximum, and picking its card would change something.
    bool CanBeOffered() const;
};

// A component of the player that turns a skill's record into play.
class SkillReceiver : public Engine::Component {
public:
    // Recomputes everything from the record: at the start of a run, after each pick and after each artifact change.
    virtual void OnApplySkill(const SkillBase& skill) = 0;
    // `kind` is one of the skills that this receiver serves.
    virtual const LevelTables& TablesOf(Skill_Kind kind) const = 0;
};

}  // namespace Tessary
