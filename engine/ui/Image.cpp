/*
 * Turns an image's settings into painter calls. Paint gives up on an empty fill, sets up any
 * radial sweep and gleam, then hands over to PaintSprite or PaintShape, which both ask Filled what
 * a straight fill leaves visible. Limits on what shows are set before the drawing they apply to.
 * The two smaller classes pass a texture or a camera to the painter.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

// Sprites come in steps of size, and one that is only a little too large blurs as it is scaled down.
constexpr float Oversampling = 1.4f;

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The four lines on each axis that cut a rectangle into nine.
std::array<Vector2, 4> Cuts(const Rect& rect, const Edges& edges, Vector2 scale) {
    // From 0 to 100 with edges 10 and 20 at scale 1, an axis is cut at 0, 10, 80 and 100.
    return {rect.Min(), rect.Min() + edges.low * scale, rect.Max() - edges.high * scale, rect.Max()};
}

}  // namespace

void Image::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("Sprite", m_Sprite);
    d.Field("PreserveAspect", m_PreserveAspect);
    d.Field("Slice", m_Slice);
    d.Field("Fill", m_Fill);
    d.Field("FillAmount", m_FillAmount);
    d.Field("Material", m_Material);
    d.Field("Radius", m_Radius);
    d.Field("Border", m_Border);
    d.Field("BorderColor", m_BorderColor);
    d.Field("BottomColor", m_BottomColor);
    d.Field("Softness", m_Softness);
}

void Image::Validate() const {
    // SetFillAmount clamps, but a described value does not pass through it.
    Require(m_FillAmount >= 0 && m_FillAmount <= 1, "FillAmount must be from 0 to 1");
    Require(m_Radius >= 0 && m_Border >= 0 && m_Softness >= 0, "Radius, Border and Softness must not be negative");
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    if (m_Fill != Fill::None && m_FillAmount <= 0) return;
    if ((m_Fill == Fill::Clockwise || m_Fill == Fill::CounterClockwise) && m_FillAmount < 1) {
        painter.ShowOnlySweep(rect.Center(), m_Fill == Fill::Clockwise ? m_FillAmount : -m_FillAmount);
    }
    if (m_Material && m_Material->shader == Shader::Shimmer) painter.Gleam(rect, m_Material->GetFloat("_Timer"));

    if (m_Sprite) {
        PaintSprite(painter, rect);
    } else {
        PaintShape(painter, rect);
    }
}

void Image::SetNativeSize() {
    if (!m_Sprite) return;
    RectTransform& transform = GetRectTransform();
    // Anchors that already meet are kept; spread ones would make the size depend on more than the
    // sprite.
    if (transform.AnchorMin() != transform.AnchorMax()) {
        transform.SetAnchorMin(Vector2(0.5f));
        transform.SetAnchorMax(Vector2(0.5f));
    }
    transform.SetSizeDelta(m_Sprite->Size());
}

bool Image::IsDecoration() const {
    return (m_Sprite && !m_Slice) || m_Fill != Fill::None || m_Softness > 0;
}

// A bar gets shorter and keeps its round tip. Only what is too short for its corners is cut off.
void Image::PaintShape(Painter& painter, Rect rect) const {
    const Rect filled = Filled(rect);
    const float corners = std::min({2 * m_Radius, rect.width, rect.height});
    // With radius 10, a 200 by 20 bar needs 20 for its corners. Half full, it is drawn 100 wide.
    // At 0.05 it would be only 10, so the whole bar is drawn and cut off there.
    if (std::min(filled.width, filled.height) >= corners) {
        rect = filled;
    } else {
        painter.ShowOnly(filled);
    }
    painter.Shape(rect, {GetColor(), m_BottomColor, m_Radius, m_Border, m_BorderColor, m_Softness});
}

void Image::PaintSprite(Painter& painter, const Rect& room) const {
    const Vector2 own = m_Sprite->Size();
    Vector2 scale = room.Size() / own;
    // A 100 by 50 sprite in a 200 square could grow 2 and 4 times; the smaller factor makes it 200
    // by 100, centred.
    if (m_PreserveAspect && !m_Slice) scale = Vector2(std::min(scale.x, scale.y));
    const Rect rect = Between(room.Center() - own * scale / 2.0f, room.Center() + own * scale / 2.0f);
    if (Filled(rect) != rect) painter.ShowOnly(Filled(rect));

    // A sliced sprite's borders never grow beyond their own size, so that size sets the
    // resolution, however far the middle stretches.
    const float longerSide = std::max(own.x, own.y) * (m_Slice ? 1 : std::max(scale.x, scale.y));
    const TextureRegion region = m_Sprite->Region(longerSide * painter.SteadyPixelsPerUnit() * Oversampling);
    if (!m_Slice) return painter.Picture(rect, region, GetColor());

    // Borders that do not fit shrink together.
    const Vector2 borders = glm::max(m_Slice->Sum(), rect.Size());
    // Edges of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so 15 each; with room to spare the
    // factor is 1. The smaller factor serves both axes, which keeps corners in proportion.
    const auto at = Cuts(rect, *m_Slice, Vector2(std::min(rect.width / borders.x, rect.height / borders.y)));
    // The same edges as a share of the region: 8 of 64 pixels take an eighth of it.
    const auto uv = Cuts(region.area, *m_Slice, region.area.Size() / own);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& cuts) {
                return Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            };
            painter.Picture(cell(at), {region.texture, cell(uv)}, GetColor());
        }
    }
}

Rect Image::Filled(const Rect& rect) const {
    const Vector2 size = rect.Size() * m_FillAmount;
    switch (m_Fill) {
        case Fill::Left: return {rect.x, rect.y, size.x, rect.height};
        case Fill::Right: return {rect.Max().x - size.x, rect.y, size.x, rect.height};
        case Fill::Bottom: return {rect.x, rect.y, rect.width, size.y};
        case Fill::Top: return {rect.x, rect.Max().y - size.y, rect.width, size.y};
        // Radial fills keep the full rectangle here, as Paint deals with their sweep.
        default: return rect;
    }
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (m_Texture) painter.Picture(rect, {m_Texture.get()}, GetColor());
}

void ModelView::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("Eye", m_Eye);
    d.Field("LookAt", m_LookAt);
    d.Field("FieldOfView", m_FieldOfView);
}

void ModelView::Validate() const {
    // Rules out an eye on its target and a view straight up or down.
    Require(m_Eye.x != m_LookAt.x || m_Eye.z != m_LookAt.z, "Eye and LookAt must differ in x or z");
    Require(m_FieldOfView > 0 && m_FieldOfView < 180, "FieldOfView must be between 0 and 180");
}

void ModelView::Paint(Painter& painter, const Rect& rect) const {
    painter.Model(rect, {m_Eye, LookRotation(m_LookAt - m_Eye), m_FieldOfView}, GetColor().a);
}

}  // namespace Engine
