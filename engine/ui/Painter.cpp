/*
 * Turns shapes, pictures and text into coloured triangles and hands them to the Batcher, while
 * models are drawn directly. Coordinates stay in the surface's local units until AddFan maps them
 * to the screen. Polygons pass through AddPolygon, which cuts them to the windows, and collect in
 * m_Vertices and m_Indices until Submit sends them off under m_Kind. Each drawing method that
 * fills these lists ends with Submit, so the next one finds them empty and may change m_Kind.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// One closed line of a shape, `inset` inside its edge, and how much of each paint lies on it.
struct Contour {
    // Negative outside the edge.
    float inset;
    float fill;
    float border;
};

// From the outside in. `pixel` is a pixel's length.
std::vector<Contour> ContoursOf(const ShapeStyle& style, float pixel) {
    // A softness within one pixel gets the plain edge below. Six contours bend the fade into an S,
    // and a soft shape shows no border.
    if (const float soft = style.softness; soft > pixel) {
        return {{-soft, 0, 0},           {-soft * 0.6f, 0.07f, 0}, {-soft * 0.3f, 0.24f, 0},
                {soft * 0.3f, 0.76f, 0}, {soft * 0.6f, 0.93f, 0},  {soft, 1, 0}};
    }
    const float half = pixel / 2;
    // The fade is one pixel wide and centred on the edge.
    if (style.border <= 0) return {{-half, 0, 0}, {half, 1, 0}};
    // Whole pixels, and at least one: with pixels of 0.5, a border of 1.4 becomes 3 pixels, or
    // 1.5.
    const float border = std::max(1.0f, std::round(style.border / pixel)) * pixel;
    // The fill also lies in full under the border, as Shape blends the border over it.
    return {{-half, 0, 0}, {half, 1, 1}, {border - half, 1, 1}, {border + half, 1, 0}};
}

// Anticlockwise from the bottom of the lower right corner, so that the i-th points from either end are level.
std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, float inset, int segments) {
    const Vector2 half = rect.Size() / 2.0f;
    inset = std::min({inset, half.x, half.y});
    // The radius shrinks with the inset, so the arcs of all contours share a centre: radius 10
    // becomes 8 at inset 2 and 11 at inset -1. Without segments each corner is a single point.
    radius = std::max(0.0f, segments > 0 ? radius - inset : 0);
    std::vector<Vector2> points;
    for (const Vector2 side : {Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1)}) {
        const Vector2 center = rect.Center() + side * (half - inset - radius);
        for (int i = 0; i <= segments; ++i) {
            const float turn = static_cast<float>(i) / static_cast<float>(std::max(segments, 1));
            points.push_back(center + radius * DirectionOf(AngleOf(side) + 90 * (turn - 0.5f)));
        }
    }
    return points;
}

// Keeps the left of a line through `point`.
Vector3 LeftOf(Vector2 point, Vector2 direction) {
    // For a unit direction, dot(edge, (x, y, 1)) is the distance from the line, positive on the
    // left. Upwards through (10, 0) the edge is (-1, 0, 10), and (4, 7) gives 6.
    const Vector2 normal(-direction.y, direction.x);
    return {normal, -glm::dot(normal, point)};
}

}  // namespace

Painter::Painter(Batcher& batcher, const Surface& surface) : m_Batcher(batcher), m_Surface(surface) {
    const Affine& toScreen = surface.toScreen;
    m_Scale = std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    const float zoom = std::log2(m_Scale / surface.pixelsPerUnit);
    // Steps of 1/2, 1, 2 and 4 times the natural scale. A zoom of 1.2 times stays at 1, and 1.3
    // times goes to 2, so small growth does not call for new glyph images.
    m_SteadyScale = surface.pixelsPerUnit * std::exp2(std::clamp(std::ceil(zoom - 0.3f), -1.0f, 2.0f));
    // Only an upright, evenly scaled surface at its natural size is snapped; one that turns or
    // grows would jitter.
    m_OnPixelGrid = toScreen.x.y == 0 && toScreen.x.x > 0 && toScreen.x.x == toScreen.y.y && std::abs(zoom) < 1e-4f;
    m_Kind.clip = surface.clip;
}

// Soft edges and long texts reach beyond their rectangles.
bool Painter::MayShow(const Rect& rect) const {
    constexpr float Reach = 100;
    const Rect around{rect.x - Reach, rect.y - Reach, rect.width + 2 * Reach, rect.height + 2 * Reach};
    // Undo serves only as the test for a surface scaled to nothing.
    return m_Surface.toScreen.Undo({0, 0}) && Overlap(m_Surface.toScreen.Bounds(around), m_Surface.clip);
}

void Painter::ShowOnly(const Rect& part) {
    // The edges run anticlockwise, which puts the inside on the left of each. They replace earlier
    // windows and do not narrow them.
    m_Windows = {{LeftOf(part.Min(), {1, 0}), LeftOf(part.Min(), {0, -1}), LeftOf(part.Max(), {-1, 0}),
                  LeftOf(part.Max(), {0, 1})}};
}

// A window must be convex, so the sweep is shown in two halves.
void Painter::ShowOnlySweep(Vector2 center, float turns) {
    const auto wedge = [&](float from, float to) {
        // The braces matter: minmax over a list returns copies, while the form with two arguments
        // would return references to temporaries. Sorting lets negative turns sweep the other way.
        const auto [low, high] = std::minmax({90 - 360 * from, 90 - 360 * to});
        return Window{LeftOf(center, DirectionOf(low)), -LeftOf(center, DirectionOf(high))};
    };
    m_Windows = {wedge(0, turns / 2), wedge(turns / 2, turns)};
}

// The band slants, and takes the first half of each period to cross the rectangle.
void Painter::Gleam(const Rect& rect, float timer) {
    const Rect area = m_Surface.toScreen.Bounds(rect);
    const Vector2 across(1, -0.5f);
    const float length = area.width + area.height / 2;
    const float width = std::max(length / 6, 1.0f);
    // The position counts along `across`, where the rectangle spans `length`. For a length of 300
    // and a width of 50, the middle goes from -200 to 200 about the centre while the fraction of
    // timer goes from 0 to 0.5, and then moves on out of sight.
    const float middle = glm::dot(across, area.Center()) + (length + 2 * width) * (2 * glm::fract(timer) - 0.5f);
    m_Kind.gleam = Vector4(across, 0, -middle) / width;
}

void Painter::Shape(const Rect& asked, const ShapeStyle& style) {
    const Rect rect = Snap(asked);
    if (!(rect.width > 0 && rect.height > 0)) return;
    // Soft shapes are rounded at least as far as they fade.
    const float radius = std::min({std::max(style.radius, style.softness), rect.width / 2, rect.height / 2});
    // Longer arcs get more segments, by the root of their radius in pixels: 100 pixels give 12,
    // and 0 gives square corners.
    const int segments = std::min(Truncate(std::ceil(1.2f * std::sqrt(radius * m_Scale))), style.softness > 0 ? 8 : 24);
    const Vector4 top = Tinted(style.color);
    const Vector4 bottom = Tinted(style.bottomColor.value_or(style.color));
    const Vector4 border = Tinted(style.borderColor);

    m_Kind.texture = nullptr;
    std::vector<Corner> outer;
    for (const Contour& contour : ContoursOf(style, 1 / m_Scale)) {
        std::vector<Corner> inner;
        for (const Vector2 point : RoundedOutline(rect, radius, contour.inset, segments)) {
            // Clamped because the outer contours lie beyond the rectangle.
            const Vector4 fill = Lerp(bottom, top, Clamp01((point.y - rect.y) / rect.height)) * contour.fill;
            inner.push_back({point, {}, border * contour.border + fill * (1 - border.a * contour.border)});
        }
        // The contours have equally many points, so equal indices face each other across the ring.
        // The first contour has no outer neighbour and adds nothing.
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            AddPolygon({outer[i], outer[next], inner[next], inner[i]});
        }
        outer = std::move(inner);
    }
    // Fills the innermost contour with level strips, from both ends towards the top, so that the
    // gradient runs straight up in each. Four points give one strip.
    for (std::size_t right = 0, left = outer.size() - 1; right + 1 < left - 1; ++right, --left) {
        AddPolygon({outer[right], outer[right + 1], outer[left - 1], outer[left]});
    }
    Submit();
}

void Painter::Picture(const Rect& rect, const TextureRegion& region, const Color& color) {
    AddQuad(region.texture, Snap(rect), region.area.Min(), region.area.Max(), color);
    Submit();
}

void Painter::Write(const TextBlock& block, Vector2 corner, float size, const Color& color) {
    for (const PlacedGlyph& glyph : block.glyphs) {
        // A glyph's own colour replaces the text's, but still fades with it.
        AddGlyph(glyph, corner, size, glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color, 0);
    }
    Submit();
}

void Painter::Silhouette(const TextBlock& block, Vector2 corner, float size, const Color& color, float outline) {
    for (const PlacedGlyph& glyph : block.glyphs) AddGlyph(glyph, corner, size, color, outline);
    Submit();
}

void Painter::Model(const Rect& rect, const Viewpoint& viewpoint, float opacity) {
    const Rect area = m_Surface.toScreen.Bounds(rect);
    if (area.width < 1 || area.height < 1) return;
    // The model bypasses the batcher, so what was painted before must reach the screen first to
    // lie beneath it.
    m_Batcher.Flush();
    Gpu::SetScissor(m_Surface.clip);
    Graphics::DrawModel(*m_Surface.object, viewpoint, area, opacity * m_Surface.tint.a);
    Gpu::SetScissor(std::nullopt);
}

Vector2 Painter::Snap(Vector2 point) const {
    if (!m_OnPixelGrid) return point;
    // Off the exact half, where rounding errors would decide.
    return (glm::floor(m_Surface.toScreen(point) + 0.51f) - m_Surface.toScreen.origin) / m_Scale;
}

// A hairline keeps one pixel.
Rect Painter::Snap(const Rect& rect) const {
    if (!(rect.width > 0 && rect.height > 0)) return {};
    // Both corners are snapped, not the size, so rectangles that share an edge still meet.
    const Vector2 corner = Snap(rect.Min());
    const Vector2 size = glm::max(Snap(rect.Max()) - corner, m_OnPixelGrid ? 1 / m_Scale : 0);
    return {corner.x, corner.y, size.x, size.y};
}

Vector4 Painter::Tinted(const Color& color) const {
    const Color tinted = color * m_Surface.tint;
    // Multiplied by alpha after clamping: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
    return Vector4(Clamp01(tinted.r), Clamp01(tinted.g), Clamp01(tinted.b), 1) * Clamp01(tinted.a);
}

// Its height is a whole number of pixels, so that the strokes stay on the grid; its width is the true one.
void Painter::AddGlyph(const PlacedGlyph& glyph, Vector2 corner, float size, const Color& color, float outline) {
    const float pixelSize = std::max(1.0f, std::round(size * m_SteadyScale));
    const GlyphImage& image =
        glyph.font->Rasterize(glyph.character, glyph.bold, Truncate(pixelSize), outline * m_SteadyScale);
    if (!image.texture) return;

    const Vector2 scale(size, pixelSize / m_SteadyScale);
    const Vector2 origin = corner + glyph.origin;
    // Only the height of the baseline is snapped; snapping x would make the gaps between letters
    // uneven.
    const Vector2 min = Vector2(origin.x, Snap(origin).y) + image.bounds.Min() * scale;
    const Vector2 extent = image.bounds.Size() * scale;
    AddQuad(image.texture, {min.x, min.y, extent.x, extent.y}, image.uvMin, image.uvMax, color);
}

void Painter::AddQuad(const Texture* texture, const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    // The collected triangles belong to the old texture and must leave before m_Kind changes.
    if (texture != m_Kind.texture) Submit();
    m_Kind.texture = texture;
    const Vector4 paint = Tinted(color);
    const auto corner = [&](Vector2 at) {
        return Corner{rect.Min() + rect.Size() * at, glm::mix(uvMin, uvMax, at), paint};
    };
    AddPolygon({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::AddPolygon(std::initializer_list<Corner> corners) {
    // Skips, for instance, the inside of a shape that has only a border.
    if (std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a <= 0; })) return;
    if (m_Windows.empty()) return AddFan(corners);

    // Each window draws its own piece, so overlapping windows would paint translucent colours
    // twice.
    for (const Window& window : m_Windows) {
        std::vector<Corner> kept = corners;
        for (const Vector3& edge : window) {
            // Cuts by one edge at a time, each working on what the last one left. Nothing left
            // means an empty list, which passes through the rest.
            const std::vector<Corner> uncut = std::exchange(kept, {});
            for (std::size_t i = 0; i < uncut.size(); ++i) {
                const Corner& from = uncut[i];
                const Corner& to = uncut[(i + 1) % uncut.size()];
                const float here = glm::dot(edge, Vector3(from.position, 1));
                const float there = glm::dot(edge, Vector3(to.position, 1));
                if (here >= 0) kept.push_back(from);
                if ((here >= 0) == (there >= 0)) continue;
                // The signs differ, so the divisor is not 0. Distances of 3 and -1 cut at 3/4 of
                // the way.
                const float t = here / (here - there);
                kept.push_back(
                    {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
            }
        }
        AddFan(kept);
    }
}

void Painter::AddFan(std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const Corner& corner : corners) {
        // The cast truncates, so adding 0.5 rounds to the nearest.
        const glm::vec<4, std::uint8_t> bytes(corner.color * 255.0f + 0.5f);
        m_Vertices.push_back({m_Surface.toScreen(corner.position), corner.uv, {bytes.r, bytes.g, bytes.b, bytes.a}});
    }
    // A fan from the first corner covers a convex polygon: four corners give (0, 1, 2) and (0, 2,
    // 3). Fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
}

void Painter::Submit() {
    // Indices count from the start of this list, and both lists may be empty.
    m_Batcher.Add(m_Kind, m_Vertices, m_Indices);
    m_Vertices.clear();
    m_Indices.clear();
}

}  // namespace Engine
