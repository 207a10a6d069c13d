#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "tools/playtest/Arguments.h"
#include "tools/playtest/Driver.h"

namespace Playtest {

using Answer = nlohmann::ordered_json;

// A command adds its findings to the answer, or fails by throwing.
struct Command {
    std::string_view name;  // one word or more
    // As "PATH [SECONDS]" or "PATH TEXT...". The number of arguments is checked against this before the command runs.
    std::string_view parameters;
    void (*run)(Driver& driver, Arguments& arguments, Answer& answer);
};

// The tables of commands. Interpreter.cpp lists them.
std::span<const Command> DeviceCommands();
std::span<const Command> InterfaceCommands();
std::span<const Command> GameCommands();

}  // namespace Playtest
