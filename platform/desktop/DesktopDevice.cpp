/*
 * Puts the desktop's Device together from a setup and works out the user's language. The
 * unattended flag picks the callback pace, leaves out sound and motor, and turns the outlets into
 * files. Some parts are shared: one file service also serves the cloud save and the outlets, and
 * the overlays hold the same video that advertising gives out.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/CardVideo.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderCloudSave.h"
#include "platform/desktop/InterfaceNetwork.h"
#include "platform/desktop/OpenAlOutput.h"
#include "platform/desktop/Outlets.h"
#include "platform/desktop/PreferenceFile.h"
#include "platform/desktop/RumbleVibrator.h"

namespace Platform {
namespace {

// A relative `cloudDir` lies in the data folder, as does the folder that serves when it is empty.
std::shared_ptr<CloudSave> MakeCloudSave(const DesktopSetup& setup, std::shared_ptr<Files> files) {
    const std::string chosen = setup.setting("cloudDir");
    // An absolute `cloudDir` replaces the data folder altogether, since that is how `/` joins
    // paths: "saves" ends up inside it, "/mnt/saves" stays as it is.
    const std::string folder = std::filesystem::path(setup.dataFolder) / (chosen.empty() ? "cloud" : chosen);
    return std::make_shared<FolderCloudSave>(std::move(files), folder, setup.overlays);
}

void AddOutlets(Device& device, const DesktopSetup& setup) {
    const auto choose = [&](const Outlet& real, const char* file) -> Outlet {
        if (!setup.unattended) return real;
        // The file service and the path are captured by value because the outlet lives on in the
        // device after `setup` may be gone. Each text is ended with a newline.
        return [files = device.files, path = setup.dataFolder + file](const std::string& text) {
            return files->Append(path, text + '\n');
        };
    };
    const std::string pictures = setup.unattended ? setup.dataFolder + "/pictures" : UserPicturesFolder();
    device.links = std::make_shared<OpenerLinks>(choose(OpenWithSystem, "/links.txt"));
    device.shareSheet =
        std::make_shared<ClipboardShareSheet>(choose(CopyToClipboard, "/clipboard.txt"), setup.overlays);
    device.gallery = std::make_shared<FolderGallery>(pictures, setup.overlays);
}

}  // namespace

Device MakeDesktopDevice(const DesktopSetup& setup) {
    const auto pace = setup.unattended ? CallbackThread::Pace::Lockstep : CallbackThread::Pace::Background;
    Device device;
    device.language = setup.language;
    device.window = setup.window;
    // Made before the cloud save and the outlets, which take a share of it.
    device.files = std::make_shared<DesktopFiles>(setup.assetFolder, setup.dataFolder);
    device.http = std::make_shared<CurlHttp>();
    device.preferences = std::make_shared<PreferenceFile>(setup.dataFolder);
    if (!setup.unattended) device.audio = OpenAlOutput::Open();
    device.analytics = std::make_shared<FileAnalytics>(setup.dataFolder + "/analytics.jsonl", pace);
    device.cloudSave = MakeCloudSave(setup, device.files);
    device.network = std::make_shared<InterfaceNetwork>();
    // Whoever draws the card reaches it through the overlays, so this must be the very object that
    // advertising is given below.
    setup.overlays->video = std::make_shared<CardVideo>(pace);
    device.advertising = std::make_shared<CardAdvertising>(setup.overlays->video, pace);
    device.vibrator = std::make_shared<RumbleVibrator>(setup.unattended ? nullptr : RumbleVibrator::FindMotor());
    AddOutlets(device, setup);
    return device;
}

std::string SystemLanguage() {
    // The first variable with a text wins, and one set to nothing counts as unset.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts off territory, encoding, variant and further choices: "ko_KR.UTF-8" gives "ko",
        // "de:en" gives "de", and "C.UTF-8" gives "C", which then becomes "en".
        const std::string language(locale.substr(0, locale.find_first_of("_.@:")));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

}  // namespace Platform
