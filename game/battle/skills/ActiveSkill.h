#pragma once

#include "game/battle/skills/LevelTables.h"

namespace Tessary {

// The numbers that a level sum produces. Each skill uses a few of them.
struct SkillValues {
    float m_fDamageRate = 1;
    float m_fScaleRate = 1;
    float m_fCoolRate = 1;
    float m_fFireIntervalRate = 1;
    float m_fBoomScaleRate = 0;
    float m_fProjectileSpeedRate = 1;
    float m_fFreezingDurationRate = 1;
    float m_fDurationRate = 1;
    float m_fRotateSpeedRate = 1;
    float m_fGhostSpeedRate = 0;
    float m_fFireDuration = 0;
    int m_iFireCount = 0;
    int m_iPenetrationCount = 0;
    int m_iBounceCount = 1;
    int m_iChargeCount_Max = 1;
    int m_iLauncherCount = 0;
    bool m_bSpecial_1 = false;
};

// The receiver of one skill that acts on the field: a launcher or a companion.
class ActiveSkill : public SkillReceiver, protected SkillValues {
public:
    static constexpr int SpecialID = 1;

    void Describe(Engine::Description& d) override { m_Tables.Describe(d); }
    void Validate() const override { m_Tables.Validate(); }

    void OnApplySkill(const SkillBase& skill) override;
    const LevelTables& TablesOf(Skill_Kind) const override { return m_Tables; }
    const SkillValues& Values() const { return *this; }

protected:
    explicit ActiveSkill(Skill_Kind kind) : m_Tables(kind) {}

    virtual void SetLevel(const SkillBase& skill) = 0;
    virtual SkillValues StartValues() const { return {.m_iFireCount = 1}; }
    virtual void ApplyArtifactEffect(const SkillBase& skill);

    // The level sum: start values, table rows, class bonus and artifacts.
    void SumLevels(const SkillBase& skill);
    const SkillRules& Rules() const { return m_Tables.Rules(); }
    // With the player's passive rate on top.
    float ShotDamageRate() const;

    int m_iLevel = 0;

private:
    LevelTables m_Tables;
};

}  // namespace Tessary
