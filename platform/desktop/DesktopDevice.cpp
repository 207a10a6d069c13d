#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/OpenAlOutput.h"
#include "platform/desktop/PreferenceFile.h"

namespace Platform {

Device MakeDesktopDevice(const DesktopSetup& setup) {
    Device device;
    device.language = setup.language;
    device.window = setup.window;
    device.files = std::make_shared<DesktopFiles>(setup.assetFolder, setup.dataFolder);
    device.http = std::make_shared<CurlHttp>();
    device.preferences = std::make_shared<PreferenceFile>(setup.dataFolder);
    if (!setup.unattended) device.audio = OpenAlOutput::Open();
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
