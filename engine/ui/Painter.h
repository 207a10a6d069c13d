#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Batcher.h"
#include "engine/ui/Font.h"
#include "engine/ui/Stacking.h"

namespace Engine {

struct TextureRegion;
struct Viewpoint;

struct ShapeStyle {
    Color color{};
    std::optional<Color> bottomColor{};
    float radius = 0;
    float border = 0;
    Color borderColor{};
    // The edge fades over this distance, both inwards and outwards.
    float softness = 0;
};

// Draws on one surface, in its local units. Shapes are triangles with a fading rim, which keeps the work for each
// pixel at the least, and whatever stands upright at its natural scale is put on whole pixels.
class Painter {
public:
    Painter(Batcher& batcher, const Surface& surface);

    // False when the rectangle is far outside the clip, or scaled to nothing.
    bool MayShow(const Rect& rect) const;
    // The resolution to make pictures at. It goes in coarse steps while the surface's scale is animated.
    float SteadyPixelsPerUnit() const { return m_SteadyScale; }

    // These three hold for all that follows. A sweep is a part of a turn from the top, clockwise when positive.
    void ShowOnly(const Rect& part);
    void ShowOnlySweep(Vector2 center, float turns);
    void Gleam(const Rect& rect, float timer);

    void Shape(const Rect& rect, const ShapeStyle& style);
    void Picture(const Rect& rect, const TextureRegion& region, const Color& color);
    void Write(const TextBlock& block, Vector2 corner, float size, const Color& color);
    // The glyphs in one colour, `outline` thicker.
    void Silhouette(const TextBlock& block, Vector2 corner, float size, const Color& color, float outline);
    void Model(const Rect& rect, const Viewpoint& viewpoint, float opacity);

private:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Vector4 color;  // multiplied by its alpha
    };

    // The points where dot(edge, (x, y, 1)) is not negative for any edge.
    using Window = std::vector<Vector3>;

    Vector2 Snap(Vector2 point) const;
    Rect Snap(const Rect& rect) const;
    Vector4 Tinted(const Color& color) const;

    void AddGlyph(const PlacedGlyph& glyph, Vector2 corner, float size, const Color& color, float outline);
    void AddQuad(const Texture* texture, const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Color& color);
    // A convex polygon, as far as the windows show it.
    void AddPolygon(std::initializer_list<Corner> corners);
    void AddFan(std::span<const Corner> corners);
    void Submit();

    Batcher& m_Batcher;
    Surface m_Surface;
    float m_Scale;
    float m_SteadyScale;
    bool m_OnPixelGrid;
    std::vector<Window> m_Windows;

    Batcher::Kind m_Kind;
    std::vector<Batcher::Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace Engine
