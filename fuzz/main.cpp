/*
 * Gives libFuzzer its entry point and runs one target, chosen by an environment variable. The
 * first input sets up a headless application on a temporary data folder, and all later inputs
 * reuse it, so state that a target leaves there can reach the next input.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/Application.h"
#include "fuzz/Targets.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/HeadlessWindow.h"
#include "platform/desktop/TemporaryFolder.h"

namespace {

const Fuzz::Target& ChosenTarget() {
    const char* name = std::getenv("TESSARY_FUZZ_TARGET");
    // Both spans view the same static table, so the iterator outlives its span and may be compared
    // with the end of the other. The fallback is there because getenv returns null for an unset
    // variable, which a string_view must not be built from.
    const auto target = std::ranges::find(Fuzz::Targets(), name ? name : "", &Fuzz::Target::name);
    if (target != Fuzz::Targets().end()) return *target;
    std::fputs("Set TESSARY_FUZZ_TARGET to the name of a folder under fuzz/corpus.\n", stderr);
    std::exit(EXIT_FAILURE);
}

Engine::Application StartApplication(const std::string& dataFolder) {
    const std::string assets = Platform::DesktopFiles::FindAssetFolder();
    const auto settings = Engine::Settings::Parse(
        Platform::Disk::Read(assets + "/settings.json", Platform::Disk::Links::Follow), "settings.json");
    return {Platform::MakeDesktopDevice({
                .assetFolder = assets,
                .dataFolder = dataFolder,
                .window = std::make_shared<Platform::HeadlessWindow>(540, 960),
                .setting = [&](std::string_view key) { return settings.Get(key); },
            }),
            settings, 1};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // The statics are set up once and in this order: a wrong name exits before anything starts,
    // and the folder exists before the application takes its path.
    static const Fuzz::Target& target = ChosenTarget();
    static const Platform::TemporaryFolder dataFolder;
    // Never destroyed: at exit the crypto library has cleaned itself up before static objects go, so an application
    // that saved then would reach into it. A fuzzing process has nothing to save.
    [[maybe_unused]] static const Engine::Application* const application =
        new Engine::Application(StartApplication(dataFolder.Path()));
    // An exception that leaves the target is not caught here, so the fuzzer reports the input as a
    // crash.
    target.run({bytes, size});
    return 0;
}
