/*
 * Starts the game on the desktop: prepares the process, lets the command line overwrite the
 * default options, then runs the main loop on a host and its window.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "app/StartFailure.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Signals.h"
#include "platform/desktop/StandardStreams.h"

int main(int argc, char** argv) {
    Platform::OpenClosedStandardStreams();
    Platform::CatchSignals();
    // Declared outside the try block because the handler needs the folder and the language for its
    // report.
    App::Options options{.seed = std::random_device()(), .language = Platform::SystemLanguage(), .unattended = false};
    try {
        CLI::App commandLine("A one-thumb action game.");
        App::AddOptions(commandLine, options);
        CLI11_PARSE(commandLine, argc, argv);
        if (options.dataFolder.empty()) options.dataFolder = Platform::DesktopFiles::DefaultDataFolder();

        // The host's callback fills this in, so it must have been called before the loop
        // dereferences it.
        std::shared_ptr<Platform::DesktopWindow> window;
        App::Host host(options, [&](const std::string& title) {
            return window = std::make_shared<Platform::DesktopWindow>(title, options.size);
        });
        App::RunMainLoop(host.Application(), *window);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        App::ReportStartFailure(error, options.dataFolder, options.language);
        return EXIT_FAILURE;
    }
}
