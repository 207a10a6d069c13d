/*
 * Keeps a list of the enabled renderers and turns meshes and sprites into draw list entries. Each
 * renderer remembers its slot in that list, so OnDisable relies on an earlier OnEnable.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

std::vector<Renderer*> s_Renderers;

}  // namespace

void Renderer::Describe(Description& d) {
    m_Material.Describe(d);
    d.Field("SortingOrder", SortingOrder);
}

void Renderer::OnEnable() {
    m_Slot = s_Renderers.size();
    s_Renderers.push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer fills the gap, which takes constant time but changes the order. Its slot
    // must be updated too, or its own removal would later hit the wrong entry.
    s_Renderers[m_Slot] = s_Renderers.back();
    s_Renderers[m_Slot]->m_Slot = m_Slot;
    s_Renderers.pop_back();
}

std::span<const Renderer* const> Renderer::All() {
    return s_Renderers;
}

void MeshRenderer::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("Mesh", Mesh);
}

void MeshRenderer::Draw(DrawList& list) const {
    if (Mesh) list.AddMesh(*this, *Mesh, list.Placement(Owner()));
}

void SpriteRenderer::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("Sprite", Sprite);
    d.Field("Size", Size);
    d.Field("Pivot", Pivot);
    d.Field("TileSize", TileSize);
}

void SpriteRenderer::Validate() const {
    Require(TileSize == Vector2(0) || (TileSize.x > 0 && TileSize.y > 0), "TileSize must be above 0");
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Matrix placement = list.Placement(Owner());
    const Vector3 right = placement[0] * Size.x;
    const Vector3 up = placement[1] * Size.y;
    const Vector3 corner = Vector3(placement[3]) - right * Pivot.x - up * Pivot.y;
    const Vector3 center = corner + (right + up) / 2.0f;
    // Half the longer diagonal is the radius of a circle around the centre that holds the whole
    // quad, even a skewed one.
    if (GetColor().a <= 0 || !list.Sees(center, std::max(glm::length(right + up), glm::length(right - up)) / 2)) return;

    const Engine::Sprite& sprite = Sprite ? *Sprite : Engine::Sprite::White();
    TextureRegion picture;
    if (TileSize == Vector2(0)) {
        picture = list.Picture(sprite, std::max(glm::length(right), glm::length(up)), center.z);
    } else {
        const Matrix world = Owner().DrawnMatrix();
        const Vector2 tiles = Size * Vector2(world[0].x, world[1].y) / TileSize;
        // Ties the pattern to the world, so that it stays put when the sprite moves. With a width
        // of 4, tiles of 2, a pivot of 0.5 and x = 3, it starts at fract(1.5 - 1) = 0.5 of a tile.
        const Vector2 first = glm::fract(Vector2(world[3]) / TileSize - tiles * Pivot);
        picture = {&sprite.Tile(list.Pixels(std::max(TileSize.x, TileSize.y), center.z)),
                   {first.x, first.y, tiles.x, tiles.y}};
    }
    list.BeginQuads(*this, *picture.texture, center.z);
    list.AddQuad(corner, right, up, picture.area, list.Shade(Color::White));
}

}  // namespace Engine
