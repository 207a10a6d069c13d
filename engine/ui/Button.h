#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    Listeners<> OnClick;

    void Describe(Description& d) override;
    void OnPointerClick(const PointerEvent& event) override;
};

// A switch that each click turns over.
class Toggle : public Selectable {
public:
    Listeners<bool> OnValueChanged;

    void Describe(Description& d) override;
    void OnCreate() override { ShowMark(); }
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return m_IsOn; }
    // A change is told to the listeners.
    void SetOn(bool on);

private:
    void ShowMark();

    bool m_IsOn = false;
    Handle<SceneObject> m_Mark;
};

}  // namespace Engine
