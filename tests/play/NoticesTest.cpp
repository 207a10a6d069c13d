#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "tests/play/Playtest.h"
#include "tests/support/VirtualDisplay.h"

namespace Testing {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

std::string Notice(Playtest& game) {
    return game.Do("texts /Overlays/Notice")["texts"].dump();
}

TEST(Notices, TellThePlayerOfADamagedSaveInHisLanguage) {
    Playtest game({"--language", "ko"});
    game.DataFolder().Write("prefs.json", "{\"ints\": 5");
    game.Do("wait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("손상된 저장 파일을 따로 옮겨 두었습니다"));
    EXPECT_THAT(Notice(game), HasSubstr("prefs.json.damaged-1"));
    game.Do("tap /Overlays/Notice OnClickNotice");
    EXPECT_EQ(game.Do("active /Overlays/Notice")["active"], false);
}

TEST(Notices, SayWhenSavingStopsAndWhenItGoesOnAgain) {
    Playtest game;
    game.Do("until Lobby/LobbyWindow\nwait 8.5");
    EXPECT_EQ(game.Do("active /Overlays/Notice")["active"], false);

    // A folder in the save's place cannot be replaced by a file.
    const std::string save = game.DataFolder().Path() + "/prefs.json";
    fs::remove(save);
    game.DataFolder().Write("prefs.json/in-the-way", "");
    game.Do("cheat points 40\nwait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("Progress is not being saved. The last save is intact."));

    fs::remove_all(save);
    game.Do("tap /Overlays/Notice OnClickNotice\ncheat points 50\nwait 0.5");
    EXPECT_THAT(Notice(game), HasSubstr("Progress is being saved again."));
    EXPECT_TRUE(fs::is_regular_file(save));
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
