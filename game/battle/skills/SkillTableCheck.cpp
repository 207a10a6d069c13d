/*
 * Checks the skill, artifact, class and research tables against each other and against the
 * player's template, naming the row and what was expected of it. Validate goes through the skills
 * one by one, then the artifacts, and last the totals that all the tables can reach together. The
 * order matters: the totals use receivers and rows that the earlier steps have required, so the
 * code counts on a failed Engine::Require not returning.
 */
#include "game/battle/skills/SkillTableCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "game/battle/actors/Player.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/skills/Companions.h"
#include "game/battle/skills/Manager_Shield.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {
namespace {

using Artifact = ArtifactManager::ArtifactInfo;
using Effect = ArtifactManager::ArtifactEffectInfo;

void Expect(bool condition, std::string_view row, std::string_view expected) {
    // Gives texts such as "skill Meteor: expected an Icon". The arguments are built even when the
    // condition holds, so a condition can't guard what goes into its own message.
    Engine::Require(condition, fmt::format("{}: expected {}", row, expected));
}

std::string RowName(Skill_Kind kind) {
    return fmt::format("skill {}", Engine::EnumName(kind));
}

bool HasTexts(const auto& row) {
    // Takes any row with these four fields: skills, properties and artifacts. The level-up texts
    // belong to skills alone and are checked in CheckCard.
    return !row.Name.empty() && !row.Name_Eng.empty() && !row.Explanation.empty() && !row.Explanation_Eng.empty();
}

void CheckCard(const SkillBase& skill, int initialLevel) {
    const std::string row = RowName(skill.Kind);
    Expect(skill.Icon != nullptr, row, "an Icon");
    Expect(HasTexts(skill) && !skill.Explanation_LevelUp.empty() && !skill.Explanation_LevelUp_Eng.empty(), row,
           "every text in both languages");
    Expect(skill.SelectRate > 0, row, "a SelectRate above 0");
    Expect(initialLevel >= 0 && initialLevel <= skill.MaxLevel, row, "a first level from 0 to MaxLevel");
}

// Otherwise the skill would stay open with nothing that a pick could raise.
void CheckProperties(const SkillBase& skill) {
    const std::string row = RowName(skill.Kind);
    std::set<int> ids;
    std::set<const Engine::Sprite*> icons;
    // Wider than MaxLevel, so that adding up large entries can't overflow an int.
    long long levels = 0;
    for (const SkillProperty& property : skill.Properties) {
        const std::string name = fmt::format("{}, property {}", row, property.ID);
        Expect(HasTexts(property), name, "every text in both languages");
        // Properties are looked up by ID, so two with the same one could not be told apart.
        Expect(ids.insert(property.ID).second, name, "an ID of its own");
        // The cards of one choice must tell apart what each changes.
        Expect(property.Icon != nullptr, name, "an Icon");
        Expect(icons.insert(property.Icon).second, name, "an Icon that no other property of the skill has");
        levels += property.MaxLevel;
    }
    // CanSelectProperty goes by the number of steps and IsMaxLevel by PropertyLevel_Max. With 2
    // steps and a maximum of 3, the third pick would not open and the skill could not count as
    // finished.
    Expect(std::ssize(skill.PropertyLevel_Step) == skill.PropertyLevel_Max, row,
           "a PropertyLevel_Step for each pick up to PropertyLevel_Max");
    // Two properties of 2 levels each can't fill a PropertyLevel_Max of 5.
    Expect(levels >= skill.PropertyLevel_Max, row, "enough property levels to reach PropertyLevel_Max");
    for (const int step : skill.PropertyLevel_Step)
        Expect(step <= skill.MaxLevel, row, "no PropertyLevel_Step above MaxLevel");
}

void CheckRows(const SkillBase& skill, const LevelTables& tables) {
    const std::string row = RowName(skill.Kind);
    const SkillRules& rules = tables.Rules();
    Expect(rules.kind == skill.Kind, row, "its own receiver on the player");
    // A skill without level columns, such as Satellite, needs no rows. Spare rows are accepted.
    Expect(rules.levelColumns.empty() || std::ssize(tables.LevelInfos) >= skill.MaxLevel, row,
           fmt::format("{} rows of LevelInfos on the player", skill.MaxLevel));
    Expect(skill.Properties.size() <= rules.propertyColumns.size(), row,
           fmt::format("at most {} properties", rules.propertyColumns.size()));
    for (std::size_t i = 0; i < skill.Properties.size(); ++i) {
        const int needed = skill.Properties[i].MaxLevel;
        // Rows belong to a property by its position in Properties, not by its ID. The message
        // counts from 1.
        Expect(std::ssize(tables.LevelInfos_Property[i]) >= needed, row,
               fmt::format("{} rows of LevelInfos_Property_{} on the player", needed, i + 1));
    }
}

float AmountFor(Skill_Kind kind, const Effect& effect) {
    const bool counts = IsCount(effect.Effect);
    // Of the effects aimed at Count, only whole-number stats reach a skill. A FireCount of 1 for
    // Count gives 1 for Meteor and 0 for DamageField, which doesn't read it; a DamageRate for
    // Count gives 0 everywhere.
    const bool aimed = effect.TargetSkill == kind || (counts && effect.TargetSkill == Skill_Kind::Count);
    if (!aimed || !SkillRules::Of(kind).Reads(effect.Effect)) return 0;
    if (effect.Effect == Stat::Special) return effect.Value_Int == ActiveSkill::SpecialID ? 1 : 0;
    return counts ? static_cast<float>(effect.Value_Int) : effect.Value_Float;
}

bool IsRead(const Effect& effect) {
    for (int kind = 0; kind < SkillCount; ++kind) {
        // An effect whose amount is 0 is refused as well, since it changes nothing either.
        if (AmountFor(static_cast<Skill_Kind>(kind), effect) != 0) return true;
    }
    return false;
}

void CheckArtifacts(const std::vector<Artifact>& artifacts) {
    std::set<int> ids;
    for (const Artifact& artifact : artifacts) {
        // Entries with ID 0 are passed over, here and in ArtifactReach, so several may share that
        // ID.
        if (artifact.ID == 0) continue;
        const std::string row = fmt::format("artifact {}", artifact.ID);
        Expect(ids.insert(artifact.ID).second, row, "an ID of its own");
        Expect(artifact.Icon != nullptr, row, "an Icon");
        Expect(HasTexts(artifact), row, "every text in both languages");
        Expect(!artifact.Effects.empty(), row, "an effect");
        for (const Effect& effect : artifact.Effects) {
            Expect(IsRead(effect), row,
                   fmt::format("an effect that a skill reads, but this {} for {} changes nothing",
                               Engine::EnumName(effect.Effect), Engine::EnumName(effect.TargetSkill)));
        }
    }
}

// The largest of sign * valueAt(level) over the levels up to `highest`, with its sign given back.
float Furthest(int highest, float sign, const auto& valueAt) {
    // Starts at 0, so values that lead the other way count as no change. With a sign of -1, the
    // values -0.1 and -0.3 give -0.3, while 0.1 and 0.2 give 0.
    float furthest = 0;
    for (int level = 1; level <= highest; ++level) furthest = std::max(furthest, sign * valueAt(level));
    return sign * furthest;
}

template <class Receiver>
const Receiver& ReceiverAs(const Player& player, Skill_Kind kind) {
    // The receiver must exist. Casting to a reference throws std::bad_cast when it is of another
    // type.
    return dynamic_cast<const Receiver&>(*player.ReceiverOf(kind));
}

}  // namespace

