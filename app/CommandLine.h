/*
 * Binds command-line options to the fields of the caller's Options. The bindings and the size
 * callback hold references, so that object must outlive the parsing.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "app/Host.h"

namespace App {

// The options that the game and its tools share.
inline void AddOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of the saved data")->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Settings to lay over the game's own")
        ->type_name("FILE");
    commandLine.add_option("--scene", options.sceneFile, "A scene to run in place of the game's")->type_name("FILE");
    // Without --size the optional stays empty; "540x960" gives width 540 and height 960.
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The window's size")
        ->type_name("540x960");
}

}  // namespace App
