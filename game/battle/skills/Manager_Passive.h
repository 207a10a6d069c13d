#pragma once

#include <array>

#include "game/battle/skills/LevelTables.h"

namespace Tessary {

// Turns the eight passive skills, the masteries of all classes and the artifacts into the rates that the battle reads.
class Manager_Passive : public SkillReceiver {
public:
    Manager_Passive();
    // Scene data gives each table as LevelInfos_<Kind>.
    void Describe(Engine::Description& d) override;
    void Validate() const override;

    void OnApplySkill(const SkillBase& skill) override;
    const LevelTables& TablesOf(Skill_Kind kind) const override;

    // Factors, which start at 1.
    float GetDamageRate() const { return 1 + BonusOf(Skill_Kind::EnhanceIntelligence); }
    float GetExplorationRate() const { return 1 + BonusOf(Skill_Kind::Exploration); }
    float GetReductionRate() const { return 1 + BonusOf(Skill_Kind::Reduction); }

    // Additions, which start at 0.
    int GetAdditionalDamage() const { return m_iAdditionalDamage; }
    float GetMaxHPRate() const { return BonusOf(Skill_Kind::MaxHP); }
    float GetMoveSpeedRate() const { return BonusOf(Skill_Kind::MoveSpeed); }
    float GetCoolTimeRate() const { return BonusOf(Skill_Kind::CoolTime); }
    float GetHealingPowerRate() const { return BonusOf(Skill_Kind::HealingPower); }
    float GetMpObtainRate() const { return BonusOf(Skill_Kind::MpObtainRate); }

private:
    struct Passive {
        LevelTables tables;
        float bonus = 0;
    };

    float BonusOf(Skill_Kind kind) const;

    std::array<Passive, 8> m_Passives;
    int m_iAdditionalDamage = 0;
};

}  // namespace Tessary
