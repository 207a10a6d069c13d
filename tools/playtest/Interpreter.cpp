/*
 * Turns lines of text into commands and prints one line of JSON for each line that holds any
 * words. Interpret reads a line; Execute finds its command in the tables, checks the number of
 * arguments and runs the handler, and an exception on the way becomes the answer. Execute shuts
 * the game down once it is quitting, Interpret when the reading is over.
 */
#include "tools/playtest/Interpreter.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>

namespace Playtest {
namespace {

const Command& TakeCommand(Arguments& arguments) {
    std::string names;
    for (const std::span<const Command> table : {DeviceCommands(), InterfaceCommands(), GameCommands()}) {
        for (const Command& command : table) {
            if (arguments.Take(command.name)) return command;
            names += fmt::format("{}{}", names.empty() ? "" : ", ", command.name);
        }
    }
    throw std::runtime_error(fmt::format("unknown command '{}'; expected one of {}", arguments.Rest(), names));
}

void CheckCount(const Command& command, std::size_t given) {
    // The parameter text is split like a command line: "PATH [SECONDS]" lists 2 words with 1
    // optional, so 1 or 2 pass, while 0 or 3 give the usage.
    const std::size_t listed = Arguments(command.parameters).Remaining();
    const std::size_t optional = std::ranges::count(command.parameters, '[');
    if (given < listed - optional || (given > listed && !command.parameters.ends_with("..."))) {
        throw std::runtime_error(fmt::format("usage: {} {}", command.name, command.parameters));
    }
}

Answer Failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

}  // namespace

Answer Execute(Driver& driver, Arguments& arguments) {
    Answer answer{{"ok", true}};
    try {
        if (driver.IsQuitting()) throw std::runtime_error("the game has quit");
        const Command& command = TakeCommand(arguments);
        CheckCount(command, arguments.Remaining());
        command.run(driver, arguments, answer);
    } catch (const std::exception& error) {
        // This replaces the whole answer, so fields set before the throw are dropped.
        answer = Failure(error.what());
    }
    // Whoever reads the answer to a quit finds the save written and the folder free.
    if (driver.IsQuitting()) driver.ShutDown();
    const std::optional<std::string> fault = driver.TakeFault();
    // A fault outweighs the command's own result, even a good one.
    return fault ? Failure(*fault) : answer;
}

bool Interpret(Driver& driver, std::istream& input, OnFailure onFailure) {
    bool stopped = false;
    for (std::string line; !stopped && std::getline(input, line);) {
        Arguments arguments(line);
        if (arguments.Remaining() == 0) continue;
        const Answer answer = Execute(driver, arguments);
        // Bad UTF-8 is replaced rather than thrown on, and endl flushes, so a program at the other
        // end of a pipe gets each answer at once.
        std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
        stopped = onFailure == OnFailure::Stop && answer["ok"] == false;
        if (stopped) std::cerr << "tessary: the script failed at: " << line << '\n';
        // With Stop the reading goes on after a quit, and a further command then fails in Execute.
        if (onFailure == OnFailure::GoOn && driver.IsQuitting()) break;
    }
    driver.ShutDown();
    return !stopped && !driver.TakeFault();
}

}  // namespace Playtest
