/*
 * Supplies the playtest commands that read the interface, tap its buttons and take pictures of it.
 * A handler takes its words off Arguments from left to right, then fills fields of the answer,
 * returns quietly or throws, and the caller turns a throw into a failed answer. Taking a word uses
 * it up, so the order of those calls is the order in which the words are typed. The table at the
 * end ties each handler to its name and parameters.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "platform/desktop/Disk.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Interface.h"

// Looking at the screen, and pressing what is on it.
namespace Playtest {
namespace {

constexpr double UsualPatience = 10;

void Until(Driver& driver, Arguments& arguments, Answer&) {
    const std::string path = arguments.Word();
    // SECONDS may be left out, so Remaining is asked first: "until PATH" waits up to 10 s, "until
    // PATH 3" up to 3 s.
    const double seconds = arguments.Remaining() > 0 ? arguments.Seconds() : UsualPatience;
    if (driver.RunUntil([&] { return IsOnShow(path); }, seconds)) return;
    throw std::runtime_error(fmt::format("{} is not active after {} s", FindInterface(path).Path(), seconds));
}

void Active(Driver&, Arguments& arguments, Answer& answer) {
    answer["active"] = FindInterface(arguments.Word()).IsActiveInHierarchy();
}

void Texts(Driver&, Arguments& arguments, Answer& answer) {
    answer["texts"] = TextsOnShow(FindInterface(arguments.Word()));
}

void Expect(Driver&, Arguments& arguments, Answer&) {
    const std::vector<std::string> texts = TextsOnShow(FindInterface(arguments.Word()));
    const std::string wanted = arguments.Rest();
    // A part of one text is enough, so "Start" is found in "Start again", but words spread over
    // two texts are not joined.
    if (std::ranges::any_of(texts, [&](const std::string& text) { return text.find(wanted) != text.npos; })) return;
    throw std::runtime_error(fmt::format("'{}' is not among [{}]", wanted, fmt::join(texts, " | ")));
}

void Covers(Driver&, Arguments& arguments, Answer& answer) {
    answer["covered"] = CoveredBy(FindInterface(arguments.Word()));
}

void Place(Driver&, Arguments& arguments, Answer& answer) {
    const Engine::Rect rect = Engine::RectTransform::Of(FindInterface(arguments.Word())).ScreenRect();
    answer["rect"] = {rect.x, rect.y, rect.width, rect.height};
}

void TapButton(Driver& driver, Arguments& arguments, Answer&) {
    const Engine::SceneObject& root = FindInterface(arguments.Word());
    const std::string handler = arguments.Word();
    const std::size_t index = arguments.Remaining() > 0 ? arguments.Count() : 0;
    const std::vector<Engine::SceneObject*> buttons = FindButtons(root, handler);
    // N counts from zero among the active buttons with this handler: of two buttons, 0 and 1 can
    // be tapped and 2 throws.
    if (index >= buttons.size()) {
        throw std::runtime_error(
            fmt::format("{} has {} active buttons bound to {}", root.Path(), buttons.size(), handler));
    }
    Tap(driver, *buttons[index]);
}

void Shot(Driver&, Arguments& arguments, Answer& answer) {
    using Clock = std::chrono::steady_clock;
    // The first drawing compiles shaders and uploads pictures, which is no part of what a frame costs.
    Engine::Graphics::Capture();
    const Clock::time_point start = Clock::now();
    const Engine::Bitmap frame = Engine::Graphics::Capture();
    // The clock stops before the PNG is encoded and written, so neither is in the cost.
    const std::chrono::duration<double, std::milli> cost = Clock::now() - start;

    Platform::Disk::Replace(arguments.Rest(), frame.EncodePng(), Platform::Disk::Durable::No);
    answer["drawCalls"] = Engine::Graphics::Statistics().drawCalls;
    answer["triangles"] = Engine::Graphics::Statistics().triangles;
    answer["milliseconds"] = cost.count();
}

// The parameter text is checked as well as shown: brackets mark what may be left out, and a
// closing "..." lets the last parameter run over several words.
constexpr Command Commands[] = {
    {"until", "PATH [SECONDS]", Until},
    {"active", "PATH", Active},
    {"texts", "PATH", Texts},
    {"expect", "PATH TEXT...", Expect},
    {"covers", "PATH", Covers},
    {"tap", "PATH HANDLER [N]", TapButton},
    {"rect", "PATH", Place},
    {"shot", "FILE...", Shot},
};

}  // namespace

std::span<const Command> InterfaceCommands() {
    return Commands;
}

}  // namespace Playtest
