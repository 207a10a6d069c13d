#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Engine {

// The tint of a widget in each of its states.
struct ColorSet {
    Color normal;
    Color highlighted;
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected;
    Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
    float multiplier = 1;
    float fadeDuration = 0.08f;  // real time

    void Describe(Description& d);
};

// A widget that answers the pointer with a tint and a dip in size. Neither touches the graphic's own colour or the
// object's scale. An override of a hook or a handler calls its base.
class Selectable : public Component, public PointerHandler {
public:
    ColorSet Colors;
    float PressedScale = 0.96f;

    void Describe(Description& d) override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // False also under a CanvasGroup that is not.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Held && m_Hovered; }

    // The graphic that is tinted: the one named, or the one on this object.
    Graphic* TargetGraphic() const;
    Color ShownTint() const;
    float ShownScale() const;

private:
    void ChangeState(bool& flag, bool value);
    float FadeProgress() const;

    Handle<Graphic> m_Target;
    bool m_Interactable = true;
    bool m_Held = false;
    bool m_Hovered = false;

    std::optional<double> m_FadeStart;
    Color m_TintBefore;
    float m_ScaleBefore = 1;
};

}  // namespace Engine
