#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

// One line of typed text. A click starts the edit; Return, Escape or a press elsewhere ends it.
class InputField : public Selectable {
public:
    Listeners<std::string> OnValueChanged;
    Listeners<std::string> OnEndEdit;

    InputField();

    void Describe(Description& d) override;
    void OnCreate() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::string& GetText() const { return m_Text; }
    // A change is told to the listeners.
    void SetText(std::string text);

private:
    void SetEditing(bool editing);
    void Show();

    std::string m_Text;
    int m_CharacterLimit = 0;
    Handle<Text> m_Label;
    Handle<SceneObject> m_Placeholder;
    bool m_Editing = false;
};

}  // namespace Engine
