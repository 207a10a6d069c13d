/*
 * Lays out a block of words in a rectangle and paints it. Painting and the size queries all go
 * through FitInto, which arranges the text at ever smaller sizes until it fits and keeps the
 * result until the text, font, format or room changes. The result for the rectangle on screen and
 * the one for PreferredSize are kept apart, so that asking for both in turn does not throw either
 * away.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// A rectangle that was fitted to the text holds it, whatever the rounding.
constexpr float Tolerance = 0.05f;
// Without a MinSize the text may shrink to this share of Size, so 28 goes down to 16.8 at the
// least.
constexpr float DefaultShrink = 0.6f;

bool SticksOut(const TextBlock& block, Vector2 room) {
    return block.size.x > room.x + Tolerance || block.size.y > room.y + Tolerance;
}

}  // namespace

void Text::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("Text", m_Text);
    d.Field("Font", m_Font);
    d.Field("Size", m_Size);
    d.Field("MinSize", m_MinSize);
    d.Field("Bold", m_Bold);
    d.Field("Align", m_Alignment);
    d.Field("LineSpacing", m_LineSpacing);
    d.Field("Wrap", m_Wrap);
    d.Field("RichText", m_RichText);
    d.Field("Outline", m_Outline);
    d.Field("OutlineColor", m_OutlineColor);
    d.Field("Shadow", m_Shadow);
    d.Field("ShadowColor", m_ShadowColor);
}

void Text::Validate() const {
    Require(m_Size > 0 && m_MinSize.value_or(1) > 0, "Size and MinSize must be above 0");
    Require(m_Outline >= 0, "Outline must not be negative");
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    const auto& [text, font, format, room, size, block] = FitInto(rect.Size(), m_Shown);
    // The alignment point acts as a factor on the spare room. A block larger than the room has
    // negative spare room, so it may start before the rectangle's own corner.
    const Vector2 corner = rect.Min() + (room - block.size) * PointOf(m_Alignment);
    const Color opacity = Color::White.WithAlpha(GetColor().a);
    // The order is from back to front: shadow, outline, then the letters. Both silhouettes take on
    // the text's alpha, so they fade along with it.
    if (m_Shadow != Vector2(0)) painter.Silhouette(block, corner + m_Shadow, size, m_ShadowColor * opacity, m_Outline);
    if (m_Outline > 0) painter.Silhouette(block, corner, size, m_OutlineColor * opacity, m_Outline);
    painter.Write(block, corner, size, GetColor());

    if (m_Caret && std::fmod(Time::PreciseRealNow(), 1) < 0.6) {
        const Vector2 foot = corner + block.end;
        painter.Shape({foot.x + size * 0.04f, foot.y - size * 0.2f, size * 0.07f, size * 1.1f}, {GetColor()});
    }
}

Vector2 Text::PreferredSize(float width) const {
    return FitInto({width, Unlimited}, m_Preferred).block.size;
}

float Text::ShownFontSize() const {
    return FitInto(Layout().Size(Owner()), m_Shown).size;
}

bool Text::Overflows() const {
    // A text without glyphs does not count as overflowing, however small the rectangle is.
    const Fitted& fitted = FitInto(Layout().Size(Owner()), m_Shown);
    return !fitted.block.glyphs.empty() && SticksOut(fitted.block, fitted.room);
}

TextFormat Text::Format(float width) const {
    return {m_Size, m_Bold, m_RichText, m_LineSpacing, m_Wrap ? width + Tolerance : Unlimited, PointOf(m_Alignment).x};
}

// A smaller size is better than a broken word, so words break only at the smallest.
const Text::Fitted& Text::FitInto(Vector2 room, Fitted& kept) const {
    TextFormat format = Format(room.x);
    // The kept format holds the full Size, since only the local copy shrinks below. The comparison
    // therefore still matches after the text has shrunk.
    if (kept.room == room && kept.font == m_Font && kept.format == format && kept.text == m_Text) return kept;
    kept = {m_Text, m_Font, format, room, 0, {}};

    const float smallest = m_MinSize.value_or(m_Size * DefaultShrink);
    // The steps grow with the text, which bounds the number of arrangements: Size 28 goes down by
    // 1 and Size 72 by 3. The last step is cut short to land exactly on the smallest size.
    const float step = std::max(1.0f, std::floor(m_Size / 24));
    for (;; format.size = std::max(smallest, format.size - step)) {
        kept.size = format.size;
        kept.block = (m_Font ? *m_Font : Font::Default()).Arrange(m_Text, format);
        // A MinSize at or above Size ends the loop at the first arrangement, at full size.
        if (!(format.size > smallest) || !(kept.block.splitsWord || SticksOut(kept.block, room))) return kept;
    }
}

}  // namespace Engine
