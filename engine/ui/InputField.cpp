/*
 * Runs the editing of a text field: a click starts it, and each frame then feeds typed input
 * through SetText, which updates the label and reports real changes. Return, Escape, lost
 * selection or being disabled ends it.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typing.h"

namespace Engine {

InputField::InputField() {
    PressedScale = 1;
}

void InputField::Describe(Description& d) {
    Selectable::Describe(d);
    d.Required("Label", m_Label);
    d.Field("Placeholder", m_Placeholder);
    d.Field("Text", m_Text);
    d.Field("CharacterLimit", m_CharacterLimit);
    d.Field("OnValueChanged", OnValueChanged);
    d.Field("OnEndEdit", OnEndEdit);
}

void InputField::OnFrame() {
    if (!m_Editing) return;
    SetText(ApplyTyping(m_Text, m_CharacterLimit));
    const bool isLeft = Pointer::Selected() != &Owner() || !IsInteractable();
    // Handlers called by SetText may have disabled the field and so ended the editing, hence the
    // second look at m_Editing.
    if (m_Editing && (isLeft || Input::WasKeyPressed(Key::Return) || Input::WasKeyPressed(Key::Escape))) {
        SetEditing(false);
        // The copy keeps the argument intact if a handler changes the text.
        OnEndEdit.Invoke(std::string(m_Text));
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ending this way does not invoke OnEndEdit.
    if (m_Editing) SetEditing(false);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetEditing(true);
}

void InputField::SetText(std::string text) {
    // OnFrame comes here on every frame of editing, so equal text must not raise the event.
    if (text == m_Text) return;
    m_Text = text;
    Show();
    OnValueChanged.Invoke(text);
}

void InputField::SetEditing(bool editing) {
    m_Editing = editing;
    SetTyping(this, editing);
    Show();
}

void InputField::Show() {
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !m_Editing);
    if (!m_Label) return;
    m_Label->SetRichText(false);
    m_Label->SetText(m_Text);
    m_Label->ShowCaret(m_Editing);
}

}  // namespace Engine
