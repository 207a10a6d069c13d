#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "tests/play/Playtest.h"
#include "tests/support/VirtualDisplay.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

constexpr const char* NoticePath = "/Overlays/NoticeArea/Notice";

std::string Notice(Playtest& game) {
    return game.Do(std::string("texts ") + NoticePath)["texts"].dump();
}

bool NoticeIsOnShow(Playtest& game) {
    return game.Do(std::string("active ") + NoticePath)["active"];
}

// The notice lets the game have every touch, and goes away by itself.
TEST(Notices, TellThePlayerOfADamagedSaveInHisLanguageAndLeaveHimTheGame) {
    Playtest game({"--language", "ko"});
    game.DataFolder().Write("prefs.json", "{\"ints\": 5");
    game.Do("wait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("손상된 저장 파일을 따로 옮겨 두었습니다"));
    EXPECT_THAT(Notice(game), HasSubstr("prefs.json.damaged-1"));

    game.Do("cheat run 1\nwait 1\ntap InGame/PauseButton OnClickPause");
    EXPECT_TRUE(NoticeIsOnShow(game));
    EXPECT_EQ(game.Do("state")["timeScale"], 0.0) << "one tap pauses";
    game.Do("wait 8");
    EXPECT_FALSE(NoticeIsOnShow(game));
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
