#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Mesh;
class Sprite;

// Anything that a camera draws.
class Renderer : public Component {
public:
    // Orders whatever is not solid, lowest first. Up to 0 it is hidden behind solid meshes; above 0 it covers them.
    int SortingOrder = 0;

    void Describe(Description& d) override;
    void OnEnable() override;
    void OnDisable() override;

    Material& GetMaterial() { return m_Material; }
    const Material& GetMaterial() const { return m_Material; }
    const Color& GetColor() const { return m_Material.color; }
    void SetColor(const Color& color) { m_Material.color = color; }

    // Adds what is to be seen of it now. Drawing never changes the scene.
    virtual void Draw(DrawList& list) const = 0;

    // Those that are active and enabled, in no particular order.
    static std::span<const Renderer* const> All();

private:
    Material m_Material;
    std::size_t m_Slot = 0;
};

class MeshRenderer : public Renderer {
public:
    const Engine::Mesh* Mesh = nullptr;

    void Describe(Description& d) override;
    void Draw(DrawList& list) const override;
};

// A picture in its object's x-y plane.
class SpriteRenderer : public Renderer {
public:
    const Engine::Sprite* Sprite = nullptr;  // a plain rectangle when null
    Vector2 Size{1};
    Vector2 Pivot{0.5f};
    // When set, the picture repeats at this size and is fixed to the world. The object must not be turned.
    Vector2 TileSize{0};

    void Describe(Description& d) override;
    void Validate() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace Engine