void SkillTableCheck::Describe(Engine::Description& d) {
    d.Required("Skills", Skills);
    d.Required("Artifacts", Artifacts);
    d.Required("Classes", Classes);
    d.Required("Research", Research);
}

void SkillTableCheck::Validate() const {
    const auto* player =
        ResourcesManager::RequireTemplate(PlayManager::PLAYER_PATH, PlayManager::PLAYER_NAME).GetComponent<Player>();
    Engine::Require(player != nullptr, "expected a Player on the player's template");

    for (int index = 0; index < SkillCount; ++index) {
        const auto kind = static_cast<Skill_Kind>(index);
        const SkillBase& skill = Skills->Skills()[index];
        Expect(skill.Kind == kind, RowName(kind), "the Kind that it is listed under");
        // Must stay ahead of the CheckRows call, which dereferences the receiver.
        Expect(player->ReceiverOf(kind) != nullptr, RowName(kind), "its own receiver on the player");
        CheckCard(skill, Skills->InitialLevel(kind));
        CheckProperties(skill);
        CheckRows(skill, player->ReceiverOf(kind)->TablesOf(kind));
    }
    CheckArtifacts(Artifacts->ArtifactInfos);
    // A loop of its own, because each launcher's cooldown also draws on the rows of the CoolTime
    // skill, which have to be checked first.
    for (const SkillBase& skill : Skills->Skills()) CheckCooldown(*player, skill.Kind);
    CheckCompanionLooks(*player);
}

