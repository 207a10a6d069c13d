/*
 * Holds one table row for each skill, naming the stats that its level rows, property rows, classes
 * and artifacts may change, and answers queries on it. A column such as {FireCount, 1} gives the
 * stat and the value used where a row leaves it out; the inner lists of propertyColumns go by the
 * position of the property. FromClass and FromArtifacts ask the managers anew on each call and
 * keep nothing, so a caller that stores the result must ask again after a change of class or
 * artifacts.
 */
#include "game/battle/skills/SkillRules.h"

#include <algorithm>

namespace Tessary {
namespace {

using enum ArtifactManager::Effect_Kind;
using Class = ClassManager::Kind_Class;

// Builds the row of a skill with a single stat. That stat becomes both the level column and the
// one adder, so artifacts that raise it count without being listed again. There are no property
// columns, which makes SkillTableCheck refuse any property on such a skill, and hasGauge stays
// false. A skill that needs more than this, such as Ghost with its two columns, is written out in
// full in the table.
SkillRules Passive(Skill_Kind kind, SkillRules::Column column, std::vector<SkillRules::ClassBonus> bonuses = {}) {
    return {.kind = kind, .levelColumns = {column}, .classBonuses = std::move(bonuses), .adders = {column.stat}};
}

// In the order of Skill_Kind.
const SkillRules AllRules[SkillCount] = {
    {.kind = Skill_Kind::BaseProjectile,
     .levelColumns = {{DamageRate, 1}, {CoolRate, 1}, {FireCount, 1}},
     .propertyColumns =
         {{{DamageRate}}, {{FireCount, 1}, {DamageRate}, {CoolRate}}, {{PenetrationCount}}, {{CoolRate}}},
     .classBonuses = {{Class::Invoker, FireCount, 1},
                      {Class::Invoker, PenetrationCount, 1},
                      {Class::Invoker, DamageRate, 0, 0.04f}},
     .adders = {DamageRate, CoolRate, FireIntervalRate, FireCount, PenetrationCount, BoomScaleRate}},

    {.kind = Skill_Kind::MagicMissile,
     .levelColumns = {{DamageRate, 1}, {CoolRate, 1}, {FireCount, 1}},
     .propertyColumns = {{{DamageRate}}, {{FireCount, 1}}, {{CoolRate}}, {{ProjectileSpeedRate}}},
     .classBonuses = {{Class::Magician, FireCount, 2}, {Class::Magician, DamageRate, 0, 0.05f}},
     .adders = {DamageRate, CoolRate, FireIntervalRate, FireCount, ProjectileSpeedRate},
     .hasGauge = true},

    {.kind = Skill_Kind::FrostNova,
     .levelColumns = {{DamageRate}, {ScaleRate}, {CoolRate}, {FreezingDurationRate}},
     .propertyColumns = {{{DamageRate}}, {{ScaleRate}}, {{FreezingDurationRate}}, {{CoolRate}}},
     .classBonuses = {{Class::Elementalist, CoolRate, 0, -0.02f}},
     .adders = {DamageRate, ScaleRate, CoolRate, FireIntervalRate, FireCount, FreezingDurationRate, Special},
     .hasGauge = true},

    {.kind = Skill_Kind::ChainLightning,
     .levelColumns = {{DamageRate}, {CoolRate}, {BounceCount}},
     .propertyColumns = {{{DamageRate}}, {{BounceCount, 1}}, {{CoolRate}}},
     .classBonuses = {{Class::Shaman, BounceCount, 1},
                      {Class::Shaman, CoolRate, 0, -0.02f},
                      {Class::Shaman, DamageRate, 0, 0.02f}},
     .adders = {DamageRate, CoolRate, FireIntervalRate, FireCount, BounceCount},
     .hasGauge = true},

    {.kind = Skill_Kind::Satellite,
     .propertyColumns = {{{DamageRate}}, {{ScaleRate}}, {{RotateSpeedRate}}, {{LauncherCount, 0, "SatelliteCount"}}},
     .classBonuses = {{Class::Astronomer, LauncherCount, 1},
                      {Class::Astronomer, RotateSpeedRate, 0, 0.03f},
                      {Class::Astronomer, ScaleRate, 0, 0.03f}},
     .adders = {DamageRate, ScaleRate, RotateSpeedRate, LauncherCount, Special}},

    {.kind = Skill_Kind::Spirit,
     .levelColumns = {{LauncherCount}, {FireCount}, {PenetrationCount}, {BoomScaleRate}, {DamageRate}},
     .propertyColumns = {{{DamageRate}}, {{PenetrationCount}}, {{FireCount}}, {{CoolRate}}},
     .classBonuses = {{Class::Summoner, LauncherCount, 1}, {Class::Summoner, DamageRate, 0, 0.04f}},
     .adders = {DamageRate, CoolRate, FireCount, PenetrationCount, BoomScaleRate, LauncherCount}},

    {.kind = Skill_Kind::DamageField,
     .levelColumns = {{DamageRate}, {ScaleRate}},
     .propertyColumns = {{{DamageRate}}, {{ScaleRate}}},
     .classBonuses = {{Class::AuraWizard, DamageRate, 0.05f, 0.02f}, {Class::AuraWizard, ScaleRate, 0.05f, 0.02f}},
     .adders = {DamageRate, ScaleRate}},

    {.kind = Skill_Kind::Blizzard,
     .levelColumns =
         {{DamageRate}, {BoomScaleRate}, {CoolRate}, {FreezingDurationRate}, {FireCount}, {FireIntervalRate}},
     .propertyColumns = {{{DamageRate}}, {{BoomScaleRate}}, {{FireCount}, {FireIntervalRate}}, {{CoolRate}}},
     .classBonuses = {{Class::Mage, FireCount, 3, 1}, {Class::Mage, DamageRate, 0.01f, 0.02f, 2}},
     .adders = {DamageRate, CoolRate, FireIntervalRate, FireCount, FreezingDurationRate, BoomScaleRate},
     .hasGauge = true},

    {.kind = Skill_Kind::Tornado,
     .levelColumns = {{DamageRate}, {ScaleRate}, {CoolRate}, {DurationRate}},
     .propertyColumns = {{{ScaleRate}}, {{DurationRate}}, {{FireCount}, {ScaleRate}}, {{CoolRate}}},
     .classBonuses = {{Class::Druid, ScaleRate, 0.05f, 0.02f}, {Class::Druid, CoolRate, -0.05f, -0.02f}},
     .adders = {DamageRate, ScaleRate, CoolRate, FireCount, DurationRate, Special},
     .hasGauge = true},

    {.kind = Skill_Kind::Incinerate,
     .levelColumns = {{DamageRate, 1}, {CoolRate, 1}, {FireDuration, 1}},
     .propertyColumns = {{{DamageRate}}, {{ScaleRate}}, {{FireDuration}}, {{CoolRate}}},
     .classBonuses = {{Class::Elementalist, CoolRate, 0, -0.02f},
                      {Class::Warlord, DamageRate, 0.05f, 0.01f},
                      {Class::Warlord, FireDuration, 0, 0.05f}},
     .adders = {DamageRate, ScaleRate, CoolRate, FireIntervalRate, FireCount, FireDuration, Special},
     .hasGauge = true},

    {.kind = Skill_Kind::Laser,
     .levelColumns = {{DamageRate}, {ScaleRate}, {CoolRate}, {DurationRate}},
     .propertyColumns = {{{DamageRate}}, {{DurationRate}}, {{FireCount}, {ScaleRate}}, {{CoolRate}}},
     .classBonuses = {{Class::Sorcerer, FireCount, 1},
                      {Class::Sorcerer, ScaleRate, 0, 0.04f},
                      {Class::Sorcerer, CoolRate, 0, -0.02f}},
     .adders = {DamageRate, ScaleRate, CoolRate, FireIntervalRate, FireCount, DurationRate, Special},
     .hasGauge = true},

    {.kind = Skill_Kind::Meteor,
     .levelColumns = {{DamageRate}, {BoomScaleRate}, {CoolRate}, {FireCount}},
     .propertyColumns = {{{DamageRate}}, {{BoomScaleRate}}, {{FireCount}}, {{CoolRate}}},
     .classBonuses = {{Class::Warlock, FireCount, 1}, {Class::Warlock, CoolRate, 0, -0.03f}},
     .adders = {DamageRate, CoolRate, FireIntervalRate, FireCount, BoomScaleRate},
     .hasGauge = true},

    Passive(Skill_Kind::EnhanceIntelligence, {DamageRate}, {{Class::Rookie, DamageRate, 0, 0.01f}}),
    Passive(Skill_Kind::Exploration, {ExplorationRate}),
    Passive(Skill_Kind::Reduction, {ReductionRate}),
    Passive(Skill_Kind::MaxHP, {MaxHPRate}),
    Passive(Skill_Kind::MoveSpeed, {MoveSpeedRate}),
    Passive(Skill_Kind::CoolTime, {CoolRate, 0, "CoolTimeRate"}),
    Passive(Skill_Kind::HealingPower, {HealingPowerRate}),
    Passive(Skill_Kind::MpObtainRate, {MpObtainRate}, {{Class::Scholar, MpObtainRate, 0, 0.05f}}),

    {.kind = Skill_Kind::Ghost,
     .levelColumns = {{DurationRate}, {CoolRate}},
     .classBonuses = {{Class::SoulWizard, GhostSpeedRate, 0.05f, 0.02f},
                      {Class::SoulWizard, DurationRate, 0.05f, 0.02f}},
     .adders = {CoolRate, DurationRate, GhostSpeedRate, Special},
     .hasGauge = true},

    {.kind = Skill_Kind::Shield,
     .levelColumns = {{ChargeCount_Max}, {CoolRate}},
     .classBonuses = {{Class::Bishop, ChargeCount_Max, 1}, {Class::Bishop, CoolRate, 0, -0.04f}},
     .adders = {CoolRate, ChargeCount_Max, Special},
     .hasGauge = true},

    {.kind = Skill_Kind::FireBall,
     .levelColumns = {{DamageRate, 1}, {CoolRate, 1}, {BoomScaleRate, 1}, {FireCount, 1}},
     .propertyColumns = {{{DamageRate}}, {{FireCount, 1}, {DamageRate}}, {{BoomScaleRate}}, {{CoolRate}}},
     .classBonuses = {{Class::Witch, FireCount, 1}, {Class::Witch, BoomScaleRate, 0.05f, 0.04f}},
     .adders = {DamageRate, CoolRate, FireIntervalRate, FireCount, BoomScaleRate, PenetrationCount, Special},
     .hasGauge = true},
};

}  // namespace

// Decides which field of an artifact effect holds the amount: Value_Int for these, Value_Float for
// the rest. In the table check it also lets an effect aimed at Skill_Kind::Count reach every skill
// that reads the stat. A new whole-number stat must be added here, or its artifacts would be read
// from the wrong field.
bool IsCount(Stat stat) {
    return stat == FireCount || stat == PenetrationCount || stat == BounceCount || stat == ChargeCount_Max ||
           stat == LauncherCount;
}

std::string_view SkillRules::Column::Name() const {
    // Satellite's LauncherCount is written as SatelliteCount in scene data, while Spirit's goes by
    // the enum name. Renaming a stat that has no alias therefore changes the name expected in the
    // data. The alias is a view, so it must point to text that outlives the table, as the literals
    // do.
    return alias.empty() ? Engine::EnumName(stat) : alias;
}

float SkillRules::ClassBonus::At(int classLevel) const {
    // The per-level part counts from class level 1, not from fromLevel. Mage's {DamageRate, 0.01,
    // 0.02, 2} gives 0 at level 1, 0.01 + 0.02 = 0.03 at level 2 and 0.05 at level 3. Level 0
    // gives 0, since no row has a fromLevel below 1.
    return classLevel >= fromLevel ? once + static_cast<float>(classLevel - 1) * perLevel : 0;
}

const SkillRules& SkillRules::Of(Skill_Kind kind) {
    // The enum value is the index, so a skill added or moved in Skill_Kind needs its row at the
    // same place here. Skill_Kind::Count would index past the end. The rows hold vectors that are
    // built at program start, so static initializers in other source files can't rely on them.
    return AllRules[static_cast<std::size_t>(kind)];
}

bool SkillRules::Reads(Stat stat) const {
    // Looks at adders alone, not at the columns. Satellite reads Special from artifacts though
    // none of its tables has such a column, and DamageField ignores an artifact's CoolRate because
    // it isn't listed.
    return std::ranges::find(adders, stat) != adders.end();
}

float SkillRules::FromClass(Stat stat) const {
    float sum = 0;
    for (const ClassBonus& bonus : classBonuses) {
        // Adds up all matches, as one skill may list several classes: Incinerate has bonuses for
        // Elementalist and for Warlord. The stat is compared first, so the class level is asked
        // for only where it matters.
        if (bonus.stat == stat) sum += bonus.At(ClassManager::instance()->LevelIfSelected(bonus.owner));
    }
    return sum;
}

float SkillRules::FromArtifacts(Stat stat) const {
    // An equipped artifact may carry a stat that this skill makes no use of; it then adds nothing.
    if (!Reads(stat)) return 0;
    const ArtifactManager& artifacts = *ArtifactManager::instance();
    // Counts become floats here, so that callers can add them to the class bonus and the table
    // values in one sum.
    return IsCount(stat) ? static_cast<float>(artifacts.GetEffectValue_Int(kind, stat))
                         : artifacts.GetEffectValue_Float(kind, stat);
}

}  // namespace Tessary
