/*
 * Starts the playtest program: it reads the options, settles on a data folder, builds the driver
 * and hands it commands from a script or from standard input. The exit code carries the verdict of
 * Interpret.
 */
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/Signals.h"
#include "platform/desktop/StandardStreams.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/playtest/Interpreter.h"

int main(int argc, char** argv) try {
    Platform::OpenClosedStandardStreams();
    Platform::CatchSignals();
    App::Options options;
    std::string scriptFile;
    CLI::App commandLine("The game without a display, driven by the commands of docs/playtest.md.");
    App::AddOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "The seed of the random source")->capture_default_str();
    commandLine.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"en", "ko"}));
    commandLine.add_option("script", scriptFile, "Commands, in place of standard input")->check(CLI::ExistingFile);
    // The macro returns from main on a bad option or a call for help, before a folder or a game is
    // made.
    CLI11_PARSE(commandLine, argc, argv);

    // Declared before the driver, so it is destroyed after it and the folder outlasts the game. It
    // is filled only when no data folder was given.
    std::optional<Platform::TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
    std::istringstream script(scriptFile.empty() ? ""
                                                 : Platform::Disk::Read(scriptFile, Platform::Disk::Links::Follow));

    Playtest::Driver driver(options);
    // A script stops at its first failure, while on standard input a failed command is answered
    // and the next one is read.
    const bool passed = scriptFile.empty() ? Interpret(driver, std::cin, Playtest::OnFailure::GoOn)
                                           : Interpret(driver, script, Playtest::OnFailure::Stop);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Platform::Notice(error.what());
    return EXIT_FAILURE;
}
