/*
 * Turns clicks into calls to listeners while the control is interactable. A toggle's click goes
 * through SetOn, as a change from code does, so both update the mark and tell the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void Button::Describe(Description& d) {
    Selectable::Describe(d);
    d.Field("OnClick", OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick.Invoke();
}

void Toggle::Describe(Description& d) {
    Selectable::Describe(d);
    d.Field("IsOn", m_IsOn);
    d.Field("Mark", m_Mark);
    d.Field("OnValueChanged", OnValueChanged);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!m_IsOn);
}

void Toggle::SetOn(bool on) {
    // The new value is stored first, so a listener that sets it again ends here.
    if (std::exchange(m_IsOn, on) == on) return;
    ShowMark();
    OnValueChanged.Invoke(on);
}

void Toggle::ShowMark() {
    if (m_Mark) m_Mark->SetActive(m_IsOn);
}

}  // namespace Engine
