#pragma once

#include "engine/animation/Ramp.h"
#include "engine/animation/Wake.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A ribbon along the way that its object has come. The ramps run from the object to the ribbon's end.
class Trail : public Renderer {
public:
    float Width = 0.2f;
    float Lifetime = 0.3f;                   // game seconds
    const Engine::Sprite* Sprite = nullptr;  // a band with soft edges when null
    Ramp<Color> ColorOverLife{{{0, Color::White}, {1, Color::White.WithAlpha(0)}}};
    Ramp<float> WidthOverLife{{{0, 1}, {1, 0}}};

    Trail();
    void Describe(Description& d) override;
    void Validate() const override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(DrawList& list) const override;

    // For after a jump.
    void Clear() { m_Wake.Clear(); }

private:
    Wake m_Wake;
};

}  // namespace Engine
