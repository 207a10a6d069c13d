#pragma once

#include <string>

#include "game/battle/windows/BaseWindow.h"
#include "game/battle/windows/UIManager.h"

namespace Engine {
class Text;
}

namespace Tessary {

// A notice or a question.
class Popup_Message : public BaseWindow {
public:
    enum class Type { OK, YES_OR_NO };

    Engine::Handle<Engine::Text> Title;
    Engine::Handle<Engine::Text> Message;
    Engine::Handle<Engine::SceneObject> m_goButtonCancel;

    void Describe(Engine::Description& d) override;

    // The callback runs after the popup has closed, so it may open the popup again.
    using BaseWindow::Open;
    void Open(const std::string& title, const std::string& text, Type type, UIManager::cbUI callbackOk);
    void SetInfo(const std::string& title, const std::string& text, Type type, UIManager::cbUI callbackOk);

    void OnClickOK();
    void OnClickNO() { Close(); }
    void OnClickClose() { Close(); }

private:
    UIManager::cbUI m_cbOnOk;
};

}  // namespace Tessary
