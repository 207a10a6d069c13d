#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"
#include "framework/core/events/EventValue.h"

namespace Zentri {

// The scene's hub for the screen's shape and for the back key.
class UIEventManager : public Engine::Component {
public:
    // From the hub's start on, Portrait and LandscapeLeft also stand for their upside-down forms.
    static inline EventEx::Value<Engine::Orientation> onScreenOrientation;
    static inline EventEx::Value<Engine::Vector2> onScreenResolution;
    // The back key, when no UIFocusObject took it.
    static inline EventEx::Type<> onInputEscape;

    static Engine::Orientation orientation() { return onScreenOrientation.value(); }
    static Engine::Vector2 resolution() { return onScreenResolution.value(); }

    void Describe(Engine::Description& d) override { d.Field("m_bFullScreen", m_bFullScreen); }
    void OnCreate() override { onScreenOrientation.SetValue(Engine::Screen::GetOrientation()); }
    void OnStart() override;
    void OnFrame() override;

private:
    static void PublishScreen();

    bool m_bFullScreen = true;
};

}  // namespace Zentri
