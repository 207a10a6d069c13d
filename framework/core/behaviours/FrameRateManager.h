#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"
#include "framework/core/events/EventValue.h"

namespace Zentri {

// The look of the frames-per-second label.
class FrameRateDisplayOption {
public:
    void Describe(Engine::Description& d);

    // The whole screen.
    static Engine::Rect GetRect();
    static Engine::GuiStyle GetStyle(Engine::Alignment textAnchor, int fontSize, const Engine::Color& color);
    Engine::GuiStyle GetStyle() const { return GetStyle(m_textAnchor, m_iFontSize, m_color); }

    // The first call settles the rectangle and the style.
    void DisplayFps(float fps);

private:
    Engine::Alignment m_textAnchor = Engine::Alignment::TopLeft;
    int m_iFontSize = 100;
    Engine::Color m_color = Engine::Color::Red;
    std::string m_format = "0.# fps";
    Engine::Rect m_rect;
    std::optional<Engine::GuiStyle> m_style;
};

// Applies the frame-rate and vertical-sync settings, and can show the rate achieved.
class FrameRateManager : public Engine::Component {
    static EventEx::Value<int> MakeSetting(void (*apply)(int));

public:
    // What a rate of 0 or less stands for: it would leave the loop without a pace.
    static constexpr int DefaultFrameRate = 60;

    static void ApplyVSyncCount(int newVSyncCount);
    // Also switches vertical sync off, which would overrule the rate.
    static void ApplyFrameRate(int newFrameRate);

    // A change is applied at once.
    static inline EventEx::Value<int> currentVSyncCount = MakeSetting(&ApplyVSyncCount);
    static inline EventEx::Value<int> currentFrameRate = MakeSetting(&ApplyFrameRate);

    // Imposes a rate and leaves the setting alone.
    static void SetManualFrameRate(int argFrameRate) { ApplyFrameRate(argFrameRate); }
    static void RestoreFrameRate() { ApplyFrameRate(currentFrameRate.value()); }

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnFrame() override;
    void OnGui() override;

private:
    int m_iVSyncCount = 0;
    int m_iTargetFrameRate = 60;
    bool m_isShowFrameRate = false;
    FrameRateDisplayOption m_fFrameRateDisplay;
    float m_fDeltaTime = 0;
};

}  // namespace Zentri
