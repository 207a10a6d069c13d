/*
 * Builds the running game from its options: it locks the data folder, reads the settings, opens
 * the window, assembles the device, then starts the application and loads the scene. The device
 * and the OverlayPresenter share one Overlays object, through which the desktop's services reach
 * the screen.
 */
#include "app/Host.h"

#include <fmt/core.h>

#include <sstream>

#include "app/Components.h"
#include "app/OverlayPresenter.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Disk.h"

namespace App {
namespace {

constexpr int ShortestSide = 16;
constexpr int LongestSide = 8192;

Engine::Settings ReadSettings(const std::string& file, const std::string& overlayFile) {
    Engine::Settings settings =
        Engine::Settings::Parse(Platform::Disk::Read(file, Platform::Disk::Links::Follow), file);
    if (!overlayFile.empty())
        settings.Overlay(Platform::Disk::Read(overlayFile, Platform::Disk::Links::Follow), overlayFile);
    return settings;
}

}  // namespace

Platform::WindowSize ParseSize(const std::string& text) {
    const auto isSide = [](int pixels) { return pixels >= ShortestSide && pixels <= LongestSide; };
    Platform::WindowSize size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.width >> separator >> size.height;
    // The eof test refuses trailing text: "540x960" passes, while "540x960px" stops at the 'p' and
    // throws. Sides of 16 and 8192 still pass.
    if (stream && stream.eof() && separator == 'x' && isSide(size.width) && isSide(size.height)) return size;
    throw std::runtime_error(
        fmt::format("'{}' is no size; expected WIDTHxHEIGHT, each from {} to {}", text, ShortestSide, LongestSide));
}

// m_Lock is declared before m_Application, so the folder is locked before the settings are read,
// and released only after the application is destroyed.
Host::Host(const Options& options, const OpenWindow& openWindow) : m_Lock(options.dataFolder) {
    const std::string assets = Platform::DesktopFiles::FindAssetFolder();
    const Engine::Settings settings = ReadSettings(assets + "/settings.json", options.settingsFile);
    const auto overlays = std::make_shared<Platform::Overlays>();
    Platform::Device device = Platform::MakeDesktopDevice({
        .assetFolder = assets,
        .dataFolder = options.dataFolder,
        .language = options.language,
        .window = openWindow(settings.Get("productName")),
        .setting = [&](std::string_view key) { return settings.Get(key); },
        .unattended = options.unattended,
        .overlays = overlays,
    });

    // Has to precede both the scene's load and OverlayPresenter::Create, which instantiates a
    // template holding app components.
    RegisterComponents();
    m_Application.emplace(std::move(device), settings, options.seed);
    Engine::Scene::Load(options.sceneFile.empty() ? assets + "/scene/Main.yaml" : options.sceneFile);
    OverlayPresenter::Create(overlays);
}

}  // namespace App
