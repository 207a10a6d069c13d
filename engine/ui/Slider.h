#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

class Image;

// A value in a range, from left to right. One that is not interactable is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    Listeners<float> OnValueChanged;

    Slider();

    void Describe(Description& d) override;
    void Validate() const override;
    void OnCreate() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    bool TakesDrag() const override { return IsInteractable(); }

    float Value() const { return m_Value; }
    // Held within the range. A change is told to the listeners.
    void SetValue(float value);
    float NormalizedValue() const;
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);

private:
    void MoveTo(Vector2 screen);
    void Show();

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    Handle<Image> m_Fill;
    Handle<SceneObject> m_Knob;
};

}  // namespace Engine
