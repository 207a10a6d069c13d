/*
 * Turns script words into input and window events for the Driver. Each handler reads its arguments
 * from left to right, posts or calls, and runs at least a frame so that the game has met the event
 * before the next command, except for waiting zero seconds and for quitting. The handlers keep no
 * state of their own, so a press stays down over later commands until a release.
 */
#include "engine/scene/Screen.h"
#include "tools/playtest/Command.h"

// What a player and the phone do to the game, whatever is on its screen.
namespace Playtest {
namespace {

using Kind = Platform::Event::Kind;

constexpr int DragFrames = 12;

// A held pointer may leave the window.
Engine::Vector2 ReadPoint(Arguments& arguments) {
    // Coordinates are shares of the screen: 0.5 on a screen 800 wide is pixel 400. They need two
    // statements, because the order in which a call's arguments are evaluated is not fixed.
    const double x = arguments.Number(-10, 10);
    const double y = arguments.Number(-10, 10);
    return Engine::Vector2(x, y) * Engine::Screen::Size();
}

void Wait(Driver& driver, Arguments& arguments, Answer&) {
    driver.RunSeconds(arguments.Seconds());
}

void Press(Driver& driver, Arguments& arguments, Answer&) {
    driver.Press(ReadPoint(arguments));
}

void Move(Driver& driver, Arguments& arguments, Answer&) {
    driver.Move(ReadPoint(arguments));
}

void Release(Driver& driver, Arguments&, Answer&) {
    driver.Release();
}

void Drag(Driver& driver, Arguments& arguments, Answer&) {
    const Engine::Vector2 from = ReadPoint(arguments);
    const Engine::Vector2 to = ReadPoint(arguments);
    driver.Press(from);
    // Frame 3 of 12 is a quarter of the way, and frame 12 lands on the end point. With the press
    // and the release a drag takes 14 frames.
    for (int frame = 1; frame <= DragFrames; ++frame) driver.Move(from + (to - from) * (1.0f * frame / DragFrames));
    driver.Release();
}

void HitKey(Driver& driver, Arguments& arguments, Answer&) {
    const auto key = arguments.Enumerator<Platform::Key>();
    // Count is an enumerator like the others, so the lookup by name lets it through.
    if (key == Platform::Key::Count) throw std::runtime_error("'Count' is no key");
    // Down and up fall into separate frames, so the key is held for one frame in between.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        driver.Window().Post({.kind = kind, .key = key});
        driver.RunFrame();
    }
}

void Type(Driver& driver, Arguments& arguments, Answer&) {
    if (!driver.Window().IsTextInputOn()) throw std::runtime_error("no input field is being edited");
    driver.Window().Post({.kind = Kind::Text, .text = arguments.Rest()});
    driver.RunFrame();
}

// Posts the kinds in the order written and then runs one frame for them together, so that a pause
// follows its blur at once.
template <Kind... Kinds>
void Post(Driver& driver, Arguments&, Answer&) {
    (driver.Window().Post({.kind = Kinds}), ...);
    driver.RunFrame();
}

void Resize(Driver& driver, Arguments& arguments, Answer&) {
    const Platform::WindowSize size = App::ParseSize(arguments.Word());
    driver.Window().Resize(size.width, size.height);
    driver.RunFrame();
}

void Cutout(Driver& driver, Arguments& arguments, Answer&) {
    // Half a side is the limit, so that opposite insets can meet but not cross: 540 at most on a
    // width of 1080.
    const auto inset = [&](int side) { return static_cast<int>(arguments.Integer(0, side / 2)); };
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // The braces evaluate their elements from left to right, which keeps the insets in the order
    // of the script's words.
    driver.Window().SetCutout({inset(width), inset(height), inset(width), inset(height)});
    driver.RunFrame();
}

void Quit(Driver&, Arguments&, Answer&) {
    Engine::Application::Quit();
}

constexpr Command Commands[] = {
    {"wait", "SECONDS", Wait},
    {"press", "X Y", Press},
    {"move", "X Y", Move},
    {"release", "", Release},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"key", "NAME", HitKey},
    {"type", "TEXT...", Type},
    {"app pause", "", Post<Kind::Blur, Kind::Pause>},
    {"app resume", "", Post<Kind::Resume, Kind::Focus>},
    {"resize", "WIDTHxHEIGHT", Resize},
    {"cutout", "LEFT BOTTOM RIGHT TOP", Cutout},
    {"quit", "", Quit},
};

}  // namespace

std::span<const Command> DeviceCommands() {
    return Commands;
}

}  // namespace Playtest
