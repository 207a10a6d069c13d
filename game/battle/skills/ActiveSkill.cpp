/*
 * Works out the numbers of one active skill from its start values, its level tables and the
 * artifacts. OnApplySkill passes a matching skill to the subclass's SetLevel, which can call
 * SumLevels to rebuild the inherited SkillValues. The two tables below link each Stat to the field
 * it raises, and AddTo applies any source of amounts through them.
 */
#include "game/battle/skills/ActiveSkill.h"

#include "game/battle/flow/BattleInfoManager.h"

namespace Tessary {
namespace {

// A stat without an entry here or in Counts has no effect on the sum.
constexpr std::pair<Stat, float SkillValues::*> Rates[] = {
    {Stat::DamageRate, &SkillValues::m_fDamageRate},
    {Stat::ScaleRate, &SkillValues::m_fScaleRate},
    {Stat::CoolRate, &SkillValues::m_fCoolRate},
    {Stat::FireIntervalRate, &SkillValues::m_fFireIntervalRate},
    {Stat::BoomScaleRate, &SkillValues::m_fBoomScaleRate},
    {Stat::ProjectileSpeedRate, &SkillValues::m_fProjectileSpeedRate},
    {Stat::FreezingDurationRate, &SkillValues::m_fFreezingDurationRate},
    {Stat::DurationRate, &SkillValues::m_fDurationRate},
    {Stat::RotateSpeedRate, &SkillValues::m_fRotateSpeedRate},
    {Stat::GhostSpeedRate, &SkillValues::m_fGhostSpeedRate},
    {Stat::FireDuration, &SkillValues::m_fFireDuration},
};

constexpr std::pair<Stat, int SkillValues::*> Counts[] = {
    {Stat::FireCount, &SkillValues::m_iFireCount},         {Stat::PenetrationCount, &SkillValues::m_iPenetrationCount},
    {Stat::BounceCount, &SkillValues::m_iBounceCount},     {Stat::ChargeCount_Max, &SkillValues::m_iChargeCount_Max},
    {Stat::LauncherCount, &SkillValues::m_iLauncherCount},
};

void AddTo(SkillValues& values, const auto& amountOf) {
    // Rates add up and do not multiply: a start of 1 with amounts of 0.2 and 0.1 gives 1.3.
    for (const auto& [stat, rate] : Rates) values.*rate += amountOf(stat);
    // The fraction is dropped after each pass: a count of 1 plus 1.5 becomes 2, and the lost half
    // does not carry over to the artifacts' pass.
    for (const auto& [stat, count] : Counts) values.*count = Engine::Truncate(double{amountOf(stat)} + values.*count);
}

}  // namespace

void ActiveSkill::OnApplySkill(const SkillBase& skill) {
    if (skill.Kind != Rules().kind) return;
    // Stored before the call, so that SetLevel can already read m_iLevel.
    m_iLevel = skill.Level;
    SetLevel(skill);
}

void ActiveSkill::SumLevels(const SkillBase& skill) {
    SkillValues& values = *this;
    // Starting afresh lets SumLevels run at every level without adding earlier sums again. Only
    // the SkillValues part is assigned; the level and the tables stay.
    values = StartValues();
    AddTo(values, [&](Stat stat) { return m_Tables.Sum(skill, stat); });
    ApplyArtifactEffect(skill);
}

void ActiveSkill::ApplyArtifactEffect(const SkillBase& skill) {
    AddTo(*this, [this](Stat stat) { return Rules().FromArtifacts(stat); });
    m_bSpecial_1 = ArtifactManager::instance()->GetEffectValue_Special(skill.Kind, SpecialID);
}

float ActiveSkill::ShotDamageRate() const {
    // Multiplied on each call and not stored, so m_fDamageRate stays free of the passive rate: 1.5
    // with a passive rate of 1.2 gives 1.8.
    return m_fDamageRate * BattleInfoManager::GetDamageRate_Passive();
}

}  // namespace Tessary
