#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

// A window is open exactly while its own object is active. Overrides call the base.
class BaseWindow : public Engine::Component {
public:
    // While it is open, the window is in the floating list of UIManager.
    bool FloatingUI = false;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    virtual void Open();
    virtual void Close();
    // Runs once, when the window is first active or opened.
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    bool IsOpen() const;

    Engine::RectTransform* WindowTransform() const { return m_WindowTransform; }

private:
    bool m_Init = false;
    Engine::RectTransform* m_WindowTransform = nullptr;
};

}  // namespace Tessary
