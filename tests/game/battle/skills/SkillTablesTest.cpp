/*
 * Checks that the Korean and English texts on skill and artifact cards state the same numbers as
 * the tables behind them. Both sides become multisets of signed hundredths, so the order of
 * numbers in a sentence does not matter, while a sign, a missing number or a repeated one does.
 * The later tests spoil live records, clips or loaded rows and compare the message of the
 * resulting exception. They change shared singletons, so a test that tries several faults has to
 * restore the records between them.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/skills/Manager_Ghost.h"
#include "game/battle/skills/Manager_Shield.h"
#include "game/battle/skills/SkillTableCheck.h"
#include "game/battle/sound/SoundManager.h"
#include "tests/game/battle/skills/SkillTest.h"

namespace Tessary {
namespace {

using Kind = Skill_Kind;
using testing::HasSubstr;

// Signed, and in hundredths so that they compare exactly.
using Numbers = std::multiset<long>;

// A zero is dropped because a column that adds nothing has no number in the text. Rounding absorbs
// float error: 0.07f as a rate arrives here as roughly 7.0000002 and is stored as 700.
void Add(Numbers& numbers, double value) {
    if (value != 0) numbers.insert(std::lround(value * 100));
}

// A text gives counts and seconds as they are, and rates in per cent.
void Add(Numbers& numbers, Stat stat, double value) {
    // A rate of 0.16 becomes 16 and is stored as 1600, matching "16%" in a text. FireDuration is
    // no count, but it is in seconds and so is not scaled either.
    Add(numbers, IsCount(stat) || stat == Stat::FireDuration ? value : value * 100);
}

// Reads each run of digits with its decimals. Parsing starts at the digit, so the sign has to be
// taken from the character before it: "-12.5%" gives -1250, while the plus in "+1" is simply
// passed over. A text without digits gives an empty set.
Numbers NumbersIn(const std::string& text) {
    Numbers numbers;
    for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string::npos;) {
        std::size_t length = 0;
        const double value = std::stod(text.substr(at), &length);
        Add(numbers, at > 0 && text[at - 1] == '-' ? -value : value);
        // Skipping all that stod consumed keeps the decimals of "12.5" from being read again as a
        // separate 5.
        at += length;
    }
    return numbers;
}

void ExpectStates(const std::string& korean, const std::string& english, const Numbers& numbers) {
    EXPECT_EQ(NumbersIn(korean), numbers) << korean;
    EXPECT_EQ(NumbersIn(english), numbers) << english;
}

// What reaching `level` adds.
Numbers RowNumbers(const SkillRules::Columns& columns, int level, const auto& sum) {
    // The sums are cumulative, so one row is the difference between two neighbouring levels. With
    // rows of 0.1 and 0.2, level 2 gives 0.3 - 0.1 = 0.2, stored as 2000. Level 1 is measured
    // against level 0.
    Numbers numbers;
    for (const auto& column : columns) Add(numbers, column.stat, sum(level, column.stat) - sum(level - 1, column.stat));
    return numbers;
}

class SkillTables : public Testing::SkillTest {
protected:
    // The damage of the skill's shot, or 0.
    static int DamageOf(Kind kind) {
        const Engine::SceneObject* holder = &Hero().ReceiverOf(kind)->Owner();
        // These two get 0, which Add drops, so their cards must not state a damage.
        if (kind == Kind::Ghost || kind == Kind::Shield) return 0;
        // Satellite and DamageField keep their projectile below the receiver's own object. For the
        // others one is made by name, which is the enum name except for Spirit.
        if (kind != Kind::Satellite && kind != Kind::DamageField) {
            const std::string name(kind == Kind::Spirit ? "SpiritProjectile" : Engine::EnumName(kind));
            holder = ProjectileManager::instance()->CreateProjectile(name);
        }
        return holder->GetComponentInChildren<Projectile>(Engine::SceneObject::Search::All)->Damage;
    }

    // Collects what an active skill's card must promise before any level counts: damage, cooldown
    // and, for the ghost, its duration. A receiver that is no Launcher_Base contributes no
    // cooldown.
    static Numbers StartNumbers(Kind kind) {
        Numbers numbers;
        Add(numbers, DamageOf(kind));
        if (const auto* launcher = dynamic_cast<Launcher_Base*>(Hero().ReceiverOf(kind)))
            Add(numbers, launcher->Launcher_Cool);
        if (kind == Kind::Ghost) Add(numbers, Receiver<Manager_Ghost>(kind).Duration);
        return numbers;
    }

    // Returns an empty string when nothing is thrown, so a check that wrongly accepts its input
    // fails the HasSubstr match instead of passing unnoticed.
    static std::string Complaint(const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        return "";
    }
};

TEST_F(SkillTables, EveryCardStatesTheNumbersOfItsTables) {
    StartQuietRun();
    for (const SkillBase& skill : Battle().Skills()) {
        SCOPED_TRACE(Engine::EnumName(skill.Kind));
        const LevelTables& tables = Hero().ReceiverOf(skill.Kind)->TablesOf(skill.Kind);
        const auto levelRow = [&](int level) {
            // Satellite rows are held to a fixed +1 instead of the table's columns.
            if (skill.Kind == Kind::Satellite) return NumbersIn("+1");
            return RowNumbers(tables.Rules().levelColumns, level, std::bind_front(&LevelTables::FromLevels, &tables));
        };

        // An active skill's card states its starting numbers, whereas a passive one has none and
        // states its first row.
        const bool isActive = dynamic_cast<ActiveSkill*>(Hero().ReceiverOf(skill.Kind)) != nullptr;
        ExpectStates(skill.Explanation, skill.Explanation_Eng, isActive ? StartNumbers(skill.Kind) : levelRow(1));
        // The card shows the damage and cooldown before any rate is applied. A first row that
        // changed either rate would make those numbers wrong as soon as the skill is learned.
        if (isActive) {
            EXPECT_EQ(tables.FromLevels(1, Stat::DamageRate), 0) << "the first row changes what the card promises";
            EXPECT_EQ(tables.FromLevels(1, Stat::CoolRate), 0) << "the first row changes what the card promises";
        }
        // One level-up text serves all levels from 2 on, so those rows must all add the same
        // numbers. The same holds below for a property, there from level 1.
        for (int level = 2; level <= skill.MaxLevel; ++level) {
            ExpectStates(skill.Explanation_LevelUp, skill.Explanation_LevelUp_Eng, levelRow(level));
        }
        for (std::size_t i = 0; i < skill.Properties.size(); ++i) {
            const SkillProperty& property = skill.Properties[i];
            for (int level = 1; level <= property.MaxLevel; ++level) {
                ExpectStates(property.Explanation, property.Explanation_Eng,
                             RowNumbers(tables.Rules().propertyColumns[i], level,
                                        std::bind_front(&LevelTables::FromProperty, &tables, i)));
            }
        }
    }
}

TEST_F(SkillTables, EveryArtifactStatesItsEffectsAndEverySpecialHasOne) {
    std::set<Kind> specials;
    for (const auto& artifact : Artifacts().ArtifactInfos) {
        Numbers numbers;
        for (const auto& effect : artifact.Effects) {
            if (effect.Effect != Stat::Special) {
                Add(numbers, effect.Effect, IsCount(effect.Effect) ? effect.Value_Int : double{effect.Value_Float});
                continue;
            }
            // A special has no number of its own in the effect row. Only the shield's and the
            // ghost's texts state one, taken from their managers' constants.
            specials.insert(effect.TargetSkill);
            if (effect.TargetSkill == Kind::Shield) Add(numbers, Manager_Shield::SpecialValue);
            if (effect.TargetSkill == Kind::Ghost) Add(numbers, Manager_Ghost::HealRate * 100);
        }
        ExpectStates(artifact.Explanation, artifact.Explanation_Eng, numbers);
    }
    // Compares both ways: a skill that reads Special without an artifact to grant it fails, and so
    // does an artifact whose skill ignores it.
    for (const SkillBase& skill : Battle().Skills()) {
        EXPECT_EQ(specials.contains(skill.Kind), SkillRules::Of(skill.Kind).Reads(Stat::Special))
            << Engine::EnumName(skill.Kind);
    }
}

TEST_F(SkillTables, TablesThatDoNotFitAreRefusedByRow) {
    SkillBase& laser = Skill(Kind::Laser);
    auto& artifact = Artifacts().ArtifactInfos.front();
    // Replaces all effects of the first artifact with a single one. Count and rate are separate
    // fields, so a FireCount given as count 0 and rate 1 must be refused.
    const auto give = [&](Kind kind, Stat stat, int count, float rate) {
        artifact.Effects = {{kind, stat, count, rate}};
    };
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[&] { laser.MaxLevel = 40; }, "skill Laser: expected 40 rows of LevelInfos"},
        {[&] { laser.Properties[1].MaxLevel = 9; }, "skill Laser: expected 9 rows of LevelInfos_Property_2"},
        {[&] { laser.PropertyLevel_Step.back() = 99; }, "skill Laser: expected no PropertyLevel_Step above"},
        {[&] { laser.PropertyLevel_Step.pop_back(); }, "skill Laser: expected a PropertyLevel_Step for each"},
        {[&] { laser.Properties.clear(); }, "skill Laser: expected enough property levels"},
        {[&] { laser.Kind = Kind::Meteor; }, "skill Laser: expected the Kind"},
        {[&] { laser.Icon = nullptr; }, "skill Laser: expected an Icon"},
        {[&] { laser.Properties[0].Name.clear(); }, "skill Laser, property 1: expected every text"},
        {[&] { laser.Properties[0].Icon = nullptr; }, "skill Laser, property 1: expected an Icon"},
        {[&] { laser.Properties[3].Icon = laser.Properties[1].Icon; },
         "skill Laser, property 4: expected an Icon that"},
        {[&] { artifact.Explanation_Eng.clear(); }, "artifact 1: expected every text"},
        {[&] { give(Kind::Count, Stat::DamageRate, 0, 1); }, "artifact 1: expected an effect that a skill reads"},
        {[&] { give(Kind::Laser, Stat::BounceCount, 1, 0); }, "artifact 1: expected an effect that a skill reads"},
        {[&] { give(Kind::Laser, Stat::FireCount, 0, 1); }, "artifact 1: expected an effect that a skill reads"},
        {[&] { give(Kind::Meteor, Stat::Special, 1, 0); }, "artifact 1: expected an effect that a skill reads"},
        {[&] { give(Kind::Laser, Stat::CoolRate, 0, -0.7f); }, "skill Laser: expected a cooldown that stays above 0"},
        {[&] { give(Kind::Count, Stat::LauncherCount, 9, 0); }, "entries in Roots"},
        {[&] { give(Kind::Spirit, Stat::LauncherCount, 9, 0); }, "entries in Spirits"},
        {[&] { give(Kind::Shield, Stat::ChargeCount_Max, 9, 0); }, "entries in ShieldObject"},
    };
    const auto* check = Engine::Scene::FindComponent<SkillTableCheck>();
    ASSERT_NE(check, nullptr);
    // Copies are taken before the first fault. The faults hold references to the live records, so
    // restoring has to assign into those same objects, and doing it after each fault keeps one
    // complaint from hiding the next.
    const SkillBase goodLaser = laser;
    const auto goodArtifact = artifact;
    for (const auto& [spoil, complaint] : faults) {
        spoil();
        EXPECT_THAT(Complaint([&] { check->Validate(); }), HasSubstr(complaint));
        laser = goodLaser;
        artifact = goodArtifact;
    }
}

TEST_F(SkillTables, ASoundWithoutAClipIsRefused) {
    SoundManager& sounds = *SoundManager::instance();
    std::erase_if(sounds.Clips, [](const auto& row) { return row.ID == SoundId::Laser; });
    EXPECT_THAT(Complaint([&] { sounds.Validate(); }), HasSubstr("sound Laser: expected a Clip"));
}

TEST_F(SkillTables, ARowWithAnUnknownColumnOrAFractionalCountIsRefused) {
    // Rows are numbered from 1 in messages, so the empty row is row 1 and the faulty one row 2.
    EXPECT_THAT(Complaint([&] { Load("- {name: A, Launcher_Laser: {LevelInfos: [{}, {FireCount: 1}]}}"); }),
                HasSubstr("Laser LevelInfos, row 2, FireCount: expected one of DamageRate"));
    EXPECT_THAT(Complaint([&] { Load("- {name: A, Launcher_Laser: {LevelInfos_Property_3: [{FireCount: 0.5}]}}"); }),
                HasSubstr("Laser LevelInfos_Property_3, row 1, FireCount: expected a whole number"));
}

}  // namespace
}  // namespace Tessary
