#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "tests/play/Playtest.h"
#include "tests/support/Folders.h"
#include "tests/support/VirtualDisplay.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

constexpr const char* NoticePath = "/Overlays/NoticeArea/Notices/Notice";

std::string Notice(Playtest& game) {
    return game.Do(std::string("texts ") + NoticePath)["texts"].dump();
}

bool NoticeIsOnShow(Playtest& game) {
    return game.Do(std::string("active ") + NoticePath)["active"];
}

constexpr const char* LinePath = "/Overlays/NoticeArea/Notices/SavingLine";

bool LineIsOnShow(Playtest& game) {
    return game.Do(std::string("active ") + LinePath)["active"];
}

// A save that the game wrote, then damage to it as a start finds it.
void SaveAndDamage(Playtest& game, bool bothCopies) {
    game.Do("until Lobby/LobbyWindow\ncheat points 1234\nwait 0.5");
    game.Quit();
    const std::string good = ReadFile(game.DataFolder().Path() + "/prefs.json");
    game.DataFolder().Write("prefs.json", good.substr(0, good.size() / 2));
    if (bothCopies) game.DataFolder().Write("prefs.json.bak", good.substr(1));
}

// The notice lets the game have every touch, and goes away by itself.
TEST(Notices, TellThePlayerOfADamagedSaveInHisLanguageAndLeaveHimTheGame) {
    Playtest game({"--language", "ko"});
    game.DataFolder().Write("prefs.json", "{\"ints\": 5");
    game.Do("wait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("진행 상황을 읽을 수 없어 게임을 처음부터 시작합니다"));

    game.Do("cheat run 1\nwait 1\ntap InGame/PauseButton OnClickPause");
    EXPECT_TRUE(NoticeIsOnShow(game));
    EXPECT_EQ(game.Do("state")["timeScale"], 0.0) << "one tap pauses";
    game.Do("wait 8");
    EXPECT_FALSE(NoticeIsOnShow(game));
}

// One damaged copy beside a good one is one notice, which says that nothing is lost and where the damage is kept.
TEST(Notices, OneDamagedCopyIsOneNoticeThatTheGameGoesOnFromTheLastGoodSave) {
    Playtest game;
    SaveAndDamage(game, false);
    game.Do("until Lobby/LobbyWindow\nwait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("The game goes on from the last good save."));
    EXPECT_THAT(Notice(game), HasSubstr("prefs.json.damaged-1"));
    EXPECT_EQ(game.Do("state")["points"], 1234);
    game.Do("wait 8");
    EXPECT_FALSE(NoticeIsOnShow(game)) << "nothing follows it";
}

// Both copies damaged: the account starts from nothing, and the player hears that, where the damage is kept, and how
// to get a backup back.
TEST(Notices, TwoDamagedCopiesSayThatProgressStartsAnewWhereTheyAreAndThatABackupCanBeRestored) {
    for (const auto& [language, anew, restore] :
         {std::tuple{"en", "Progress could not be read, so the game starts anew.",
                     "A backup can be restored in Options."},
          std::tuple{"ko", "진행 상황을 읽을 수 없어 게임을 처음부터 시작합니다.",
                     "백업은 설정에서 복원할 수 있습니다."}}) {
        SCOPED_TRACE(language);
        Playtest game({"--language", language});
        SaveAndDamage(game, true);
        game.Do("until Lobby/LobbyWindow\nwait 0.5");
        const std::string notice = Notice(game);
        EXPECT_THAT(notice, HasSubstr(anew));
        EXPECT_THAT(notice, HasSubstr(restore));
        std::string folder;
        for (const char letter : game.DataFolder().Path()) folder += letter == '/' ? "/\u200b" : std::string(1, letter);
        EXPECT_THAT(notice, HasSubstr(folder)) << "the folder that keeps the damaged files";
        EXPECT_EQ(game.Do("state")["points"], 0);
    }
}

// A folder in the save's place cannot be replaced by a file.
TEST(Notices, SayWhenSavingStopsAndWhenItGoesOnAgain) {
    Playtest game;
    game.Do("until Lobby/LobbyWindow\nwait 8.5");
    EXPECT_FALSE(NoticeIsOnShow(game));

    const std::string save = game.DataFolder().Path() + "/prefs.json";
    fs::remove(save);
    game.DataFolder().Write("prefs.json/in-the-way", "");
    game.Do("cheat points 40\nwait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("Progress is not being saved. The last save is intact."));
    EXPECT_THAT(Notice(game), Not(HasSubstr("prefs.json"))) << "the system's words and file names are for stderr";

    fs::remove_all(save);
    game.Do("cheat points 50\nwait 0.5");
    EXPECT_EQ(Notice(game), R"(["Progress is being saved again."])") << "the newer state replaces the older";
    EXPECT_TRUE(fs::is_regular_file(save));
}

// Twenty seconds of a disk that fails and recovers every 50 ms end in one notice that tells the truth, and then none.
TEST(Notices, AFlappingDiskLeavesOneNoticeOfTheStateItEndedIn) {
    Playtest game;
    game.Do("until Lobby/LobbyWindow\nwait 8.5");
    const std::string save = game.DataFolder().Path() + "/prefs.json";
    for (int flap = 0; flap < 200; ++flap) {
        fs::remove(save);
        game.DataFolder().Write("prefs.json/in-the-way", "");
        game.Do("cheat points " + std::to_string(2 * flap) + "\nwait 0.05");
        fs::remove_all(save);
        game.Do("cheat points " + std::to_string(2 * flap + 1) + "\nwait 0.05");
    }
    EXPECT_EQ(Notice(game), R"(["Progress is being saved again."])");
    game.Do("wait 8.5");
    EXPECT_FALSE(NoticeIsOnShow(game)) << "nothing waits behind it";
}

void StopSaving(Playtest& game) {
    const std::string save = game.DataFolder().Path() + "/prefs.json";
    fs::remove(save);
    game.DataFolder().Write("prefs.json/in-the-way", "");
}

// The line says it for as long as it holds; the notice comes back for a change that is lost once it has gone, but not
// within a minute of the last, and saving that works again takes the line away with one notice.
TEST(Notices, WhileSavingFailsALineSaysSoAndTheNoticeComesBackAtMostOnceAMinute) {
    Playtest game;
    game.Do("until Lobby/LobbyWindow\nwait 8.5");
    StopSaving(game);
    game.Do("cheat points 40\nwait 0.5");
    EXPECT_TRUE(NoticeIsOnShow(game));
    EXPECT_TRUE(LineIsOnShow(game));
    game.Do("wait 9");
    EXPECT_FALSE(NoticeIsOnShow(game));
    EXPECT_TRUE(LineIsOnShow(game)) << "the line stays once the notice has gone";

    game.Do("cheat points 41\nwait 0.5");
    EXPECT_FALSE(NoticeIsOnShow(game)) << "a lost change within the minute leaves it to the line";
    game.Do("wait 51");
    EXPECT_FALSE(NoticeIsOnShow(game)) << "trying again is no new change";
    EXPECT_TRUE(LineIsOnShow(game));
    game.Do("cheat points 42\nwait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("Progress is not being saved."));

    fs::remove_all(game.DataFolder().Path() + "/prefs.json");
    game.Do("cheat points 43\nwait 0.5");
    EXPECT_EQ(Notice(game), R"(["Progress is being saved again."])");
    EXPECT_FALSE(LineIsOnShow(game));
    game.Do("wait 8.5");
    EXPECT_FALSE(NoticeIsOnShow(game)) << "one notice, and nothing after it";
}

// The line and the notice lie where nothing is to press, read or watch: over the Research window with an item chosen,
// over the lobby, and over a run with its display, a column of cooldowns on each side and its gauges.
TEST(Notices, CoverNoButtonGaugeOrTextOfTheResearchWindowOrARun) {
    for (const char* size : {"540x960", "1080x2400"}) {
        for (const char* language : {"en", "ko"}) {
            SCOPED_TRACE(testing::Message() << size << ' ' << language);
            Playtest game({"--size", size, "--language", language});
            game.Do("until Lobby/LobbyWindow\ncheat points 5000\nwait 1");
            StopSaving(game);
            const auto covered = [&] { return game.Do("covers /Overlays/NoticeArea/Notices")["covered"]; };
            game.Do("tap Lobby/LobbyWindow OnClickResearch\nwait 0.5");
            game.Do("tap Lobby/WindowRoot/ResearchWindow OnClickButton\nwait 0.5");
            game.Do("tap Lobby/WindowRoot/ResearchWindow OnClickResearchBuy\nwait 1");
            ASSERT_TRUE(NoticeIsOnShow(game));
            EXPECT_EQ(covered(), nlohmann::json::array()) << "the notice and the line over the window";
            const auto window = [&] { return game.Do("rect Lobby/WindowRoot/ResearchWindow/Safe")["rect"]; };
            const nlohmann::json withTheNotice = window();
            game.Do("wait 9");
            EXPECT_EQ(covered(), nlohmann::json::array()) << "the line alone";
            EXPECT_EQ(window(), withTheNotice) << "the window stays where it was as the notice goes";
            game.Do("tap Lobby/WindowRoot/ResearchWindow OnClickClose\nwait 1");
            EXPECT_EQ(covered(), nlohmann::json::array()) << "the lobby";

            // A minute after the notice came, a change that is lost as a run starts brings it back, over the
            // count-down and the stage's goal; and again a minute later, over a run with its skills.
            game.Do("wait 50\ncheat run 1\nwait 0.5\ncheat points 6\nwait 0.5");
            ASSERT_TRUE(NoticeIsOnShow(game));
            EXPECT_EQ(covered(), nlohmann::json::array()) << "the count-down";
            game.Do("until /UI/InGame/StageStartCountText/Goal");
            EXPECT_EQ(covered(), nlohmann::json::array()) << "the stage's goal";
            game.Do("cheat invulnerable\nwait 61");
            for (const char* skill : {"Meteor", "Blizzard", "ChainLightning", "FrostNova", "Laser", "Tornado"}) {
                game.Do(std::string("cheat skill ") + skill + " 1");
            }
            game.Do("cheat points 7\nwait 1");
            ASSERT_TRUE(NoticeIsOnShow(game));
            EXPECT_EQ(covered(), nlohmann::json::array()) << "a run";
        }
    }
}

// The driver holds the folder, so the game that starts is the second on it, and its box is the only window.
TEST(Notices, ASecondGameOnTheFolderSaysSoInAMessageBox) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const VirtualDisplay display;
    Playtest first;
    first.Do("wait 0");
    ChildProcess second({BuildPath("tessary"), "--data-dir", first.DataFolder().Path()});
    // The box names itself in a form that xdotool does not read.
    std::string box;
    for (int tries = 0; box.empty() && tries < 600; ++tries) {
        ChildProcess windows({"sh", "-c", "xwininfo -root -tree | awk '/\"Tessary\": \\(\\)/ {print $1}'"});
        box = windows.ReadLine().value_or("");
        windows.Wait();
        if (box.empty()) usleep(50'000);
    }
    ASSERT_FALSE(box.empty()) << "no message box";
    display.Do("windowfocus --sync " + box + " key Return");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running on the data folder"));
}

}  // namespace
}  // namespace Testing
