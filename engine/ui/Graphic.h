#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

class Painter;
class RectTransform;

// Something that fills its object's rectangle. This class itself draws nothing, and catches the pointer.
class Graphic : public Component {
public:
    void Describe(Description& d) override;

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Unless it is set, panels and graphics beside a pointer handler take the pointer, and decoration does not.
    bool TakesPointer() const;

    RectTransform& GetRectTransform() const;

    // `rect` is the object's local rectangle.
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) const {}

protected:
    virtual bool IsDecoration() const { return false; }

private:
    Color m_Color;
    std::optional<bool> m_TakesPointer;
};

}  // namespace Engine