void SkillTableCheck::CheckCooldown(const Player& player, Skill_Kind kind) const {
    const auto* launcher = dynamic_cast<const Launcher_Base*>(player.ReceiverOf(kind));
    // Receivers that are not launchers have no cooldown to check.
    if (!launcher) return;
    using ResearchKind = ResearchManager::ResearchKind;
    const auto* research = Research->GetResearchInfo(kind == Skill_Kind::BaseProjectile ? ResearchKind::BaseProjectile
                                                                                        : ResearchKind::CoolTime);
    // Starts from the plain cooldown and adds the lowest share from each source; research that
    // would lengthen it counts as 0. Shares of -0.4, -0.2, -0.3 and -0.05 leave 0.05, so 10 s can
    // fall to 0.5 s. Both skills go into one ArtifactReach call because they compete for the same
    // slots; two calls would fill the slots twice.
    const float rate = 1 + Reach(player, kind, Stat::CoolRate, Towards::Least) +
                       Reach(player, Skill_Kind::CoolTime, Stat::CoolRate, Towards::Least) +
                       ArtifactReach({kind, Skill_Kind::CoolTime}, Stat::CoolRate, Towards::Least) +
                       (research ? std::min(research->UseValue * static_cast<float>(research->MaxLevel), 0.0f) : 0);
    // Rates that add up to exactly -1 on paper can leave a hair in floats.
    constexpr float LeastRate = 0.001f;
    Expect(launcher->Launcher_Cool > 0 && rate > LeastRate, RowName(kind),
           fmt::format("a cooldown that stays above 0, but it can fall to {:.2f} s", launcher->Launcher_Cool * rate));
}

void SkillTableCheck::CheckCompanionLooks(const Player& player) const {
    const auto check = [&](Skill_Kind kind, Stat stat, int start, std::size_t prepared, std::string_view field) {
        const float most = static_cast<float>(start) + Reach(player, kind, stat, Towards::Most) +
                           ArtifactReach({kind}, stat, Towards::Most);
        Expect(static_cast<float>(prepared) >= most, RowName(kind),
               fmt::format("{} entries in {} on the player", most, field));
    };
    using enum Skill_Kind;
    // Satellite has no level column for its count, so its MaxLevel serves as the start. With 5
    // levels, 2 from a property, 1 from the class and 2 from artifacts, it needs 10 Roots.
    check(Satellite, Stat::LauncherCount, Skills->GetSkill(Satellite)->MaxLevel,
          ReceiverAs<Manager_Satellite>(player, Satellite).Roots.size(), "Roots");
    check(Spirit, Stat::LauncherCount, 0, ReceiverAs<Manager_Spirit>(player, Spirit).Spirits.size(), "Spirits");
    check(Shield, Stat::ChargeCount_Max, 1, ReceiverAs<Manager_Shield>(player, Shield).ShieldObject.size(),
          "ShieldObject");
}

// To be safe, it lets every property be at its best level at once.
float SkillTableCheck::Reach(const Player& player, Skill_Kind kind, Stat stat, Towards end) const {
    // The enum's value is the sign itself. Furthest multiplies by it twice, which gives the amount
    // back only for 1 and -1.
    const auto sign = static_cast<float>(end);
    const SkillBase& skill = *Skills->GetSkill(kind);
    const LevelTables& tables = player.ReceiverOf(kind)->TablesOf(kind);

    // Takes the best single level, not a sum over levels, so a row has to hold the whole amount
    // for its level.
    float reach = Furthest(skill.MaxLevel, sign, [&](int level) { return tables.FromLevels(level, stat); });
    for (std::size_t i = 0; i < skill.Properties.size(); ++i) {
        reach += Furthest(skill.Properties[i].MaxLevel, sign,
                          [&](int level) { return tables.FromProperty(i, level, stat); });
    }
    for (const SkillRules::ClassBonus& bonus : tables.Rules().classBonuses) {
        if (bonus.stat != stat) continue;
        // Bonuses of different classes would add up here though one class is selected at a time,
        // so the result can err only towards a stricter check.
        reach += Furthest(Classes->GetClass(bonus.owner)->Level_Max, sign, [&](int level) { return bonus.At(level); });
    }
    return reach;
}

float SkillTableCheck::ArtifactReach(std::initializer_list<Skill_Kind> kinds, Stat stat, Towards end) const {
    const auto sign = static_cast<float>(end);
    // The zeros also guarantee enough entries for the sum below when few artifacts are listed.
    std::vector<float> amounts(ArtifactManager::SLOT_MAX);  // a slot may stay empty
    for (const Artifact& artifact : Artifacts->ArtifactInfos) {
        if (artifact.ID == 0) continue;
        float& amount = amounts.emplace_back();
        for (const Effect& effect : artifact.Effects) {
            if (effect.Effect != stat) continue;
            for (const Skill_Kind kind : kinds) amount += sign * AmountFor(kind, effect);
        }
    }
    // After the change of sign, the largest amounts are the most extreme ones. With 3 slots, the
    // least for -0.1, 0.05 and -0.2 comes from 0.2, 0.1 and an empty slot, which gives -0.3.
    std::ranges::sort(amounts, std::greater());
    return sign * std::accumulate(amounts.begin(), amounts.begin() + ArtifactManager::SLOT_MAX, 0.0f);
}

}  // namespace Tessary
