#pragma once

#include <array>
#include <vector>

#include "engine/render/MeshShader.h"
#include "engine/render/Texture.h"

namespace Engine {

class Mesh;
class Renderer;
class SceneObject;
class Sprite;

// Collects what one camera sees, and draws it in as few calls as it can. Everything is given in view space: the camera
// stands at the origin and looks along z.
class DrawList {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Pixel color;
    };

    // `size` is that of the picture, in pixels.
    DrawList(const Matrix& worldToView, float fieldOfView, Vector2 size);

    const Matrix& WorldToView() const { return m_WorldToView; }
    Matrix Placement(const SceneObject& object) const;
    // Whether any of the sphere may be in view.
    bool Sees(const Vector3& center, float radius) const;
    // How many pixels a length covers at that distance.
    float Pixels(float length, float distance) const;
    // The sprite at a resolution that suits that length of its longer side.
    TextureRegion Picture(const Sprite& sprite, float length, float distance) const;

    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix& placement);

    // The quadrilaterals that follow belong to this renderer, and keep their order.
    void BeginQuads(const Renderer& renderer, const Texture& texture, float distance);
    // The vertex colour for `color` under the material of that renderer.
    Pixel Shade(const Color& color) const;
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(const Vector3& lowerLeft, const Vector3& right, const Vector3& up, const Rect& uv, Pixel color);

    // Draws into the current viewport.
    void Submit();

private:
    // Neighbours with equal batches are drawn in one call.
    struct Batch {
        const Mesh* mesh = nullptr;  // null for quadrilaterals
        const Texture* texture = nullptr;
        Gpu::Blend blend = Gpu::Blend::Alpha;
        Gpu::Depth depth = Gpu::Depth::Test;
        Gpu::Faces faces = Gpu::Faces::Both;

        auto operator<=>(const Batch&) const = default;
    };

    struct Item {
        Batch batch;
        int order;
        float nearness;
        int rendererID;
        // Its instance, or its vertices.
        std::size_t first;
        std::size_t count;
    };

    void DrawMeshes(std::span<const Item> items, const Matrix& projection);
    void DrawQuads(std::span<const Item> items, const Matrix& projection);

    Matrix m_WorldToView;
    Vector2 m_Slope;  // of the view's edges: half its width and height at a distance of 1
    float m_PixelHeight;
    const Material* m_QuadMaterial = nullptr;
    std::vector<Item> m_Items;
    std::vector<MeshInstance> m_Instances;
    std::vector<Vertex> m_Vertices;
};

// The most by which a placement stretches a length.
float LargestScale(const Matrix& placement);
// The lesser of its scales along x and y. Effects follow it, so that those on a beam do not grow with its length.
float SmallerFlatScale(const Matrix& placement);

}  // namespace Engine
