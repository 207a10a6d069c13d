/*
 * Maps a press or drag to a value by its place along the track, and shows the value as a fill
 * amount and a knob position. Pointer input and SetRange both end in SetValue, which limits the
 * value, updates the picture and tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Engine {

// A bar that only shows a value must not look switched off.
Slider::Slider() {
    PressedScale = 1;
    Colors.disabled = Color::White;
}

void Slider::Describe(Description& d) {
    Selectable::Describe(d);
    d.Field("Value", m_Value);
    d.Field("Min", m_Min);
    d.Field("Max", m_Max);
    d.Field("WholeNumbers", m_WholeNumbers);
    d.Field("Fill", m_Fill);
    d.Field("Knob", m_Knob);
    d.Field("OnValueChanged", OnValueChanged);
}

void Slider::Validate() const {
    Require(m_Min <= m_Value && m_Value <= m_Max, "Value must lie between Min and Max");
    Require(!m_Fill || m_Fill->GetFill() != Image::Fill::None, "the Fill image needs a Fill of its own, such as Left");
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) MoveTo(event.position);
}

void Slider::SetValue(float value) {
    if (m_WholeNumbers) value = std::round(value);
    // std::clamp would let NaN through. Clamping follows the rounding, so the range has the last
    // word.
    value = std::isnan(value) ? m_Min : std::clamp(value, m_Min, m_Max);
    const bool changed = std::exchange(m_Value, value) != value;
    // Runs even for an unchanged value, because SetRange may have altered its share of the range.
    // Listeners come last and find value and picture up to date.
    Show();
    if (changed) OnValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = std::max(min, max);
    SetValue(m_Value);
}

void Slider::MoveTo(Vector2 screen) {
    const RectTransform& track = RectTransform::Of(m_Knob && m_Knob->Parent() ? *m_Knob->Parent() : Owner());
    const std::optional<Vector2> local = track.ScreenToLocal(screen);
    const Rect rect = track.LocalRect();
    // LocalRect lies about the pivot, so its x is often negative: at 50 in a track from -100 to
    // 100, the share is 0.75.
    if (local && rect.width > 0) SetValue(Lerp(m_Min, m_Max, (local->x - rect.x) / rect.width));
}

void Slider::Show() {
    if (m_Fill) m_Fill->SetFillAmount(NormalizedValue());
    if (!m_Knob) return;
    RectTransform& knob = RectTransform::Of(*m_Knob);
    // Both anchors get the same x, so the knob keeps its share of the track when the track changes
    // width.
    knob.SetAnchorMin({NormalizedValue(), knob.AnchorMin().y});
    knob.SetAnchorMax({NormalizedValue(), knob.AnchorMax().y});
}

}  // namespace Engine
