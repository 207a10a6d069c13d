#pragma once

#include <functional>
#include <string>

#include "engine/scene/Description.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// Groups of widgets that a popup embeds. Their texts are ids of the localization table, and any widget may be missing.
namespace Zentri {

struct UIHandlePopup {
    Engine::Handle<Engine::Text> m_txtTitle;
    Engine::Handle<Engine::Text> m_txtMessage;

    void Describe(Engine::Description& d);
    void InitUIHandle(const std::string& szTitle, const std::string& szMessage) const;
    void ClearUIHandle() const;
};

struct UIHandleButton {
    Engine::Handle<Engine::Text> m_txtButton;
    Engine::Handle<Engine::Button> m_btnOK;

    void Describe(Engine::Description& d);
    // Earlier listeners stay.
    void InitUIHandle(const std::string& szButton, std::function<void()> callback) const;
    void ClearUIHandle() const;
};

}  // namespace Zentri
