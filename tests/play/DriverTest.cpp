/*
 * Checks the play driver itself on a small scene: the error a bad command gets, how a fault or a
 * pause acts, what a shot holds, how a script ends and what a kill leaves in the data folder.
 * Commands that must succeed go through Do, and Try is for those whose "error" or "ok" is
 * examined.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "tests/play/Playtest.h"
#include "tests/support/Deadline.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct Driver : testing::Test {
    std::string scene = SourcePath("tests/play/scenes/Controls.yaml");
    // Reads scene as it is built, so it must stay declared after it.
    Playtest game{{"--scene", scene}};
    TemporaryFolder folder;
};

TEST_F(Driver, SaysWhyACommandFailsAndGoesOn) {
    // The rows share one game, and the Dialog must stay closed throughout. Row's buttons count
    // from 0: 1 is off screen, and 2 is past the end of two.
    const std::pair<std::string, std::string> cases[] = {
        {"dance \xff", "unknown command"},
        {"app sleep", "app pause, app resume"},
        {"wait", "usage: wait SECONDS"},
        {"release now", "usage: release"},
        {"wait nan", "expected a number"},
        {"wait -1", "expected a number"},
        {"key Space", "Escape"},
        {"type words", "no input field"},
        {"active Nowhere", "has no 'Nowhere'"},
        {"until Dialog 0.5", "UI/Dialog is not active after 0.5 s"},
        {"expect . Close", "is not among [Hello there"},
        {"tap Dialog SetActive", "has 0 active buttons"},
        {"tap Row SetActive 1", "UI/Row/Far is off screen"},
        {"tap Row SetActive 2", "has 2 active buttons"},
        {"tap List SetActive", "UI/List/Content/Last is out of reach"},
        {"shot " + folder.Write("file", "") + "/shot.png", "cannot make the folder"},
    };
    // A command that wrongly succeeds gives "" here, which holds none of the fragments, so it
    // fails too.
    for (const auto& [command, error] : cases) EXPECT_THAT(game.Try(command).value("error", ""), HasSubstr(error));

    game.Do("tap Row SetActive");
    EXPECT_EQ(game.Do("texts Dialog")["texts"], R"(["Close"])"_json);
    // The tap that worked above opened the Dialog, which now lies over the button.
    EXPECT_THAT(game.Try("tap Row SetActive").value("error", ""), HasSubstr("covered by UI/Dialog"));
}

TEST_F(Driver, AFaultInAHookFailsTheCommand) {
    // The list measures its text each frame, and finds no font.
    setenv("FONTCONFIG_FILE", folder.Write("fonts.conf", "<fontconfig/>").c_str(), 1);
    Playtest broken({"--scene", folder.Write("List.yaml", R"(
objects:
  - name: UI
    Canvas: {}
    ScrollView: {Content: Words}
    children: [{name: Words, RectTransform: {Fit: Height}, Text: {Text: Words}}]
)")});
    EXPECT_THAT(broken.Try("wait 1").value("error", ""), HasSubstr("no font with Hangul"));
    // The fault is charged to the wait alone; the driver still answers the next command.
    EXPECT_EQ(broken.Try("active Words")["ok"], true);
}

TEST_F(Driver, NoFramesRunDuringAPause) {
    // Do runs the lines in order and returns the last one's answer. The tap is accepted during the
    // pause, but shows only after the resume.
    EXPECT_EQ(game.Do("app pause\n tap Row SetActive\n wait 1\n active Dialog")["active"], false);
    EXPECT_EQ(game.Do("app resume\n active Dialog")["active"], true);
}

TEST_F(Driver, AShotShowsTheScreenAtItsPresentSize) {
    const std::string file = folder.Path() + "/a shot.png";
    for (const int side : {200, 600}) {
        game.Do("resize " + std::to_string(side) + 'x' + std::to_string(2 * side));
        EXPECT_GT(game.Do("shot " + file)["triangles"], 0);
        const Engine::Bitmap shot = Engine::Bitmap::Decode(ReadFile(file)).value();
        ASSERT_EQ(shot.Size(), Engine::Vector2(side, 2 * side));
        // The point scales with the width, in whole numbers: (100, 283) for side 200, (300, 850)
        // for side 600.
        EXPECT_EQ(shot.At(side / 2, side + side * 300 / 720), (Engine::Pixel{0x30, 0x60, 0xc0, 0xff}));
    }
}

TEST_F(Driver, AScriptStopsAtItsFirstFailure) {
    // Blank lines and comments get no answer, so both scripts print one success and one failure.
    // Their last wait must never run.
    for (const char* script : {"wait 0\n\n# comment\nactive Nowhere\nwait 0", "quit\nwait 0\nwait 0"}) {
        ChildProcess driver({BuildPath("tessary-playtest"), "--scene", scene, folder.Write("script", script)});
        EXPECT_EQ(driver.ReadLine(), R"({"ok":true})");
        EXPECT_THAT(driver.ReadLine().value(), HasSubstr(R"("ok":false)"));
        EXPECT_EQ(driver.ReadLine(), std::nullopt);
        EXPECT_EQ(driver.Wait(), 1);
    }
}

TEST_F(Driver, AKilledGameLeavesItsFolderFreeAndItsSaveWhole) {
    game.DataFolder().Write("prefs.json.bak", R"({"ints": {"Points": 7}})");
    game.Do("wait 0");
    game.Kill();
    // Starts the game again on the same folder, which loads the backup's 7 points and saves them
    // on quitting.
    game.Do("quit");
    EXPECT_EQ(nlohmann::json::parse(ReadFile(game.DataFolder().Path() + "/prefs.json"))["ints"]["Points"], 7);
}

TEST_F(Driver, PipesAndLinksInTheDataFolderNeitherHoldNorTurnTheGame) {
    const std::string data = game.DataFolder().Path();
    const std::string victim = folder.Write("victim", "not the game's");
    game.DataFolder().Write("prefs.json.bak", R"({"ints": {"Points": 7}})");
    // Opening a pipe with nobody at its other end can block for good, hence the deadline below.
    for (const char* pipe : {"/prefs.json", "/analytics.jsonl"}) ASSERT_EQ(mkfifo((data + pipe).c_str(), 0600), 0);
    // A save written through this link would overwrite the victim.
    std::filesystem::create_symlink(victim, data + "/prefs.json.tmp");
    const Deadline deadline(60);
    game.Do("wait 1");
    EXPECT_THAT(game.Errors(), HasSubstr("prefs.json is damaged"));
    game.Do("quit");
    EXPECT_EQ(nlohmann::json::parse(ReadFile(data + "/prefs.json"))["ints"]["Points"], 7);
    EXPECT_EQ(ReadFile(victim), "not the game's");
}

}  // namespace
}  // namespace Testing
