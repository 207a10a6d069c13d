/*
 * Holds the wording of classes and research against what the game really gives. A class's English
 * text is parsed into a map of named amounts, a run is started with just that class learned, and
 * the same kind of map is measured from the run, so that the two can be compared whole. Korean
 * texts are compared with the English by their signed figures alone. Both sides must use the same
 * keys: the name of a Stat for skill bonuses and plain words for the rest.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <sstream>

#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/progress/ResearchManager.h"
#include "tests/game/GameTest.h"

namespace Tessary {
namespace {

using Kind_Class = ClassManager::Kind_Class;
using ResearchKind = ResearchManager::ResearchKind;
using testing::HasSubstr;

// Amounts by what they change, in ten-thousandths so that they compare exactly.
using Bonuses = std::map<std::string, long>;

// A rounded amount of zero is left out, so a bonus that is not given and one that is not mentioned
// look the same when maps are compared. Repeated names add up: 0.05 twice is 500 + 500 = 1000.
void Add(Bonuses& bonuses, std::string_view what, double amount) {
    if (const long rounded = std::lround(amount * 10'000)) bonuses[std::string(what)] += rounded;
}

// The words for the numbers of a class's own skills.
const std::map<std::string, Stat> SkillWords = {
    {"damage", Stat::DamageRate},
    {"size", Stat::ScaleRate},
    {"width", Stat::ScaleRate},
    {"blast size", Stat::BoomScaleRate},
    {"cooldown", Stat::CoolRate},
    {"both cooldowns", Stat::CoolRate},
    {"duration", Stat::DurationRate},
    {"bolts", Stat::FireCount},
    {"missiles", Stat::FireCount},
    {"meteors", Stat::FireCount},
    {"beams", Stat::FireCount},
    {"shards", Stat::FireCount},
    {"fireballs", Stat::FireCount},
    {"satellites", Stat::LauncherCount},
    {"spirits", Stat::LauncherCount},
    {"pierce", Stat::PenetrationCount},
    {"jumps", Stat::BounceCount},
    {"max charges", Stat::ChargeCount_Max},
    {"orbit speed", Stat::RotateSpeedRate},
    {"ghost speed", Stat::GhostSpeedRate},
};

// The texts tie each number to its word with a no-break space, which is a space to these readers.
std::string Spaced(std::string text) {
    // The no-break space takes two bytes in UTF-8, so two are replaced by one. The position need
    // not move on, as it now holds a plain space that the search passes over.
    for (std::size_t at = 0; (at = text.find("\u00A0", at)) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

// Reads a list such as "Jumps +1, cooldown -2%".
Bonuses Promised(const std::string& list) {
    // An empty list gives an empty map, because the first read already fails. Skipping white space
    // before each entry drops the space after a comma.
    Bonuses bonuses;
    std::istringstream entries(Spaced(list));
    for (std::string entry; std::getline(entries >> std::ws, entry, ',');) {
        // The last sign is sought because names may hold a hyphen, as in "level-up cards +1". For
        // "cooldown -2%" the name ends before the space, and -2 / 100 is stored as -200. Every
        // entry needs a sign with one space before it; without a sign, substr throws.
        const std::size_t sign = entry.find_last_of("+-");
        std::string what = entry.substr(0, sign - 1);
        what[0] = static_cast<char>(std::tolower(what[0]));
        // A duration in seconds is the flame's own time, which adds; one in per cent scales a skill's time.
        if (what == "duration" && entry.ends_with(" s"))
            what = Engine::EnumName(Stat::FireDuration);
        else if (SkillWords.contains(what))
            what = Engine::EnumName(SkillWords.at(what));
        // stod stops at the per cent sign or the unit, so neither has to be cut off first. Names
        // missing from SkillWords stay as words and must match the keys used in Given.
        Add(bonuses, what, std::stod(entry.substr(sign)) / (entry.ends_with('%') ? 100 : 1));
    }
    return bonuses;
}

// What must read the same in both languages.
std::string Figures(const std::string& text) {
    // Keeps the signed numbers in order and drops all else: "Jumps +1, cooldown -2%" becomes
    // "+1-2%". Spaces are made plain first, or a number would stay glued to its word and be
    // missed.
    std::string figures;
    std::istringstream words(Spaced(text));
    for (std::string word; words >> word;) {
        if (word[0] == '+' || word[0] == '-') figures += word.substr(0, word.find_first_not_of("+-0123456789.%"));
    }
    return figures;
}

// A level's text names the starting skills, and lists its bonuses on a second line.
std::string BonusLine(const std::string& text) {
    // A text without a second line promises no bonuses, and the empty string turns into an empty
    // map in Promised.
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(end + 1);
}

class ProgressTexts : public Testing::GameTest {
protected:
    static ClassManager& Classes() { return *ClassManager::instance(); }
    static ResearchManager& Research() { return *ResearchManager::instance(); }

    // Starts a run in which that class is the only one learned.
    static void Enter(Kind_Class selected, Kind_Class learned, int level) {
        // The loop ends when GetClass has no row for the number. Every other class is set to 0,
        // since a mastered one would add its bonus to this run as well.
        for (int kind = 0; auto* row = Classes().GetClass(static_cast<Kind_Class>(kind)); ++kind) {
            row->SetLevel(row->Class == learned ? level : 0);
        }
        Classes().SetSelectedClass(selected);
        // Going through the lobby first ends the run that an earlier call may have left going.
        Play().EnterLobby(0, false);
        Play().EnterGame(1, false, Kind_Class::Count);
    }

    // What the run has over that of a player without a class. Uses up its free picks.
    static Bonuses Given() {
        // Everything is measured before the free picks are taken, because each pick raises a
        // skill. Rates whose neutral value is 1 have 1 taken off, so a class that gives nothing
        // leaves no entry.
        Bonuses bonuses = GivenToSkills();
        Add(bonuses, "all damage", Hero().GetDamageRate_Passive() - 1);
        Add(bonuses, "damage per hit", Hero().GetAdditionalDamage_Passive());
        Add(bonuses, "max health", Battle().HP_Max / Battle().HP_MAX_INITIALIZE - 1);
        Add(bonuses, "healing", Hero().GetHealingPowerRate_Passive());
        const SkillBase& absorb = *Battle().GetSkill(Skill_Kind::MpObtainRate);
        const LevelTables& rows = Hero().ReceiverOf(absorb.Kind)->TablesOf(absorb.Kind);
        // The skill of that name adds to the same rate, so the part that comes from its level is
        // taken off and only the class's share remains.
        Add(bonuses, "energy gain",
            Hero().GetMpObtainRate_Passive() - rows.FromLevels(absorb.Level, Stat::MpObtainRate));

        SkillSelectWindow& window = *UIManager::instance()->SkillSelectWindow();
        // Each window that is open stands for one free pick. It is closed and the pick is spent on
        // MoveSpeed, which none of the amounts measured here includes, until no further window
        // appears.
        while (window.Owner().IsActiveInHierarchy()) {
            Add(bonuses, "starting picks", 1);
            window.Close(true);
            Battle().SkillLevelUp(Skill_Kind::MoveSpeed, true);
        }
        // Filling the energy brings up an ordinary level-up choice. Cards beyond the usual number
        // are the class's gift, and the choice is then declined so that no window stays open.
        Battle().ObtainMP(Battle().NeedMP());
        int cards = 0;
        for (const auto& card : window.LevelUpButtons) cards += card.ButtonRoot->IsActiveInHierarchy();
        Add(bonuses, "level-up cards", cards - BattleInfoManager::Enable_SelectSkillCount);
        window.OnClickNoSelect();
        return bonuses;
    }

    // A class with two skills states once what it gives to both.
    static Bonuses GivenToSkills() {
        // The first skill with any bonus sets the result, and each later one must have none or
        // exactly the same. Two skills with 10% more damage thus give 1000 once and not 2000, as
        // the text says it once.
        Bonuses bonuses;
        for (const SkillBase& skill : Battle().Skills()) {
            if (!dynamic_cast<ActiveSkill*>(Hero().ReceiverOf(skill.Kind))) continue;
            const SkillRules& rules = SkillRules::Of(skill.Kind);
            Bonuses own;
            for (const Stat stat : rules.adders) Add(own, Engine::EnumName(stat), rules.FromClass(stat));
            if (bonuses.empty()) bonuses = own;
            EXPECT_TRUE(own.empty() || own == bonuses) << skill.Name_Eng;
        }
        return bonuses;
    }
};

class ClassTexts : public ProgressTexts, public testing::WithParamInterface<int> {};

TEST_P(ClassTexts, StateWhatARunIsGiven) {
    const auto& row = *Classes().GetClass(static_cast<Kind_Class>(GetParam()));
    SCOPED_TRACE(row.Name);
    for (int level = 1; level <= row.Level_Max; ++level) {
        const std::string& korean = row.LevelInfos[level - 1].Explanatoin;
        const std::string& english = row.LevelInfos[level - 1].Explanatoin_Eng;
        EXPECT_EQ(Figures(BonusLine(korean)), Figures(BonusLine(english))) << korean;

        Enter(row.Class, row.Class, level);
        for (const SkillBase& skill : Battle().Skills()) {
            // Skills at their usual starting level are not the class's doing. The others must be
            // named, with " Lv.2" and so on only above level 1.
            if (skill.Level == Battle().InitialLevel(skill.Kind)) continue;
            const std::string above = skill.Level > 1 ? " Lv." + std::to_string(skill.Level) : "";
            EXPECT_THAT(korean, HasSubstr(skill.Name + above));
            EXPECT_THAT(english, HasSubstr(skill.Name_Eng + above));
        }
        Bonuses promised = Promised(BonusLine(english));
        // At the top level the mastery bonus applies in the class's own run too, on top of the
        // level's list. These amounts are already in ten-thousandths and are added as they are.
        if (row.IsMaster()) {
            for (const auto& [what, amount] : Promised(row.Explanation_Master_Eng)) promised[what] += amount;
        }
        EXPECT_EQ(Given(), promised) << english;
    }

    // Another class is played while this one is mastered, so only the mastery bonus may remain.
    // Rookie needs a different partner, as it would otherwise be tested against itself.
    Enter(row.Class == Kind_Class::Rookie ? Kind_Class::Witch : Kind_Class::Rookie, row.Class, row.Level_Max);
    EXPECT_EQ(Given(), Promised(row.Explanation_Master_Eng)) << "in another class's run";
    EXPECT_EQ(Figures(row.Explanation_Master), Figures(row.Explanation_Master_Eng));
}

// The range leaves out its end, so Count itself is not tested.
INSTANTIATE_TEST_SUITE_P(Classes, ClassTexts, testing::Range(0, static_cast<int>(Kind_Class::Count)));

TEST_F(ProgressTexts, EveryResearchStatesItsEffectWithItsSignAndUnit) {
    StartRun();
    for (const auto& row : Research().ResearchInfos) {
        // Move speed is stored as an amount of speed and becomes a share only when divided by the
        // hero's top speed, which is why a run is started first.
        const double step = row.Kind == ResearchKind::MoveSpeed ? row.UseValue / Hero().SpeedMax : row.UseValue;
        const bool isCount = row.Kind == ResearchKind::FreeSkill;
        const bool isCooldown = row.Kind == ResearchKind::BaseProjectile || row.Kind == ResearchKind::CoolTime;
        const std::string figure = std::string(isCooldown ? "-" : "+") + (isCount ? "{0}" : "{0}%");
        EXPECT_THAT(row.Explanation, testing::EndsWith(figure));
        EXPECT_THAT(row.Explanation_Eng, testing::EndsWith(figure));
        // Shorter cooldowns have a negative UseValue but a positive Value, because the text
        // supplies the minus: -0.02 needs a Value of 2 and a text ending in "-{0}%". A count is
        // compared without the factor of 100.
        EXPECT_NEAR(isCount ? step : step * 100, isCooldown ? -row.Value : row.Value, 1e-3) << row.Name_Eng;
    }
}

}  // namespace
}  // namespace Tessary
