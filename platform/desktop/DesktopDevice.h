#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/desktop/Overlays.h"

namespace Platform {

// What differs between the game, the playtest driver and a test.
struct DesktopSetup {
    std::string assetFolder;
    std::string dataFolder;
    std::string language = "en";
    std::shared_ptr<Window> window;
    // Looks a deployment setting up. It is valid only while the device is being made.
    std::function<std::string(std::string_view key)> setting;
    // Nobody sits at the machine, so nothing may sound, open or pop up on it. Links, shared texts and pictures
    // then go to "links.txt", "clipboard.txt" and "pictures" in the data folder.
    bool unattended = true;
    // Where the services leave what they want shown.
    std::shared_ptr<Overlays> overlays = std::make_shared<Overlays>();
};

// The one place where the desktop's services are put together.
Device MakeDesktopDevice(const DesktopSetup& setup);

// The language of the user's locale, as ISO 639-1.
std::string SystemLanguage();

}  // namespace Platform
