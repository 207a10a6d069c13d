/*
 * Commands that read or change the game through its managers. Most begin with a check that throws,
 * either RunningPlayer for those that need a run or LoadedAccount for those that touch saved
 * progress, and only then read or write. LoadedAccount may run frames while it waits. The bot and
 * monkey commands hand control to their players and report the outcome, while the cheats write to
 * the managers directly and add nothing to the answer.
 */
#include <algorithm>
#include <map>

#include "engine/scene/Time.h"
#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/ItemManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/sound/SoundManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/LobbyWindow.h"
#include "game/meta/progress/ArtifactManager.h"
#include "game/meta/progress/ResearchManager.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Interface.h"
#include "tools/playtest/Monkey.h"

// Reading the game's state, playing it, and setting situations up.
namespace Playtest {
namespace {

using namespace Tessary;

constexpr double LoadingPatience = 10;
constexpr int MostSpawns = 10'000;
constexpr float EndlessDebt = 1e7;

template <class Manager>
Manager& Get() {
    // Looked up at each use, because which managers exist depends on the scene.
    if (!Manager::instance())
        throw std::runtime_error("this scene has no " + Engine::ComponentType::NameOf(typeid(Manager)));
    return *Manager::instance();
}

// Turns a failed lookup into an error, so that callers can go on with a reference.
template <class Row>
Row& Existing(Row* row) {
    if (!row) throw std::runtime_error("the table has no such row");
    return *row;
}

// Several commands call this only for its check and drop the result.
Player& RunningPlayer() {
    Player* player = Get<PlayManager>().CurrentPlayer();
    if (!player) throw std::runtime_error("no run is under way");
    return *player;
}

// What is set before the load would be lost to it.
AccountManager& LoadedAccount(Driver& driver) {
    AccountManager& account = Get<AccountManager>();
    // An account that has loaded costs no frame. Otherwise up to 600 frames run, and a quit or a
    // fault ends the wait early with the same error.
    if (!driver.RunUntil([&] { return account.IsLoadComplete(); }, LoadingPatience)) {
        throw std::runtime_error("the account has not loaded");
    }
    return account;
}

void State(Driver&, Arguments&, Answer& answer) {
    const BattleInfoManager& run = Get<BattleInfoManager>();
    // Null between runs, which is no error here: the position is then reported as the origin.
    const Player* player = Get<PlayManager>().CurrentPlayer();
    const Engine::Vector3 position = player ? player->Position() : Engine::Vector3(0);
    answer["step"] = Engine::EnumName(Get<PlayManager>().CurrentStep());
    answer["timeScale"] = Engine::Time::Scale();
    const Engine::AudioSource* music = Get<SoundManager>().BGMSource();
    answer["music"] = music && music->Clip() ? music->Clip()->Name() : "";
    answer["points"] = Get<AccountManager>().Point();
    answer["hp"] = run.HP.Value();
    answer["hpMax"] = run.HP_Max.Value();
    answer["mp"] = run.MP.Value();
    answer["level"] = run.Level.Value();
    answer["kills"] = run.KillCount();
    // Counts the enemies in the list whose IsDead is false, so the dead that are still listed are
    // left out.
    answer["enemies"] = std::ranges::count(Get<EnemyManager>().List_Enemy(), false, &Enemy::IsDead);
    answer["position"] = {position.x, position.y};
    for (const SkillBase& skill : run.Skills())
        answer["skills"][std::string(Engine::EnumName(skill.Kind))] = skill.Level;
    for (const auto& row : Get<ResearchManager>().ResearchInfos) {
        answer["research"][std::string(Engine::EnumName(row.Kind))] = {row.Level(), row.MaxLevel};
    }
    // Created up front, so that an inventory without artifacts reads as an empty list and not as a
    // missing entry.
    answer["artifacts"] = Answer::array();
    for (const auto& slot : Get<ArtifactManager>().ArtifactInventory) {
        if (!slot.IsEmpty()) answer["artifacts"].push_back(slot.ArtifactID);
    }
}

float SecondsPlayed() {
    const StageManager& stage = Get<StageManager>();
    // Zero while a run is alive but its play has not begun. Once the run is no longer alive the
    // first test fails, so RunningPlayer is not asked and cannot throw.
    return stage.IsRunAlive() && !RunningPlayer().IsPlaying() ? 0 : stage.PlayTime();
}

void PlayBot(Driver& driver, Arguments& arguments, Answer& answer) {
    const double seconds = arguments.Seconds();
    const Bot::Style style = arguments.Remaining() > 0 ? arguments.Enumerator<Bot::Style>() : Bot::Style::kite;
    // Called for its check, so that the bot is not started without a run.
    RunningPlayer();
    Bot bot(driver, style);
    bot.Play(seconds);

    const bool over = IsOnShow("InGame/GameOverWindow");
    // The result window opens for both endings, so its presence only tells that the run is over,
    // and IsGameOver tells which way.
    answer["result"] = !over ? "playing" : Get<PlayManager>().IsGameOver() ? "defeat" : "clear";
    answer["seconds"] = SecondsPlayed();
    answer["kills"] = Get<BattleInfoManager>().KillCount();
    answer["level"] = Get<BattleInfoManager>().Level.Value();
    answer["levelUps"] = bot.LevelUpTimes();
    answer["artifactsMet"] = bot.ArtifactsMet();
}

// Buys the cheapest level of any class or research, again and again, as far as the points go.
void Spend(Driver& driver, Arguments&, Answer& answer) {
    const AccountManager& account = LoadedAccount(driver);
    answer["bought"] = 0;
    // The count goes up after each purchase. It lives in the answer, so it is right wherever the
    // loop returns.
    for (;; answer["bought"] = answer["bought"].get<int>() + 1) {
        // Sorted by price and rebuilt each round, since a purchase can change a price or use up a
        // row. Equal prices are all kept, and the one entered first is bought first, so research
        // goes before a class.
        std::multimap<std::int64_t, std::function<void()>> offers;
        for (auto& row : Get<ResearchManager>().ResearchInfos) {
            if (!row.IsMax()) offers.emplace(row.NeedPrice(), [&row] { row.LevelUp(); });
        }
        // Counts the kinds up from 0 until there is no class for one, so a gap in the kinds would
        // end the search early.
        for (int kind = 0; auto* row = Get<ClassManager>().GetClass(static_cast<ClassManager::Kind_Class>(kind));
             ++kind) {
            if (!row->IsMaster()) offers.emplace(row->CurrentPrice(), [row] { row->LevelUp(); });
        }
        answer["done"] = offers.empty();
        // With 100 points and offers at 120 and 150 it stops here, and done stays false because
        // something was left to buy. The emptiness test has to come first, as begin() of an empty
        // map must not be read.
        if (offers.empty() || offers.begin()->first > account.Point()) return;
        offers.begin()->second();
    }
}

void PlayMonkey(Driver& driver, Arguments& arguments, Answer& answer) {
    const double seconds = arguments.Seconds();
    LoadedAccount(driver);
    const Monkey::Tally tally = Monkey(driver, arguments.Count()).Play(seconds);
    answer["seconds"] = tally.seconds;
    answer["gameSeconds"] = tally.gameSeconds;
    answer["runs"] = tally.runs;
    answer["quit"] = driver.IsQuitting();
}

void CheatPoints(Driver& driver, Arguments& arguments, Answer&) {
    LoadedAccount(driver).SetPoint(arguments.Integer(0, std::numeric_limits<long long>::max()));
}

void CheatClass(Driver& driver, Arguments& arguments, Answer&) {
    AccountManager& account = LoadedAccount(driver);
    auto& row = Existing(Get<ClassManager>().GetClass(arguments.Enumerator<ClassManager::Kind_Class>()));
    // A level above the maximum is refused here, whereas the research command lowers it to the
    // maximum.
    row.SetLevel(static_cast<int>(arguments.Integer(0, row.Level_Max)));
    // The level is set first, so that the save, the selection and the lobby all meet the new one.
    account.SaveClassProgress(row.Class);
    Get<ClassManager>().SetSelectedClass(row.Class);
    Get<UIManager>().LobbyWindow()->ShowClass(row.Class);
}

void CheatResearch(Driver& driver, Arguments& arguments, Answer&) {
    AccountManager& account = LoadedAccount(driver);
    auto& row = Existing(Get<ResearchManager>().GetResearchInfo(arguments.Enumerator<ResearchManager::ResearchKind>()));
    // With a maximum of 10, asking for 25 gives 10.
    row.SetLevel(std::min(arguments.Count(), row.MaxLevel));
    account.SaveResearch();
}

void CheatRun(Driver& driver, Arguments& arguments, Answer&) {
    LoadedAccount(driver);
    // Looked up before anything starts, so an unknown stage fails without entering a run.
    const int stageID = Existing(Get<StageManager>().GetStageInfo(arguments.Count())).ID;
    if (Get<PlayManager>().CurrentPlayer()) throw std::runtime_error("a run is under way");
    Get<PlayManager>().EnterGame(stageID, false, ClassManager::Kind_Class::Count);
}

// A level past the maximum also completes the properties.
void CheatSkill(Driver&, Arguments& arguments, Answer&) {
    SkillBase& skill = Existing(Get<BattleInfoManager>().GetSkill(arguments.Enumerator<Skill_Kind>()));
    // Kept as it was asked for, because the loop below has to know whether it exceeds the maximum.
    const int level = arguments.Count();
    Player& player = RunningPlayer();
    skill.InitPropertiesLevel();
    skill.SetLevel(std::min(level, skill.MaxLevel));
    // With a maximum of 5, level 6 sets the skill to 5 and then raises its properties in turn, 0,
    // 1, 2, 0 and so on for three of them, until the skill can no longer be offered. Level 5 skips
    // the loop.
    for (std::size_t turn = 0; level > skill.MaxLevel && skill.CanBeOffered(); ++turn) {
        skill.LevelUp_Property(skill.Properties[turn % skill.Properties.size()].ID);
    }

    // No run ever takes a skill away, so a receiver would go on as it was.
    SkillReceiver* receiver = player.ReceiverOf(skill.Kind);
    // A receiver that also serves MaxHP is not this skill's own, and switching it off would take
    // other skills with it.
    const bool shared = receiver == player.ReceiverOf(Skill_Kind::MaxHP);
    if (receiver && !shared) receiver->Owner().SetActive(level > 0);
    // Comes last, so that the player is told of the final level and properties.
    player.OnSkillLevelUp(skill);
}

// Into the first free slot, or else the last.
void CheatArtifact(Driver&, Arguments& arguments, Answer&) {
    RunningPlayer();
    ArtifactManager& artifacts = Get<ArtifactManager>();
    // Checked before a slot is chosen, so an unknown artifact leaves the inventory alone.
    const int id = Existing(artifacts.GetArtifactInfo(arguments.Count())).ID;
    // The search stops at SLOT_MAX - 1 without looking whether that slot is free. With slots 0 and
    // 1 taken it ends at 2, and with all taken at the last one.
    int slot = 0;
    while (slot + 1 < ArtifactManager::SLOT_MAX && !artifacts.ArtifactInventory[slot].IsEmpty()) ++slot;
    artifacts.EquipArtifact(id, slot);
}

void CheatSpawn(Driver& driver, Arguments& arguments, Answer&) {
    RunningPlayer();
    // Read in a statement of its own, ahead of the count, to keep the order of the script's words.
    const int id = arguments.Count();
    for (long long left = arguments.Integer(0, MostSpawns); left > 0; --left) {
        // A null enemy stops the command with an error, and those created before it remain.
        Existing(Get<EnemyManager>().CreateEnemy(id, false));
    }
    driver.RunFrame();
}

// For the rest of this run.
void CheatInvulnerable(Driver&, Arguments&, Answer&) {
    Player& player = RunningPlayer();
    // Taking any finite time from infinity leaves infinity, so this span cannot run down. It is
    // set before the call that begins the immunity.
    player.DamageImmunTime = std::numeric_limits<float>::infinity();
    player.SetDamageImmun();
}

// Runs the count-down, then takes the waves, the drops and the level-ups out of the run.
void CheatQuiet(Driver& driver, Arguments&, Answer&) {
    const Player& player = RunningPlayer();
    // Returns at once when play has already begun. A quit, a fault or ten seconds without play end
    // in the error.
    if (!driver.RunUntil([&] { return player.IsPlaying(); }, LoadingPatience))
        throw std::runtime_error("play has not started");
    Get<EnemyManager>().Clear();
    Get<ItemManager>().Stop();
    for (const Item* item : Get<ItemManager>().Items()) Engine::Destroy(&item->Owner());
    // Energy starts ten million below zero, and whatever is gained has to make up that debt first.
    // A float holds this number exactly, being below 2^24.
    Get<BattleInfoManager>().MP.SetValue(-EndlessDebt);
}

void CheatEnergy(Driver&, Arguments& arguments, Answer&) {
    RunningPlayer();
    Get<BattleInfoManager>().ObtainMP(static_cast<float>(arguments.Count()));
}

void CheatOffer(Driver&, Arguments&, Answer&) {
    RunningPlayer();
    Get<ArtifactManager>().ObtainArtifact();
}

// Square brackets mark an optional argument: PlayBot asks Remaining() before it reads the style,
// and falls back to kiting.
constexpr Command Commands[] = {
    {"state", "", State},
    {"bot", "SECONDS [STYLE]", PlayBot},
    {"monkey", "SECONDS SEED", PlayMonkey},
    {"spend", "", Spend},
    {"cheat points", "N", CheatPoints},
    {"cheat class", "KIND LEVEL", CheatClass},
    {"cheat research", "KIND LEVEL", CheatResearch},
    {"cheat run", "STAGE", CheatRun},
    {"cheat skill", "KIND LEVEL", CheatSkill},
    {"cheat artifact", "ID", CheatArtifact},
    {"cheat spawn", "ID COUNT", CheatSpawn},
    {"cheat invulnerable", "", CheatInvulnerable},
    {"cheat quiet", "", CheatQuiet},
    {"cheat energy", "N", CheatEnergy},
    {"cheat offer", "", CheatOffer},
};

}  // namespace

std::span<const Command> GameCommands() {
    return Commands;
}

}  // namespace Playtest
