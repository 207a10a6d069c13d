/*
 * Helpers that attach callbacks to buttons and input fields and recolour buttons. Each works
 * directly on the widget passed in and keeps no state of its own.
 */
#include "framework/interface/widgets/WidgetExtensions.h"

#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Zentri {

void ButtonEx::AddListnerOnClick(Engine::Button* button, std::function<void()> onClick, bool bRemoveOtherListeners) {
    if (!button) return;
    if (bRemoveOtherListeners) button->OnClick.RemoveAll();
    // An empty callback adds nothing, but the removal above has already happened, so such a call
    // can be used just to clear listeners.
    if (onClick) button->OnClick.Add(std::move(onClick));
}

void ButtonEx::SetColor(Engine::Button* button, const Engine::Color& c) {
    if (!button) return;
    Engine::ColorSet& colors = button->Colors;
    colors.normal = colors.highlighted = colors.pressed = colors.disabled = c;
}

void InputFieldEx::AddListnerOnEnter(Engine::InputField* input, std::function<void(const std::string&)> submitEvent,
                                     bool bRemoveOtherListeners) {
    if (!input) return;
    if (bRemoveOtherListeners) input->OnEndEdit.RemoveAll();
    input->OnEndEdit.Add([submit = std::move(submitEvent)](const std::string& text) {
        // The field reports the end of an edit whatever caused it, so the key is checked at that
        // moment.
        if (submit && Engine::Input::WasKeyPressed(Engine::Key::Return)) submit(text);
    });
}

}  // namespace Zentri
