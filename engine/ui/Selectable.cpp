/*
 * Keeps two flags, held and hovered, and works out the tint and scale to show from them when
 * asked. The pointer handlers change a flag through ChangeState, which first records the look of
 * that moment as the start of a new fade. ShownTint and ShownScale then blend from that record
 * towards the current state.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void ColorSet::Describe(Description& d) {
    d.Field("Normal", normal);
    d.Field("Highlighted", highlighted);
    d.Field("Pressed", pressed);
    d.Field("Selected", selected);
    d.Field("Disabled", disabled);
    d.Field("Multiplier", multiplier);
    d.Field("FadeDuration", fadeDuration);
}

void Selectable::Describe(Description& d) {
    d.Field("Target", m_Target);
    d.Field("Interactable", m_Interactable);
    d.Field("Colors", Colors);
    d.Field("PressedScale", PressedScale);
}

void Selectable::OnDisable() {
    m_Held = m_Hovered = false;
    // Without a start the fade counts as finished, so the widget comes back in its resting look at
    // once.
    m_FadeStart.reset();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    ChangeState(m_Held, true);
    // A press counts as pressed only while hovered, and may come without an enter before it. Set
    // after ChangeState, or the recorded tint could already be the highlighted one.
    m_Hovered = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    ChangeState(m_Held, false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    ChangeState(m_Hovered, true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    ChangeState(m_Hovered, false);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return m_Interactable;
}

Graphic* Selectable::TargetGraphic() const {
    return m_Target ? m_Target.Get() : Owner().GetComponent<Graphic>();
}

Color Selectable::ShownTint() const {
    // The first match wins, so a disabled widget never looks pressed. A change of selection or of
    // interactability starts no fade by itself.
    const Color& state = !IsInteractable()                 ? Colors.disabled
                         : IsPressed()                     ? Colors.pressed
                         : Pointer::Selected() == &Owner() ? Colors.selected
                         : m_Hovered                       ? Colors.highlighted
                                                           : Colors.normal;
    const Color gain{Colors.multiplier, Colors.multiplier, Colors.multiplier, 1};
    return Lerp(m_TintBefore, state * gain, FadeProgress());
}

float Selectable::ShownScale() const {
    return Lerp(m_ScaleBefore, IsPressed() && IsInteractable() ? PressedScale : 1, FadeProgress());
}

// The fade is read off the clock when the widget is drawn, so an idle widget has no work in a frame.
void Selectable::ChangeState(bool& flag, bool value) {
    // Both depend on the flags and the fade start, so they are read before either changes. A
    // release halfway through a dip to 0.96 starts from 0.98 and does not jump.
    m_TintBefore = ShownTint();
    m_ScaleBefore = ShownScale();
    m_FadeStart = Time::PreciseRealNow();
    flag = value;
}

float Selectable::FadeProgress() const {
    if (!m_FadeStart || Colors.fadeDuration <= 0) return 1;
    // Subtracted as doubles, since a float could lose the small difference between two large
    // times. With a fadeDuration of 0.08, 0.04 seconds give 0.5.
    return Clamp01(static_cast<float>(Time::PreciseRealNow() - *m_FadeStart) / Colors.fadeDuration);
}

}  // namespace Engine
