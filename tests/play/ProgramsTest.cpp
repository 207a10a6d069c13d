/*
 * Runs the built programs as child processes and judges them from outside, by exit status, error
 * text and the colours on a virtual display. The first test feeds bad input to both programs and
 * wants status 1 with a single line of error. The others open the game's window on a display of
 * their own, then resize, click, signal or start it with an old driver version.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/play/Playtest.h"
#include "tests/support/VirtualDisplay.h"

namespace Testing {
namespace {

using testing::HasSubstr;

TEST(Programs, RefuseBadInputWithOneClearMessage) {
    const TemporaryFolder folder;
    const std::string data = folder.Path() + "/data";
    Playtest running;
    // A Playtest starts at its first command, so even a wait of 0 puts its data folder in use for
    // the "already running" case.
    running.Do("wait 0");
    // Changed only after the driver has started, since children inherit the environment at their
    // start.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    // A Wayland client without WAYLAND_DISPLAY looks here for its default socket, and the new
    // folder has none.
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);

    const struct {
        std::string program;
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {"tessary", {"--data-dir", data}, "there is no display"},
        {"tessary", {"--data-dir", running.DataFolder().Path()}, "already running"},
        {"tessary", {"--data-dir", folder.Write("file", "") + "/data"}, "cannot make the folder"},
        {"tessary", {"--data-dir", data, "--settings", folder.Write("a.json", "{\n,}")}, "a.json:2: this is not valid"},
        {"tessary", {"--data-dir", data, "--settings", data + "/absent.json"}, "absent.json: No such file"},
        {"tessary", {"--size", "540x0"}, "'540x0' is no size"},
        {"tessary-playtest", {"--size", "540x960x"}, "'540x960x' is no size"},
        {"tessary-playtest", {"--scene", folder.Write("b.yaml", "objects:\n- name: A\n  Nonesuch: {}")}, "b.yaml:3:"},
    };
    // Taken by value, since the program's path is put in front of the options and the cases are
    // const.
    for (auto [program, commandLine, message] : cases) {
        commandLine.insert(commandLine.begin(), BuildPath(program));
        ChildProcess process(commandLine);
        EXPECT_EQ(process.Wait(), 1) << message;
        EXPECT_THAT(process.Errors(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
    }
}

struct GameWindow : testing::Test {
    GameWindow() { setenv("ALSOFT_DRIVERS", "null", 1); }

    ChildProcess Start(const std::string& scene) const {
        return ChildProcess(
            {BuildPath("tessary"), "--data-dir", data.Path(), "--size", "270x480", "--scene", SourcePath(scene)});
    }

    VirtualDisplay display;
    TemporaryFolder data;
};

TEST_F(GameWindow, ShowsTheSceneAndTakesAClickAfterAResize) {
    ChildProcess game = Start("tests/play/scenes/Controls.yaml");
    const std::string window = display.AwaitWindow("Tessary");
    // With the window at 0 0, its pixels and the display's have the same coordinates.
    display.Do("windowmove --sync " + window + " 0 0 windowsize --sync " + window + " 360 640");
    ASSERT_TRUE(display.AwaitColor(250, 170, 0x3060c0));
    display.Do("mousemove 250 170 click 1");
    EXPECT_TRUE(display.AwaitColor(250, 320, 0xc04040));
}

TEST_F(GameWindow, QuitsInGoodOrderOnASignalAlsoWhileHidden) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = Start("assets/scene/Main.yaml");
        const std::string window = display.AwaitWindow("Tessary");
        if (signal == SIGINT) display.Do("windowunmap --sync " + window);
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("tessary:")));
    }
}

TEST_F(GameWindow, SaysSoWhenTheDriverIsTooOld) {
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    ChildProcess game = Start("assets/scene/Main.yaml");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("needs OpenGL ES 3.0"));
}

}  // namespace
}  // namespace Testing
