/*
 * Arranges text into lines and draws the pictures of its glyphs. Arrange reads tags and characters
 * into letters, measures them with a face and breaks them into lines, without regard to the
 * screen's pixels. Rasterize draws a glyph for one pixel size and outline, and keeps it in the
 * font's atlas for later calls. Faces are opened when first needed, and the list of loaded fonts
 * lets Trim reach the atlas of each.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Typing.h"
#include "platform/Files.h"

namespace Engine {
namespace {

// In sizes of the text. The baseline is measured down from the middle of a line, so capitals and Hangul look centred.
constexpr float LineHeight = 1.15f;
constexpr float LinePitch = 1.3f;
constexpr float BaselineDrop = 0.35f;

// Glyphs have two texels across each pixel, so that they can stand between pixels and keep their even spacing.
constexpr int Oversampling = 2;
constexpr int LargestPixelSize = 400;
constexpr int PageSide = 1024;
// The limit for each font's glyphs, equal to the area of eight pages.
constexpr long long MostTexels = 8LL * PageSide * PageSide;

// Marks where a line may break inside a word, as after the separators of a path, and takes no room.
constexpr char32_t ZeroWidthSpace = 0x200B;

struct Letter {
    PlacedGlyph glyph;
    float advance = 0;
    // Added before it, unless it begins a line.
    float kerning = 0;

    // Line breaks, tabs and other control characters count as blank too, so they get no glyph.
    bool IsBlank() const { return glyph.character <= ' ' || glyph.character == ZeroWidthSpace; }
};

// The styles that tags have opened.
class Markup {
public:
    // Removes a tag from the front of the text, if there is one.
    bool TakeTag(std::string_view& text) {
        // The text must not be empty. A tag that is not understood stays in the text and is shown
        // as it is written.
        if (text.front() != '<') return false;
        // Without a '>', find returns npos, and adding 1 wraps it to 0. The tag is then empty and
        // matches nothing below.
        const std::string_view tag = text.substr(0, text.find('>') + 1);
        if (tag == "<b>") {
            ++m_Bold;
        } else if (tag == "</b>") {
            // A closing tag with nothing to close is removed without effect.
            m_Bold = std::max(0, m_Bold - 1);
        } else if (tag == "</color>") {
            if (!m_Colors.empty()) m_Colors.pop_back();
        } else if (!OpenColor(tag)) {
            return false;
        }
        text.remove_prefix(tag.size());
        return true;
    }

    // The innermost open colour wins, and closing it brings back the one around it.
    PlacedGlyph Style(char32_t character, bool bold) const {
        return {character, bold || m_Bold > 0, m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back())};
    }

private:
    bool OpenColor(std::string_view tag) {
        constexpr std::string_view Opening = "<color=#";
        if (!tag.starts_with(Opening)) return false;
        // The tag ends in '>', so the subtraction cannot wrap. In <color=#ff8000>, 15 characters
        // less 8 and 1 leave the 6 digits.
        const std::string_view digits = tag.substr(Opening.size(), tag.size() - Opening.size() - 1);
        if (digits.size() != 6 && digits.size() != 8) return false;
        // Six digits leave the alpha at 1.
        float channels[] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            std::uint8_t value = 0;
            const char* pair = digits.data() + i;
            // Both characters must be read: for "fg" the parse stops after one, and the whole tag
            // stays as text. No colour has been pushed by then.
            if (std::from_chars(pair, pair + 2, value, 16).ptr != pair + 2) return false;
            channels[i / 2] = static_cast<float>(value) / 255;
        }
        m_Colors.push_back({channels[0], channels[1], channels[2], channels[3]});
        return true;
    }

    int m_Bold = 0;
    std::vector<Color> m_Colors;
};

struct Line {
    std::size_t length = 0;
    // Without the blanks at its end.
    float width = 0;
    bool splitsWord = false;
};

// The first line of `letters`, with the blanks or the line break that end it.
Line TakeLine(std::span<const Letter> letters, float wrapWidth) {
    Line line;
    // Where to go back to when a later word does not fit.
    Line upToLastBlank;
    float pen = 0;
    for (const Letter& letter : letters) {
        pen += (line.length > 0 ? letter.kerning : 0) + letter.advance;
        // Blanks may run past the edge without causing a wrap. A line takes at least one visible
        // letter even if that is wider than the wrap width, so the caller's loop always moves on.
        if (!letter.IsBlank() && pen > wrapWidth && line.width > 0) {
            // With letters and blanks 10 wide and a wrap width of 45, "aa bbb" reaches 50 at its
            // second b, and goes back to the 3 letters up to the blank, with width 20. "aaaaa" has
            // no blank to go back to, so it is split after 4 letters.
            return upToLastBlank.width > 0 ? upToLastBlank : Line{line.length, line.width, true};
        }
        ++line.length;
        // The line break is already counted in the length, so the next line starts after it.
        if (letter.glyph.character == '\n') break;
        if (letter.IsBlank()) {
            upToLastBlank = line;
        } else {
            line.width = pen;
        }
    }
    return line;
}

// Sets each line about x = 0, below the one before, and then moves the block's corner to the origin.
TextBlock SetLines(std::span<const Letter> letters, const TextFormat& format) {
    TextBlock block;
    const float pitch = LinePitch * format.lineSpacing * format.size;
    // Runs at least once, so that an empty text still has one line, a height and an end position.
    do {
        const Line line = TakeLine(letters, format.wrapWidth);
        // The end doubles as the pen. Alignment 0 starts the line at x = 0, 0.5 centres it there,
        // and 1 ends it there.
        block.end = {-line.width * format.alignment, -pitch * static_cast<float>(block.lineCount++)};
        for (std::size_t i = 0; i < line.length; ++i) {
            // Skipped for the first letter, as in TakeLine, or the measured width would not match.
            if (i > 0) block.end.x += letters[i].kerning;
            if (!letters[i].IsBlank()) block.glyphs.emplace_back(letters[i].glyph).origin = block.end;
            block.end.x += letters[i].advance;
        }
        block.size.x = std::max(block.size.x, line.width);
        block.splitsWord |= line.splitsWord;
        letters = letters.subspan(line.length);
    } while (!letters.empty());

    // The end now lies on the last baseline. For size 20, line spacing 1 and two lines, the pitch
    // is 26 and the height 23 + 26 = 49. The shift then puts the first baseline 18.5 below the
    // top, at 30.5, and the second at 4.5.
    block.size.y = LineHeight * format.size - block.end.y;
    const Vector2 shift(block.size.x * format.alignment, block.size.y - (LineHeight / 2 + BaselineDrop) * format.size);
    for (PlacedGlyph& glyph : block.glyphs) glyph.origin += shift;
    block.end += shift;
    return block;
}

// A glyph's picture, and its lower left corner from the glyph's origin, in texels.
struct Ink {
    Bitmap bitmap;
    glm::ivec2 corner{0};
};

// Blending is not done in linear light, which would leave pale strokes on a dark ground too thin.
std::uint8_t Strengthen(std::uint32_t coverage) {
    // A power below 1 lifts the middle values and keeps both ends: 64 becomes 104, while 0 and 255
    // stay.
    return static_cast<std::uint8_t>(std::lround(255 * std::pow(coverage / 255.0, 0.65)));
}

// Stamps a round pen on every texel, and leaves a clear rim for the filtering.
Ink Thicken(const Ink& ink, float pixels) {
    // Texels are half a pixel wide but a whole pixel high, so the reach doubles across. An outline
    // of 1.5 pixels gives a reach of 4 by 2 and a rim of 5 by 3.
    const glm::ivec2 reach = glm::ivec2(Oversampling, 1) * Truncate(std::ceil(pixels));
    const glm::ivec2 rim = reach + 1;
    Ink thick{Bitmap(ink.bitmap.Width() + 2 * rim.x, ink.bitmap.Height() + 2 * rim.y), ink.corner - rim};
    for (int dy = -reach.y; dy <= reach.y; ++dy) {
        for (int dx = -reach.x; dx <= reach.x; ++dx) {
            // Full within the outline's radius, then fading to nothing over one more pixel. At
            // radius 0 the single stamp copies the glyph unchanged.
            const float pressure = Clamp01(pixels + 1 - glm::length(Vector2(dx, dy) / Vector2(Oversampling, 1)));
            for (int y = 0; pressure > 0 && y < ink.bitmap.Height(); ++y) {
                for (int x = 0; x < ink.bitmap.Width(); ++x) {
                    const auto cover = static_cast<std::uint8_t>(ink.bitmap.At(x, y).a * pressure);
                    Pixel& pixel = thick.bitmap.At(x + dx + rim.x, y + dy + rim.y);
                    // Keeps the strongest stamp, since adding them up would overfill soft edges.
                    // Colour and alpha are equal, which is white multiplied by its alpha.
                    if (cover > pixel.a) pixel = {cover, cover, cover, cover};
                }
            }
        }
    }
    return thick;
}

}  // namespace

// One weight. It is opened twice: large, for measures that do not depend on the screen, and for drawing.
class Font::Face {
public:
    explicit Face(const std::string& file) : m_Measuring(Open(file)), m_Drawing(Open(file)) {
        // Hinting would bend the advances to whole pixels of one size, and they are scaled to
        // every size here.
        TTF_SetFontHinting(m_Measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(m_Drawing.get(), TTF_HINTING_LIGHT);
    }

    float Advance(char32_t character) {
        // Control characters keep an advance of 0.
        const auto [entry, isNew] = m_Advances.try_emplace(character, 0);
        if (isNew && character >= ' ') {
            TTF_GlyphMetrics32(m_Measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        }
        return static_cast<float>(entry->second) / MeasuringSize;
    }

    float Kerning(char32_t left, char32_t right) {
        // Pairs outside printable ASCII get no kerning. The rest fit in 7 bits each, so the
        // shifted key is unique for each pair.
        if (std::min(left, right) <= ' ' || std::max(left, right) > '~') return 0;
        const auto [entry, isNew] = m_Kernings.try_emplace(left << 8 | right, 0);
        if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(m_Measuring.get(), left, right);
        return static_cast<float>(entry->second) / MeasuringSize;
    }

    // Empty for a glyph without ink.
    Ink Draw(char32_t character, int pixelSize) {
        constexpr int PointsPerInch = 72;
        TTF_Font* font = m_Drawing.get();
        // The size is changed only when it differs from the last drawing. It starts at 0 and
        // Rasterize asks for at least 1, so the first drawing replaces the size the file was
        // opened with.
        if (std::exchange(m_DrawingSize, pixelSize) != pixelSize) {
            // At 72 points to the inch a point is one pixel; the doubled horizontal resolution
            // gives two texels across each.
            TTF_SetFontSizeDPI(font, pixelSize, PointsPerInch * Oversampling, PointsPerInch);
        }
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface || right <= left || top <= bottom) return {};

        // The surface holds a whole line, top row first, and grows where the glyph sticks out of that.
        const glm::ivec2 first(std::max(left, 0), std::max(TTF_FontAscent(font), top) - bottom - 1);
        Ink ink{Bitmap(right - left, top - bottom), {left, bottom}};
        // Bitmap rows go up and surface rows go down. With an ascent of 30, a top of 20 and a
        // bottom of -5, the lowest row is 34 and the highest 10. The bounds of both loops leave
        // out what lies beyond the surface.
        for (int y = std::max(0, first.y - surface->h + 1); y < ink.bitmap.Height(); ++y) {
            const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + (first.y - y) * (surface->pitch / 4);
            for (int x = 0; x < std::min(ink.bitmap.Width(), surface->w - first.x); ++x) {
                // The top byte is the alpha, which holds the coverage. Thicken reads nothing else.
                ink.bitmap.At(x, y).a = Strengthen(row[first.x + x] >> 24);
            }
        }
        return ink;
    }

private:
    // Dividing by this turns the measures into those of text of size 1.
    static constexpr int MeasuringSize = 1000;

    using File = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static File Open(const std::string& path) {
        File file(TTF_OpenFont(path.c_str(), MeasuringSize), TTF_CloseFont);
        if (!file) throw std::runtime_error("cannot read the font " + path + ": " + TTF_GetError());
        return file;
    }

    File m_Measuring;
    File m_Drawing;
    int m_DrawingSize = 0;
    std::unordered_map<char32_t, int> m_Advances;
    std::unordered_map<char32_t, int> m_Kernings;
};

// Held together, so that Trim replaces the atlas, the glyphs that point into it and the count in
// one go.
struct Font::Images {
    Atlas atlas{PageSide};
    std::map<std::tuple<char32_t, bool, int, float>, GlyphImage> glyphs;
    long long texels = 0;
};

Font& Font::Default() {
    return *Resources::Load<Font>("");
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Empty names have FaceFor ask the device for its own font files.
    if (path.empty()) return std::make_shared<Font>("", "");
    const std::optional<std::string> regular = Resources::Locate(path + ".ttf");
    if (!regular) return nullptr;
    // Without a bold file, bold text uses the regular one.
    return std::make_shared<Font>(*regular, Resources::Locate(path + "-Bold.ttf").value_or(*regular));
}

Font::Font(std::string regularFile, std::string boldFile)
    : m_Files{std::move(regularFile), std::move(boldFile)}, m_Images(std::make_unique<Images>()) {
    // The library counts its starts, and each font's destructor gives back one.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    s_Loaded.push_back(this);
}

Font::~Font() {
    std::erase(s_Loaded, this);
    // Closed by hand, because members are destroyed only after this body, when the library may
    // have shut down.
    for (std::unique_ptr<Face>& face : m_Faces) face.reset();
    TTF_Quit();
}

std::string Font::WithoutTags(std::string_view richText) {
    std::string plain;
    for (Markup markup; !richText.empty();) {
        if (markup.TakeTag(richText)) continue;
        // Going byte by byte is enough: no byte of a longer UTF-8 character equals '<'.
        plain += richText.front();
        richText.remove_prefix(1);
    }
    return plain;
}

TextBlock Font::Arrange(std::string_view utf8, const TextFormat& format) {
    std::vector<Letter> letters;
    Markup markup;
    while (!utf8.empty()) {
        if (format.richText && markup.TakeTag(utf8)) continue;
        PlacedGlyph glyph = markup.Style(TakeCharacter(utf8), format.bold);
        glyph.font = this;
        Face& face = FaceFor(glyph.bold);
        // Where the weight changes, the right letter's face decides the kerning.
        const float kerning = letters.empty() ? 0 : face.Kerning(letters.back().glyph.character, glyph.character);
        if (glyph.character == ZeroWidthSpace) {
            letters.push_back({glyph});
            continue;
        }
        letters.push_back({glyph, face.Advance(glyph.character) * format.size, kerning * format.size});
    }
    return SetLines(letters, format);
}

const GlyphImage& Font::Rasterize(char32_t character, bool bold, int pixelSize, float outline) {
    pixelSize = std::clamp(pixelSize, 1, LargestPixelSize);
    // At most a quarter of the size, in half pixels, so that near-equal outlines share one
    // picture: 1.3 becomes 1.5, and 7.3 at size 20 becomes 5. Exact comparison of the key relies
    // on this rounding.
    outline = std::round(2 * std::min(outline, static_cast<float>(pixelSize) / 4)) / 2;
    const auto [entry, isNew] = m_Images->glyphs.try_emplace({character, bold, pixelSize, outline});
    GlyphImage& image = entry->second;
    if (!isNew) return image;

    const Ink thin = FaceFor(bold).Draw(character, pixelSize);
    // The empty entry stays in the map, so a blank glyph is not drawn again.
    if (thin.bitmap.Pixels().empty()) return image;
    const Ink ink = Thicken(thin, outline);
    const TextureRegion region = m_Images->atlas.Add(ink.bitmap);
    m_Images->texels += std::ssize(ink.bitmap.Pixels());

    // Turns texels into sizes of the text: at 20 pixels, 4 texels across are 4 / 40 = 0.1.
    const Vector2 texelsPerSize(pixelSize * Oversampling, pixelSize);
    const Vector2 corner = Vector2(ink.corner) / texelsPerSize;
    const Vector2 size = ink.bitmap.Size() / texelsPerSize;
    return image = {region.texture, {corner.x, corner.y, size.x, size.y}, region.area.Min(), region.area.Max()};
}

// Ends the life of what Rasterize returned for a font over the limit, so call it only when no such
// reference, nor a batch still to be drawn with its texture, is in use.
void Font::Trim() {
    for (Font* font : s_Loaded) {
        if (font->m_Images->texels > MostTexels) font->m_Images = std::make_unique<Images>();
    }
}

Font::Face& Font::FaceFor(bool bold) {
    std::unique_ptr<Face>& face = m_Faces[bold];
    if (!face) face = std::make_unique<Face>(m_Files[bold].empty() ? Device().files->FontFile(bold) : m_Files[bold]);
    return *face;
}

}  // namespace Engine
