#pragma once

#include "game/battle/windows/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Tessary {

// Tells the story: an opening line, a title that recedes and a text that scrolls. A held touch doubles the speed.
// It hides the lobby's branch, so it must lie outside it.
class PrologueWindow : public BaseWindow {
public:
    Engine::Handle<Engine::SceneObject> Root_3DUI;
    Engine::Handle<Engine::SceneObject> TitleTransform;
    Engine::Handle<Engine::SceneObject> TextTransform;
    Engine::Vector3 TargetPos{0};
    float MoveDuration_Title = 5;
    float MoveDuration = 5;  // the window closes at 0.6 of it
    Engine::Handle<Engine::SceneObject> PreMessageRootObj;
    Engine::Handle<Engine::Text> PreMessageUIText;
    Engine::Handle<Engine::Text> TitleUIText;
    Engine::Handle<Engine::Text> TitleSubUIText;
    Engine::Handle<Engine::SceneObject> SoundObj;

    void Describe(Engine::Description& d) override;
    void OnFrame() override;
    void Init() override;
    using BaseWindow::Open;
    void Open(bool isAfterLogo);
    void Close() override;

    void StartDirection();
    void OnClickReplay() { StartDirection(); }
    void OnClickClose() { Close(); }

private:
    Engine::Routine CoStartDirection();
    void Rewind();

    Engine::Color m_OriColorPreMessage;
    Engine::Color m_OriColorTitle;
    Engine::Vector3 m_vOriPos{0};
    Engine::Vector3 m_vOriPos_Title{0};
    bool m_isAfterLogo = false;
};

}  // namespace Tessary
