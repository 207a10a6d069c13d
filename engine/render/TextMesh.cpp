/*
 * Draws a text as one textured quad per glyph. Draw has the default font lay out the whole block
 * in units of the object, drops it if the camera cannot see it, and then places each glyph's image
 * relative to the anchor. The block is laid out anew on each call, so changes to Text or Style
 * need no notice.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

TextBlock Arrange(const std::string& text, const TextMesh::TextStyle& style) {
    std::string untabbed;
    // A tab becomes a fixed number of blanks and does not align to a column. Going byte by byte is
    // sound in UTF-8, where no longer character contains a tab's byte.
    for (const char byte : text) byte == '\t' ? untabbed.append(style.tabSize, ' ') : untabbed += byte;
    return Font::Default().Arrange(untabbed, {.size = style.characterSize,
                                              .bold = style.bold,
                                              .richText = style.richText,
                                              .lineSpacing = style.lineSpacing,
                                              .alignment = PointOf(style.alignment).x});
}

}  // namespace

void TextMesh::TextStyle::Describe(Description& d) {
    d.Field("CharacterSize", characterSize);
    d.Field("FontSize", fontSize);
    d.Field("Bold", bold);
    d.Field("RichText", richText);
    d.Field("Anchor", anchor);
    d.Field("Alignment", alignment);
    d.Field("LineSpacing", lineSpacing);
    d.Field("TabSize", tabSize);
    d.Field("OffsetZ", offsetZ);
}

void TextMesh::TextStyle::Validate() const {
    Require(characterSize > 0, "CharacterSize must be above 0");
    Require(fontSize >= 4 && fontSize <= 256, "FontSize must be from 4 to 256");
    // A negative count would turn into a huge unsigned one in Arrange.
    Require(tabSize >= 0 && tabSize <= 32, "TabSize must be from 0 to 32");
}

void TextMesh::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("Text", Text);
    d.Field("Style", Style);
}

void TextMesh::Draw(DrawList& list) const {
    const TextBlock block = Arrange(Text, Style);
    const Matrix placement = list.Placement(Owner());
    const Vector3 anchor = placement * Vector4(0, 0, Style.offsetZ, 1);
    // The block's diagonal is the radius, since no point of a block is farther than that from its
    // anchor: 3 by 4 units give 5.
    if (!list.Sees(anchor, glm::length(block.size) * LargestScale(placement))) return;

    for (const PlacedGlyph& glyph : block.glyphs) {
        const GlyphImage& image = Font::Default().Rasterize(glyph.character, glyph.bold, Style.fontSize);
        if (!image.texture) continue;
        // The anchor's share of the block is taken off, so that this point lands on the object.
        // With a share of (0.5, 0.5), a 4 by 2 block moves by (-2, -1).
        const Vector2 corner =
            glyph.origin + image.bounds.Min() * Style.characterSize - block.size * PointOf(Style.anchor);
        const Vector2 size = image.bounds.Size() * Style.characterSize;
        const Vector2 extent = image.uvMax - image.uvMin;
        list.BeginQuads(*this, *image.texture, anchor.z);
        list.AddQuad(placement * Vector4(corner, Style.offsetZ, 1), placement[0] * size.x, placement[1] * size.y,
                     {image.uvMin.x, image.uvMin.y, extent.x, extent.y},
                     list.Shade(glyph.color.value_or(Color::White)));
    }
}

}  // namespace Engine
