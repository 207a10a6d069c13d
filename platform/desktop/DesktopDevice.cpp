#include "platform/desktop/DesktopDevice.h"

#include <SDL_messagebox.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderCloudSave.h"
#include "platform/desktop/InterfaceNetwork.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/OpenAlOutput.h"
#include "platform/desktop/PreferenceFile.h"

namespace Platform {
namespace {

// A relative `cloudDir` lies in the data folder, as does the folder that serves when it is empty.
std::shared_ptr<CloudSave> MakeCloudSave(const DesktopSetup& setup, std::shared_ptr<Files> files) {
    const std::string chosen = setup.setting("cloudDir");
    const std::string folder = std::filesystem::path(setup.dataFolder) / (chosen.empty() ? "cloud" : chosen);
    const auto overlay = [unattended = setup.unattended](const std::string& title, const std::string& text) {
        if (unattended) return Notice(title + '\n' + text);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
    };
    return std::make_shared<FolderCloudSave>(std::move(files), folder, overlay);
}

std::shared_ptr<Analytics> MakeAnalytics(const DesktopSetup& setup) {
    const auto pace = setup.unattended ? FileAnalytics::Pace::Lockstep : FileAnalytics::Pace::Background;
    return std::make_shared<FileAnalytics>(setup.dataFolder + "/analytics.jsonl", pace);
}

}  // namespace

Device MakeDesktopDevice(const DesktopSetup& setup) {
    Device device;
    device.language = setup.language;
    device.window = setup.window;
    device.files = std::make_shared<DesktopFiles>(setup.assetFolder, setup.dataFolder);
    device.http = std::make_shared<CurlHttp>();
    device.preferences = std::make_shared<PreferenceFile>(setup.dataFolder);
    if (!setup.unattended) device.audio = OpenAlOutput::Open();
    device.analytics = MakeAnalytics(setup);
    device.cloudSave = MakeCloudSave(setup, device.files);
    device.network = std::make_shared<InterfaceNetwork>();
    return device;
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string language(locale.substr(0, locale.find_first_of("_.@:")));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

}  // namespace Platform
