#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Tessary {

class BaseWindow;

// Darkens the screen and slows the game to a crawl while the player's thumb is away.
class ContinuePanel : public Engine::Component {
public:
    Engine::Handle<Engine::Image> PanelImage;
    Engine::Color TargetColor = Engine::Color::Black;
    float TargetTimeScale = 0.2f;
    float Duration = 1;  // real time

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    void Show();
    void Hide();
    void OnOpenWindow(BaseWindow*) { Hide(); }

    // Armed: the player has steered since the panel last came up.
    bool IsEnable() const { return m_IsEnable; }
    void SetIsEnable(bool isEnable) { m_IsEnable = isEnable; }

private:
    Engine::Routine CoShow();

    bool m_IsEnable = false;
};

}  // namespace Tessary
