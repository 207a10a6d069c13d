#include <fmt/core.h>

#include "tools/playtest/Command.h"
#include "tools/playtest/Interface.h"

// Looking at the screen, and pressing what is on it.
namespace Playtest {
namespace {

constexpr double UsualPatience = 10;

void Until(Driver& driver, Arguments& arguments, Answer&) {
    const std::string path = arguments.Word();
    const double seconds = arguments.Remaining() > 0 ? arguments.Seconds() : UsualPatience;
    if (driver.RunUntil([&] { return IsOnShow(path); }, seconds)) return;
    throw std::runtime_error(fmt::format("{} is not active after {} s", FindInterface(path).Path(), seconds));
}

void Active(Driver&, Arguments& arguments, Answer& answer) {
    answer["active"] = FindInterface(arguments.Word()).IsActiveInHierarchy();
}

constexpr Command Commands[] = {
    {"until", "PATH [SECONDS]", Until},
    {"active", "PATH", Active},
};

}  // namespace

std::span<const Command> InterfaceCommands() {
    return Commands;
}

}  // namespace Playtest
