/*
 * Plays the skills in a running game: a test gives the player skills and artifacts, lets game time
 * pass and then looks at hit points, live shots or the summed values. Most tests start from a
 * quiet run, in which only the enemies they place matter; the last one plays a whole stage. The
 * order of learning, equipping and waiting is part of each test, since it decides which volley an
 * artifact reaches. Artifacts in the same slot replace each other, so those meant to work together
 * use different slots.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Time.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/skills/Companions.h"
#include "game/battle/skills/Manager_Ghost.h"
#include "game/battle/skills/Manager_Passive.h"
#include "game/battle/skills/Manager_Shield.h"
#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/UIManager.h"
#include "tests/game/battle/skills/SkillTest.h"

namespace Tessary {
namespace {

using Kind = Skill_Kind;
using Engine::Vector3;

constexpr float Close = 1e-4f;

// Turns the local x axis by the shot's rotation. The result has length 1, so a shot flying
// straight up gives (0, 1, 0) and single components can be compared directly.
Vector3 HeadingOf(const Projectile& shot) {
    return shot.Owner().Rotation() * Vector3(1, 0, 0);
}

class Skills : public Testing::SkillTest {
protected:
    Skills() { StartQuietRun(); }

    // A hit makes the player immune for a while. Without this wait a second hit in the same test
    // would be ignored.
    void OutlastImmunity() { RunSeconds(Hero().DamageImmunTime + 0.1); }

    static std::vector<Projectile*> Orbs() { return Shots("Orb"); }
};

class DamagingSkill : public Skills, public testing::WithParamInterface<Skill_Kind> {};

// The crowd is frozen so that it stays where it was placed, and each skill is tried alone against
// it.
TEST_P(DamagingSkill, HurtsFrozenEnemiesOnlyOnceLearned) {
    std::vector<Enemy*> crowd;
    // Three rings of ten, 36 degrees apart, put a target in most directions and at several
    // distances, so that aimed, scattered and close-range skills can all hit something.
    for (const float distance : {1.0f, 1.6f, 2.4f}) {
        for (int i = 0; i < 10; ++i)
            crowd.push_back(&Dummy(Engine::DirectionOf(36.0f * static_cast<float>(i)) * distance));
    }
    RunFrames(3);
    // A bare projectile serves as the source of the freeze. Its damage is 0 so that it cannot
    // cause the wound the test waits for, and 100 seconds outlast the whole test.
    auto& frost = Engine::Scene::Create("Frost").AddComponent<Projectile>();
    frost.Damage = 0;
    frost.FreezingDuration = 100;
    for (Enemy* enemy : crowd) enemy->OnAttacked(frost);
    const auto isHurt = [](const Enemy* enemy) { return enemy->HP() < enemy->HP_Max; };

    // The control: a second without the skill must hurt nobody. Only then can a later wound be put
    // down to the skill.
    RunSeconds(1);
    ASSERT_TRUE(std::ranges::all_of(crowd, &Enemy::IsFreezing));
    ASSERT_TRUE(std::ranges::none_of(crowd, isHurt));

    Learn(GetParam());
    RunUntil([&] { return std::ranges::any_of(crowd, isHurt); }, 6);
    EXPECT_EQ(Battle().HP, Battle().HP_Max);
}

// Lists the skills that deal damage through a shot. Shield, Ghost and the passives are left out
// because they would never wound the crowd.
INSTANTIATE_TEST_SUITE_P(Skills, DamagingSkill,
                         testing::Values(Kind::BaseProjectile, Kind::MagicMissile, Kind::FrostNova,
                                         Kind::ChainLightning, Kind::Satellite, Kind::Spirit, Kind::DamageField,
                                         Kind::Blizzard, Kind::Tornado, Kind::Incinerate, Kind::Laser, Kind::Meteor,
                                         Kind::FireBall),
                         [](const auto& test) { return std::string(Engine::EnumName(test.param)); });

TEST_F(Skills, LastingAreasHitAgain) {
    const Enemy& enemy = Dummy({0.7f, 0});
    // The special holds the whirlwind at the player. Without it the whirlwind would wander away
    // from the dummy before its second hit.
    Equip(Kind::Tornado, Stat::Special, 1);
    for (const Kind kind : {Kind::Incinerate, Kind::Laser, Kind::Tornado, Kind::DamageField}) {
        RunFrames(3);
        const int before = enemy.HP();
        Learn(kind);
        RunUntil([&] { return enemy.HP() < before; });
        const int afterOneHit = enemy.HP();
        // The second hit must fall within 0.55 seconds of the first, which sets the longest
        // interval these areas may have between hits.
        RunSeconds(0.55);
        EXPECT_LT(enemy.HP(), afterOneHit) << Engine::EnumName(kind);
        // Stops the skill and gives its remaining shots time to end. Otherwise their hits would be
        // counted for the next kind in the loop.
        Hero().ReceiverOf(kind)->Owner().SetActive(false);
        RunSeconds(4.5);
    }
}

// DamageRate shows the sum: 1 to start with, 0.1 and 0.2 from the two rows reached, and -0.05 from
// the first row of property 2, which makes 1.25. The 9s belong to rows above the record's levels,
// and the laser's artifact must not reach a fireball. No row names BoomScaleRate, so its value
// rests on defaults.
TEST_F(Skills, TheLevelSumAddsEveryRowReachedAndFillsInRowDefaults) {
    Load(R"(
      - name: Sum
        Launcher_FireBall:
          LevelInfos: [{DamageRate: 0.1, FireCount: 0}, {DamageRate: 0.2, CoolRate: -0.5}, {DamageRate: 9}]
          LevelInfos_Property_2: [{DamageRate: -0.05}, {FireCount: 9}])");
    auto& launcher = Get<ActiveSkill>("Sum");
    // A copy, so the levels set here leave the player's own fireball record alone.
    SkillBase record = Skill(Kind::FireBall);
    record.Level = 2;
    record.Properties[1].Level = 1;
    // An effect on Kind::Count reaches the fireball too and accounts for 10 of the 13 shots
    // expected below. The next artifact goes into slot 1 so that it does not replace this one.
    Equip(Kind::Count, Stat::FireCount, 10);
    Equip(Kind::Laser, Stat::DamageRate, 5, 1);

    launcher.OnApplySkill(record);
    // Applying the same record twice must rebuild the values, not add to them, and a record of
    // another kind must change nothing.
    launcher.OnApplySkill(record);
    launcher.OnApplySkill(Skill(Kind::Meteor));

    EXPECT_NEAR(launcher.Values().m_fDamageRate, 1.25f, Close);
    EXPECT_NEAR(launcher.Values().m_fCoolRate, 1.5f, Close);
    EXPECT_NEAR(launcher.Values().m_fBoomScaleRate, 3.5f, Close);
    EXPECT_EQ(launcher.Values().m_iFireCount, 13);
}

TEST_F(Skills, TheSelectedClassAddsItsBonus) {
    using V = SkillValues;
    // Pointers to members let one table name whichever fields a class affects. A bonus of 0 is
    // checked as well: it states that the class leaves that field alone.
    struct Case {
        Class owner;
        int level;
        Kind skill;
        std::vector<std::pair<float V::*, float>> rates;
        std::vector<std::pair<int V::*, int>> counts = {};
    };
    const Case cases[] = {
        {Class::Invoker,
         5,
         Kind::BaseProjectile,
         {{&V::m_fDamageRate, 0.16f}},
         {{&V::m_iFireCount, 1}, {&V::m_iPenetrationCount, 1}}},
        {Class::Invoker, 0, Kind::BaseProjectile, {{&V::m_fDamageRate, 0}}, {{&V::m_iFireCount, 0}}},
        {Class::Witch, 3, Kind::FireBall, {{&V::m_fBoomScaleRate, 0.13f}}, {{&V::m_iFireCount, 1}}},
        {Class::Magician, 3, Kind::MagicMissile, {{&V::m_fDamageRate, 0.1f}}, {{&V::m_iFireCount, 2}}},
        {Class::Warlock, 3, Kind::Meteor, {{&V::m_fCoolRate, -0.06f}}, {{&V::m_iFireCount, 1}}},
        {Class::Mage, 1, Kind::Blizzard, {{&V::m_fDamageRate, 0}}, {{&V::m_iFireCount, 3}}},
        {Class::Mage, 3, Kind::Blizzard, {{&V::m_fDamageRate, 0.05f}}, {{&V::m_iFireCount, 5}}},
        {Class::Elementalist, 3, Kind::FrostNova, {{&V::m_fCoolRate, -0.04f}}},
        {Class::Elementalist, 3, Kind::Incinerate, {{&V::m_fCoolRate, -0.04f}, {&V::m_fDamageRate, 0}}},
        {Class::Warlord,
         3,
         Kind::Incinerate,
         {{&V::m_fCoolRate, 0}, {&V::m_fDamageRate, 0.07f}, {&V::m_fFireDuration, 0.1f}}},
        {Class::Sorcerer,
         3,
         Kind::Laser,
         {{&V::m_fScaleRate, 0.08f}, {&V::m_fCoolRate, -0.04f}},
         {{&V::m_iFireCount, 1}}},
        {Class::Druid, 3, Kind::Tornado, {{&V::m_fScaleRate, 0.09f}, {&V::m_fCoolRate, -0.09f}}},
        {Class::Shaman,
         3,
         Kind::ChainLightning,
         {{&V::m_fDamageRate, 0.04f}, {&V::m_fCoolRate, -0.04f}},
         {{&V::m_iBounceCount, 1}}},
        {Class::Astronomer,
         3,
         Kind::Satellite,
         {{&V::m_fRotateSpeedRate, 0.06f}, {&V::m_fScaleRate, 0.06f}},
         {{&V::m_iLauncherCount, 1}}},
        {Class::Summoner, 3, Kind::Spirit, {{&V::m_fDamageRate, 0.08f}}, {{&V::m_iLauncherCount, 1}}},
        {Class::AuraWizard, 3, Kind::DamageField, {{&V::m_fDamageRate, 0.09f}, {&V::m_fScaleRate, 0.09f}}},
        {Class::Bishop, 3, Kind::Shield, {{&V::m_fCoolRate, -0.08f}}, {{&V::m_iChargeCount_Max, 1}}},
        {Class::SoulWizard, 3, Kind::Ghost, {{&V::m_fGhostSpeedRate, 0.09f}, {&V::m_fDurationRate, 0.09f}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Engine::EnumName(test.owner));
        // Selects the class first and then sets the skill's level, so that the values are built
        // under that class. They are returned as a copy, which keeps the first result intact when
        // the second call changes the launcher.
        const auto valuesAs = [&](Class selected) {
            ClassManager::instance()->SetSelectedClass(selected);
            Skill(test.skill).SetLevel(1);
            return Receiver(test.skill).Values();
        };
        // The class level is set before both readings, so whatever it gives in every run is in
        // both and cancels out. The same goes for class levels left by earlier cases. What remains
        // is the bonus for having the class selected.
        SetClassLevel(test.owner, test.level);
        const V plain = valuesAs(Class::Rookie);
        const V raised = valuesAs(test.owner);
        for (const auto& [rate, bonus] : test.rates) EXPECT_NEAR(raised.*rate - plain.*rate, bonus, Close);
        for (const auto& [count, bonus] : test.counts) EXPECT_EQ(raised.*count - plain.*count, bonus);
    }
}

TEST_F(Skills, MasteriesCountInEveryRunAndClassBonusesOnlyInTheirOwn) {
    const auto& passive = Receiver<Manager_Passive>(Kind::MaxHP);
    for (const Class kind : {Class::Rookie, Class::Scholar, Class::Summoner, Class::Astronomer, Class::Elementalist,
                             Class::Witch, Class::Bishop}) {
        SetClassLevel(kind, 6);
    }
    SetClassLevel(Class::Mage, 5);
    // Applied twice because a second pass must not add the same bonuses again.
    Battle().ApplySkillToPlayer(false);
    Battle().ApplySkillToPlayer(false);
    EXPECT_NEAR(passive.GetDamageRate(), 1.08f, Close);
    EXPECT_NEAR(passive.GetMpObtainRate(), 0, Close);
    EXPECT_NEAR(passive.GetHealingPowerRate(), 0.03f, Close);
    EXPECT_NEAR(Battle().HP_Max, 1060, 0.1f);
    EXPECT_EQ(passive.GetAdditionalDamage(), 20);

    // Changing the class moves only what depends on the selection: the damage rate falls from 1.08
    // to 1.03, and the MP rate rises from 0 to 0.25.
    ClassManager::instance()->SetSelectedClass(Class::Scholar);
    Battle().ApplySkillToPlayer(false);
    EXPECT_NEAR(passive.GetDamageRate(), 1.03f, Close);
    EXPECT_NEAR(passive.GetMpObtainRate(), 0.25f, Close);
}

TEST_F(Skills, EachPassiveMovesItsOwnRateAndNoOther) {
    using Getter = float (Manager_Passive::*)() const;
    const std::pair<Kind, Getter> passives[] = {{Kind::EnhanceIntelligence, &Manager_Passive::GetDamageRate},
                                                {Kind::Exploration, &Manager_Passive::GetExplorationRate},
                                                {Kind::Reduction, &Manager_Passive::GetReductionRate},
                                                {Kind::MaxHP, &Manager_Passive::GetMaxHPRate},
                                                {Kind::MoveSpeed, &Manager_Passive::GetMoveSpeedRate},
                                                {Kind::CoolTime, &Manager_Passive::GetCoolTimeRate},
                                                {Kind::HealingPower, &Manager_Passive::GetHealingPowerRate},
                                                {Kind::MpObtainRate, &Manager_Passive::GetMpObtainRate}};
    const auto& passive = Receiver<Manager_Passive>(Kind::MaxHP);
    // Earlier passives keep their level 2 while later ones are checked, so a passive that leaked
    // into another's rate would upset a later sum. Each artifact replaces the previous one in slot
    // 0.
    for (const auto& [kind, getter] : passives) {
        const LevelTables& tables = passive.TablesOf(kind);
        const Stat stat = tables.Rules().adders.front();
        Skill(kind).Level = 2;
        Equip(kind, stat, 1);
        // Rates up to Reduction in the enum are multipliers that start at 1, the others are
        // additions that start at 0. This relies on the order of the enum.
        const float start = kind <= Kind::Reduction ? 1 : 0;
        // Expects the first two rows to add the same amount, plus 1 from the artifact. For a
        // multiplier with a first row of 0.1 that is 1 + 0.2 + 1 = 2.2.
        EXPECT_NEAR((passive.*getter)(), start + 2 * tables.FromLevels(1, stat) + 1, Close) << Engine::EnumName(kind);
    }
}

// Notes when it fires, and gives up after the third time.
class Metronome : public Launcher_Base {
public:
    std::vector<float> times;

    // Takes the shield's kind so that a copy of the shield's record can drive it.
    Metronome() : Launcher_Base(Skill_Kind::Shield) {}

    bool Fire() override {
        times.push_back(Engine::Time::Now());
        // Returning false ends the launcher's loop: the first two calls give true, the third
        // false.
        return times.size() < 3;
    }
};

TEST_F(Skills, ANewCooldownTakesEffectWithTheNextCycleAndAnEndedLoopStaysEnded) {
    // The type has to be registered before Load, which finds it by its name in the text.
    Engine::Register<Metronome>();
    Load("- {name: Clock, Metronome: {LevelInfos: [{}, {CoolRate: -0.25}]}}");
    auto& clock = Get<Metronome>("Clock");
    SkillBase record = Skill(Kind::Shield);
    record.Level = 1;
    const float start = Engine::Time::Now();
    clock.OnApplySkill(record);
    RunSeconds(0.5);

    // Half a second into the first cooldown the rate changes twice, by level and by passive. The
    // running cycle still has to last its original 2 seconds.
    record.Level = 2;
    clock.OnApplySkill(record);
    Skill(Kind::CoolTime).SetLevel(2);
    RunSeconds(5);
    // By now the third call has ended the loop. Applying the record once more must not start it
    // again, so the three seconds that follow add no entry.
    clock.OnApplySkill(record);
    RunSeconds(3);

    ASSERT_EQ(clock.times.size(), 3u);
    EXPECT_NEAR(clock.times[0] - start, 0, 0.03);
    EXPECT_NEAR(clock.times[1] - clock.times[0], 2, 0.03);
    // The level's -0.25 and the passive's rate are added before multiplying. With a passive of
    // -0.1 the gap would be 2 * 0.65 = 1.3 seconds.
    EXPECT_NEAR(clock.times[2] - clock.times[1], 2 * (0.75f + Hero().GetCoolTimeRate_Passive()), 0.03);
}

TEST_F(Skills, ABoltVolleyAimsAtTheClosestEnemyAndScattersAfterItsFirstShot) {
    Equip(Kind::BaseProjectile, Stat::FireCount, 1);
    Learn(Kind::BaseProjectile);
    // An enemy 20 units away is out of reach, so the launcher must hold its fire.
    Dummy({0, -20});
    RunSeconds(1);
    EXPECT_TRUE(Shots("BaseProjectile").empty());

    // The nearer dummy is placed second, so aiming at the first one found would fail. The first
    // shot must go straight up; the second must leave that line but stay within 60 degrees of it,
    // where y is 0.5.
    Dummy({4.5f, 0});
    Dummy({0, 4});
    RunUntil([] { return Shots("BaseProjectile").size() == 2; });
    const auto shots = Shots("BaseProjectile");
    EXPECT_NEAR(HeadingOf(*shots[0]).y, 1, Close);
    EXPECT_GT(std::abs(HeadingOf(*shots[1]).x), Close);
    EXPECT_GT(HeadingOf(*shots[1]).y, 0.5f);
}

TEST_F(Skills, MissilesSpreadOverTheEnemiesInReach) {
    Learn(Kind::MagicMissile);
    RunSeconds(0.5);
    EXPECT_TRUE(Shots("MagicMissile").empty());

    for (const float degrees : {0.0f, 120.0f, 240.0f}) Dummy(Engine::DirectionOf(degrees) * 3.0f);
    RunUntil([] { return Shots("MagicMissile").size() == 3; });
    // Three unit headings 120 degrees apart cancel out. If two missiles chose the same enemy, the
    // sum would have a length of about 1.73.
    Vector3 sum(0);
    for (const Projectile* missile : Shots("MagicMissile")) sum += HeadingOf(*missile);
    EXPECT_NEAR(glm::length(sum), 0, 0.01f);
}

TEST_F(Skills, AShieldChargeTakesAHitAndWithItsSpecialGivesEnergy) {
    auto& shield = Receiver<Manager_Shield>(Kind::Shield);
    Learn(Kind::Shield);
    RunSeconds(shield.Launcher_Cool + 1);
    EXPECT_EQ(shield.ShieldCount(), 1);
    EXPECT_TRUE(shield.ShieldObject[0]->IsActive());

    // The charge absorbs this hit whole: no HP lost and, without the special, no MP gained. The
    // next hit finds no charge and costs the full 100.
    Hero().OnDamaged(100);
    EXPECT_EQ(Battle().HP, Battle().HP_Max);
    EXPECT_EQ(Battle().MP, 0);
    EXPECT_FALSE(shield.ShieldObject[0]->IsActive());
    RunSeconds(0.5);
    Hero().OnDamaged(100);
    EXPECT_EQ(Battle().HP, Battle().HP_Max - 100);

    EquipSpecial(Kind::Shield);
    // Half a second of the recharge has already passed, so one more cooldown is enough for a new
    // charge.
    RunSeconds(shield.Launcher_Cool);
    Hero().OnDamaged(100);
    EXPECT_EQ(Battle().MP, 400);
}

TEST_F(Skills, AGhostIsNotHurtAndWithItsSpecialHealsAsItEnds) {
    const auto& ghost = Receiver<Manager_Ghost>(Kind::Ghost);
    Battle().DamageToPlayer(500);
    Learn(Kind::Ghost);
    // Stops 0.1 seconds before the ghost ends, so that the hit falls within it. HP must then stay
    // at 500 after the end too, as there is no healing without the special.
    RunSeconds(ghost.Duration - 0.1);
    Hero().OnDamaged(100);
    RunSeconds(0.2);
    EXPECT_FALSE(Hero().IsGhost());
    EXPECT_EQ(Battle().HP, 500);

    EquipSpecial(Kind::Ghost);
    // This reaches Duration + Launcher_Cool + 0.2 seconds after learning, just past the end of the
    // second ghost, which heals 100.
    RunSeconds(ghost.Launcher_Cool + 0.1);
    EXPECT_EQ(Battle().HP, 600);
}

TEST_F(Skills, SatellitesMultiplyOrWithTheirSpecialGrowUpToALimit) {
    const float scale = Receiver<Manager_Satellite>(Kind::Satellite).Satellite_Scale;
    Equip(Kind::Satellite, Stat::LauncherCount, 1);
    EXPECT_TRUE(Orbs().empty());
    // Level 2 gives two satellites and the artifact a third. Before that, the artifact alone must
    // not bring any out.
    Skill(Kind::Satellite).SetLevel(2);
    ASSERT_EQ(Orbs().size(), 3u);
    const int damage = Orbs()[0]->Damage;
    // Learning a passive must also raise the damage of satellites that are already out.
    Learn(Kind::EnhanceIntelligence);
    EXPECT_GT(Orbs()[0]->Damage, damage);

    // The special goes into slot 2, so the extra satellite in slot 0 still counts. All merge into
    // one orb whose size is capped: a base scale of 0.4 would give 1.6, but 0.5 gives 1.85 instead
    // of 2.
    EquipSpecial(Kind::Satellite);
    ASSERT_EQ(Orbs().size(), 1u);
    EXPECT_NEAR(Orbs()[0]->Owner().LocalScale().x, std::min(scale * 4, 1.85f), Close);
    Equip(Kind::Satellite, Stat::LauncherCount, 20);
    EXPECT_NEAR(Orbs()[0]->Owner().LocalScale().x, 1.85f, Close);
}

TEST_F(Skills, SpiritsAreSpacedEvenly) {
    const auto& spirits = Receiver<Manager_Spirit>(Kind::Spirit);
    Equip(Kind::Spirit, Stat::LauncherCount, 2);
    EXPECT_FALSE(spirits.Spirits[0]->Owner().IsActive());
    Learn(Kind::Spirit);
    // One spirit and two extra make three, 360 / 3 = 120 degrees apart, which puts index 2 at 240.
    // Index 3 is not in use and must stay inactive.
    EXPECT_NEAR(spirits.SpiritRoots[2]->LocalEulerAngles().z, 240, 0.01f);
    EXPECT_TRUE(spirits.Spirits[2]->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(spirits.Spirits[3]->Owner().IsActive());
}

TEST_F(Skills, TheFrostNovaSpecialAnswersEachHitThatThePlayerSurvives) {
    Learn(Kind::FrostNova);
    RunSeconds(1);
    Hero().OnDamaged(1);
    EXPECT_TRUE(Shots("FrostNova").empty());

    EquipSpecial(Kind::FrostNova);
    OutlastImmunity();
    // Regular rings may still be alive, so the test counts them first and expects exactly one
    // more, with no frame run in between.
    const std::size_t rings = Shots("FrostNova").size();
    Hero().OnDamaged(1);
    EXPECT_EQ(Shots("FrostNova").size(), rings + 1);
}

TEST_F(Skills, TheLaserSpecialAddsABeamTheOtherWay) {
    Dummy({0, 2});
    EquipSpecial(Kind::Laser);
    // The special must be in place before the skill is learned, because the first volley leaves at
    // once and is the one examined.
    RunFrames(2);
    Learn(Kind::Laser);
    const auto beams = Shots("Laser");
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_NEAR(HeadingOf(*beams[0]).y, 1, Close);
    EXPECT_NEAR(HeadingOf(*beams[1]).y, -1, Close);
}

TEST_F(Skills, TheFireBallSpecialScattersEvenTheFirstBall) {
    Dummy({0, 4});
    EquipSpecial(Kind::FireBall);
    Learn(Kind::FireBall);
    RunUntil([] { return !Shots("FireBall").empty(); });
    // The enemy is straight above, so an aimed ball would have an x of 0.
    EXPECT_GT(std::abs(HeadingOf(*Shots("FireBall")[0]).x), Close);
}

TEST_F(Skills, AFlameFollowsTheBodyOrWithItsSpecialCircles) {
    Learn(Kind::Incinerate);
    // The handle becomes empty when the flame is destroyed, which is how the wait below notices
    // its end.
    const Engine::Handle<Projectile> held = Shots("Incinerate").at(0);
    RunSeconds(0.3);
    EXPECT_EQ(held->Owner().Parent(), Hero().BodyTransform.Get());
    EXPECT_NEAR(HeadingOf(*held).x, 1, Close);

    EquipSpecial(Kind::Incinerate);
    // The special shapes flames made after it was equipped, so the old one has to be gone and a
    // new one lit before measuring.
    RunUntil([&] { return !held && !Shots("Incinerate").empty(); });
    RunFrames(2);
    const Vector3 heading = HeadingOf(*Shots("Incinerate")[0]);
    RunSeconds(0.3);
    // A dot product below 0.9 means the flame has turned by more than about 26 degrees in 0.3
    // seconds.
    EXPECT_LT(glm::dot(heading, HeadingOf(*Shots("Incinerate").at(0))), 0.9f);
}

TEST_F(Skills, WhirlwindsWanderOffAndEndUnlessTheirSpecialHoldsThem) {
    Equip(Kind::Tornado, Stat::FireCount, 1);
    Learn(Kind::Tornado);
    const auto first = Shots("Tornado");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Owner().Position(), Hero().Position());
    EXPECT_NEAR(glm::distance(first[1]->Owner().Position(), Hero().Position()), 2, 0.5f);
    const Engine::Handle<Projectile> wanderer = first[0];

    EquipSpecial(Kind::Tornado);
    // Fires at once instead of waiting for the cooldown, while both earlier whirlwinds are still
    // alive. Shots are listed oldest first, so index 2 is the first of the new volley.
    Receiver<Launcher_Base>(Kind::Tornado).Fire();
    const Projectile* held = Shots("Tornado").at(2);
    RunSeconds(2);
    // The whirlwind made before the special keeps wandering and later ends; only the new one stays
    // with the player.
    EXPECT_GT(glm::distance(wanderer->Owner().Position(), Hero().Position()), 0.5f);
    EXPECT_NEAR(glm::distance(held->Owner().Position(), Hero().Position()), 0, Close);
    RunUntil([&] { return !wanderer; });
}

using SkillsInARun = Testing::SkillTest;

TEST_F(SkillsInARun, EverythingAtItsMaximumPlaysToTheEnd) {
    // This fixture does not start a quiet run, so the test begins a full one itself.
    StartRun();
    for (int index = 0; index < SkillCount; ++index) {
        SkillBase& skill = Skill(static_cast<Kind>(index));
        skill.SetLevel(skill.MaxLevel);
        for (const SkillProperty& property : skill.Properties) {
            // LevelUp_Property does the work in the condition and returns false once the property
            // can rise no further.
            while (skill.LevelUp_Property(property.ID)) {
            }
        }
    }
    Equip(Kind::Count, Stat::FireCount, 1);
    // Nobody is there to choose, so an artifact that a drop brings is turned down.
    RunUntil(
        [] {
            if (UIManager::instance()->IsArtifactOfferOpen())
                UIManager::instance()->ArtifactInventoryWindow()->OnClickDiscard();
            // Defeat ends the wait as well, so a lost run fails at the check below without using
            // up the whole limit.
            return Play().IsGameOver() || StageManager::instance()->IsClearStage();
        },
        400);
    EXPECT_TRUE(StageManager::instance()->IsClearStage());
    RunSeconds(5);
    // Leaving for the lobby must clear away all shots, including those still in flight.
    Play().EnterLobby(0, false);
    RunFrames(2);
    EXPECT_EQ(Engine::Scene::FindComponent<Projectile>(), nullptr);
}

}  // namespace
}  // namespace Tessary
