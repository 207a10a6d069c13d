/*
 * Plays the game from the lobby through a run to the result screen and back, and checks what is
 * paid, shown and saved. The bot's answer gives the run's result, kills and seconds, and later
 * checks of points and lobby texts are worked out from these numbers. Tests that end the process
 * go on with the same Playtest, so what they see next comes from the data folder.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>

#include "tests/play/Playtest.h"

namespace {

using nlohmann::json;

// Every step is real pointer input.
class WholeRun : public testing::Test {
protected:
    void Start() { game.Do("until Lobby/LobbyWindow\nwait 1.5\ntap Lobby/LobbyWindow OnClickStart\nwait 0.1"); }
    void Collect() { game.Do("wait 9\ntap InGame/GameOverWindow OnClickCollect\nuntil Lobby/LobbyWindow"); }
    json State() { return game.Do("state"); }

    Testing::Playtest game;
};

TEST_F(WholeRun, ADefeatIsPaidAndRecordedForGood) {
    Start();
    const json run = game.Do("bot 200 still");
    ASSERT_EQ(run["result"], "defeat");
    game.Do("expect InGame/GameOverWindow GAME OVER");
    Collect();
    // A killed process gets no chance to save, so the checks below pass only if the result was on
    // disk before.
    game.Kill();

    const int kills = run["kills"];
    // Any fraction is dropped: 125.7 becomes 125, which the lobby has to show as 02:05.
    const int seconds = run["seconds"];
    game.Do("until Lobby/LobbyWindow\nwait 1.5");
    // Four kills make a point, so 23 pay 5. With fewer than 4, the next check would only compare 0
    // with 0.
    EXPECT_GT(kills, 4);
    EXPECT_EQ(State()["points"], kills / 4);
    game.Do(fmt::format("expect Lobby/LobbyWindow Kill {}", kills));
    game.Do(fmt::format("expect Lobby/LobbyWindow Time {:02}:{:02}.", seconds / 60, seconds % 60));
}

TEST_F(WholeRun, AClearPaysItsBonusAndLeadsToTheNextStage) {
    Start();
    const json run = game.Do("cheat invulnerable\nbot 600");
    ASSERT_EQ(run["result"], "clear");
    EXPECT_NEAR(run["seconds"].get<double>(), 300, 0.1);
    game.Do("expect InGame/GameOverWindow STAGE CLEAR");
    Collect();
    const int points = State()["points"];
    // The bonus comes on top of kills / 4, so that is only a lower bound; the exact sum is kept to
    // compare after the restart.
    EXPECT_GT(points, run["kills"].get<int>() / 4);
    game.Quit();

    game.Do("until Lobby/LobbyWindow\nwait 1.5");
    EXPECT_EQ(State()["points"], points);
    game.Do("tap Lobby/LobbyWindow OnClickPreStage\nexpect Lobby/LobbyWindow Time 05:00.");
}

// How a game may end without a word to it: the commands before the end, and whether the process is killed after them
// or quits by itself.
struct GameEnd {
    const char* name;
    std::string commands;
    bool kill;
};

// The commands have to be answered before the game ends, since Do throws without an answer. Quit
// then waits for the process and expects status 0.
void EndGame(Testing::Playtest& game, const GameEnd& end) {
    if (!end.commands.empty()) game.Do(end.commands);
    end.kill ? game.Kill() : game.Quit();
}

const GameEnd Killed{"killed", "", true};
const GameEnd Quit{"quit", "quit", false};
const GameEnd QuitByTheBackKey{"quit by the back key", "key Escape\ntap Other/Popup_Quit OnClickQuit", false};

// A phone ends a game in the background when it likes, and a player may quit on the result screen. Either way the next
// start pays the result as a plain collect would, and only once.
TEST(ResultScreen, AClearLeftUncollectedIsPaidOnceAtTheNextStart) {
    for (const GameEnd& end : {Killed, Quit, QuitByTheBackKey}) {
        SCOPED_TRACE(end.name);
        Testing::Playtest game;
        game.Do("until Lobby/LobbyWindow\nwait 1.5\ntap Lobby/LobbyWindow OnClickStart\nwait 0.1");
        const json run = game.Do("cheat invulnerable\nbot 600");
        ASSERT_EQ(run["result"], "clear");
        const json shown = game.Do("wait 9\ntexts InGame/GameOverWindow")["texts"];
        // The texts are a flat list in which the sum follows its label, so total[1] is the entry
        // after the one found.
        const auto total = std::ranges::find(shown, json("Total points"));
        ASSERT_NE(total, shown.end());
        const int points = std::stoi(total[1].get<std::string>());
        EXPECT_GT(points, run["kills"].get<int>() / 4);
        EndGame(game, end);

        for (int start = 0; start < 2; ++start) {
            game.Do("until Lobby/LobbyWindow\nwait 1.5\nexpect Lobby/LobbyWindow STAGE 2");
            EXPECT_EQ(game.Do("state")["points"], points);
            game.Do(fmt::format("tap Lobby/LobbyWindow OnClickPreStage\nexpect Lobby/LobbyWindow Kill {}",
                                run["kills"].get<int>()));
            game.Do("expect Lobby/LobbyWindow Time 05:00.");
            game.Quit();
        }
    }
}

// A trial lends its class for one run. However that run ends, the next start selects the player's own class again.
TEST(Trial, AnEndedTrialLeavesThePlayersOwnClassSelected) {
    const GameEnd killedInThePause{"killed in the pause", "tap InGame/PauseButton OnClickPause", true};
    for (const GameEnd& end : {Killed, killedInThePause, Quit, QuitByTheBackKey}) {
        SCOPED_TRACE(end.name);
        Testing::Playtest game;
        game.Do(R"(until Lobby/LobbyWindow
                   wait 1.5
                   tap Lobby/LobbyWindow OnClickClass 2
                   tap Lobby/LobbyWindow OnClickTrial
                   tap Other/Popup_ExperienceAI OnClickOK
                   bot 5)");
        // Without a running trial, the 0 after the restart would prove nothing.
        ASSERT_EQ(game.Do("state")["skills"]["FrostNova"], 1) << "no trial of the Elementalist";
        EndGame(game, end);

        game.Do("until Lobby/LobbyWindow\nwait 1.5\nexpect Lobby/LobbyWindow Rookie");
        game.Do("tap Lobby/LobbyWindow OnClickStart");
        EXPECT_EQ(game.Do("state")["skills"]["FrostNova"], 0);
        game.Kill();
        game.Do("until Lobby/LobbyWindow\nwait 1.5\ntap Lobby/LobbyWindow OnClickClass 2");
        game.Do("expect Lobby/LobbyWindow Lv.0/6");
    }
}

TEST_F(WholeRun, OnlyAVideoWatchedToItsEndDoublesTheResult) {
    Start();
    const int kills = game.Do("bot 200 still")["kills"];
    game.Do(R"(wait 9
               tap InGame/GameOverWindow OnClickOpenVideo
               wait 2)");
    EXPECT_FALSE(game.Try("tap InGame/GameOverWindow OnClickCollect")["ok"]) << "the video takes all input";
    // Two videos are cut short, one by its button and one by the back key. The waits give a
    // wrongly granted reward time to show before the step is checked.
    game.Do("tap /Overlays/Video OnClickClose\nwait 6");
    game.Do("tap InGame/GameOverWindow OnClickOpenVideo\nwait 1\nkey Escape\nwait 6");
    EXPECT_EQ(game.Do("active Other/Popup_Quit")["active"], false) << "the back key closes the video alone";
    EXPECT_EQ(State()["step"], "INGAME");

    game.Do("tap InGame/GameOverWindow OnClickOpenVideo\nuntil Lobby/LobbyWindow 6");
    // Division comes first: 23 kills pay 5, doubled to 10, where 23 * 2 / 4 would give 11.
    EXPECT_EQ(State()["points"], kills / 4 * 2);
}

TEST_F(WholeRun, AVideoTooSoonAfterAnotherShowsItsCoolDown) {
    Start();
    // The first video ends in the lobby, where the gift and the research window have to be dealt
    // with before the achievements are tapped. The expected 00:2 leaves out the last digit, since
    // the cool-down runs on meanwhile.
    game.Do(R"(cheat invulnerable
               bot 600
               wait 9
               tap InGame/GameOverWindow OnClickOpenVideo
               until Lobby/LobbyWindow 6
               wait 0.5
               tap Lobby/WindowRoot/Popup_WelcomeGift OnClickOK
               wait 0.5
               tap Lobby/WindowRoot/ResearchWindow OnClickFreeSkill_Tuto
               tap Lobby/WindowRoot/ResearchWindow OnClickClose
               wait 0.3
               tap Lobby/LobbyWindow OnClickAchievement
               wait 2
               tap Lobby/WindowRoot/AchievementWindow OnClickOpenVideo
               wait 5.5
               tap Lobby/WindowRoot/AchievementWindow OnClickOpenVideo
               wait 0.5
               expect Other/Popup_RvLimit 00:2
               tap Other/Popup_RvLimit Close)");
}

TEST_F(WholeRun, TheSameSeedGivesTheSameRunWithOrWithoutDrawing) {
    const auto play = [](const std::string& between) {
        Testing::Playtest game({"--seed", "7", "--size", "180x320"});
        game.Do("until Lobby/LobbyWindow\nwait 1.5\ntap Lobby/LobbyWindow OnClickStart");
        // Only a text with {} takes up the folder's path; "state" has none and goes out unchanged.
        // The format is known only at run time, hence fmt::runtime.
        for (int i = 0; i < 3; ++i) game.Do("bot 15\n" + fmt::format(fmt::runtime(between), game.DataFolder().Path()));
        return game.Do("state");
    };
    const json undrawn = play("state");
    // Two runs without a kill could agree by having done nothing.
    EXPECT_GT(undrawn["kills"], 0);
    EXPECT_EQ(play("shot {}/frame.png"), undrawn);
}

}  // namespace
