#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Settings.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace Engine {

// The numbers are stored in accounts.
enum class SystemLanguage { English = 10, Korean = 23 };

// The running engine. One exists at a time; whoever owns it loads a scene and calls Frame until it is quitting.
class Application {
public:
    enum class Drawing { Off, On };

    Application(Platform::Device device, Settings settings, std::uint64_t seed);
    // Quits in good order: OnApplicationQuit, the scene's destruction, and a last write of the preferences.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // `realSeconds` have passed since the last call. While the application is paused this only looks for its return.
    void Frame(double realSeconds, Drawing drawing);
    bool IsPaused() const { return m_Paused; }
    bool IsQuitting() const { return m_Quitting; }

    static Application& Current();
    // This frame is the last.
    static void Quit() { Current().m_Quitting = true; }
    static const std::string& Setting(std::string_view key) { return Current().m_Settings.Get(key); }
    static const std::string& Version() { return Setting("version"); }
    static SystemLanguage Language();

private:
    friend Platform::Device& Device();

    void TakeEvents();
    void SetPaused(bool paused);
    void SavePreferences();
    void RunPhysicsSteps();

    Platform::Device m_Device;
    Settings m_Settings;
    std::vector<Platform::Event> m_PendingInput;
    bool m_Paused = false;
    bool m_Quitting = false;
};

// The machine that the current application runs on.
Platform::Device& Device();

// Lets scene data name the engine's own components.
void RegisterComponents();

}  // namespace Engine
