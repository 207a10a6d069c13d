#pragma once

#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Sprite;
class Texture;

// A tinted sprite or, without one, a rounded rectangle that is sharp at any size.
class Image : public Graphic {
public:
    // Where the shown part starts. The two radial ones start at the top.
    enum class Fill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    void Describe(Description& d) override;
    void Validate() const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    const Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }
    // Gives the rectangle one unit for each pixel of the sprite.
    void SetNativeSize();

    void SetBorderColor(const Color& color) { m_BorderColor = color; }

    Fill GetFill() const { return m_Fill; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    // Null for most images.
    Material* GetMaterial() { return m_Material ? &*m_Material : nullptr; }

protected:
    bool IsDecoration() const override;

private:
    void PaintShape(Painter& painter, Rect rect) const;
    void PaintSprite(Painter& painter, const Rect& room) const;
    // The part of `rect` that a straight fill shows.
    Rect Filled(const Rect& rect) const;

    const Sprite* m_Sprite = nullptr;
    bool m_PreserveAspect = false;
    std::optional<Edges> m_Slice;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    std::optional<Material> m_Material;

    float m_Radius = 0;
    float m_Border = 0;
    Color m_BorderColor;
    std::optional<Color> m_BottomColor;
    float m_Softness = 0;
};

// A picture made at run time, stretched over the rectangle. Without one it draws nothing.
class RawImage : public Graphic {
public:
    void Paint(Painter& painter, const Rect& rect) const override;

    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { m_Texture = std::move(texture); }

protected:
    bool IsDecoration() const override { return true; }

private:
    std::shared_ptr<const Texture> m_Texture;
};

// Shows the 3D renderers below its object inside its rectangle, in its turn among the other graphics.
class ModelView : public Graphic {
public:
    void Describe(Description& d) override;
    void Validate() const override;
    void Paint(Painter& painter, const Rect& rect) const override;

protected:
    bool IsDecoration() const override { return true; }

private:
    Vector3 m_Eye{0, 0, -5};
    Vector3 m_LookAt{0};
    float m_FieldOfView = 30;
};

}  // namespace Engine
