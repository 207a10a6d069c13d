#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Application.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FolderLock.h"

namespace App {

struct Options {
    std::string dataFolder;
    std::string settingsFile;  // laid over assets/settings.json
    std::string sceneFile;     // in place of assets/scene/Main.yaml
    std::optional<Platform::WindowSize> size;
    std::uint64_t seed = 1;
    std::string language = "en";
    bool unattended = true;
};

// Reads "540x960". Throws for anything else.
Platform::WindowSize ParseSize(const std::string& text);

// The whole game on the desktop's services, with its scene loaded and ready for frames. Destroying it quits.
class Host {
public:
    using OpenWindow = std::function<std::shared_ptr<Platform::Window>(const std::string& title)>;

    // Throws with a message for the player. The window opens once the settings and the data folder are known good.
    Host(const Options& options, const OpenWindow& openWindow);

    Engine::Application& Application() { return *m_Application; }

private:
    Platform::FolderLock m_Lock;
    std::optional<Engine::Application> m_Application;
};

}  // namespace App
