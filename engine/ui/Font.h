#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

class Font;
class Texture;

// Lengths are in the caller's units, so a text wraps the same way on every screen.
struct TextFormat {
    float size = 1;
    bool bold = false;
    // Reads <b> and <color=#rrggbb>. Anything else in angle brackets is text.
    bool richText = true;
    float lineSpacing = 1;
    float wrapWidth = std::numeric_limits<float>::infinity();
    // Where shorter lines stand in the block: 0 left, 0.5 centred, 1 right.
    float alignment = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    bool bold = false;
    std::optional<Color> color;
    // Its start on the baseline, from the block's lower left corner.
    Vector2 origin{0};
    Font* font = nullptr;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  // without the blanks
    Vector2 size{0};
    // Where the next character would go.
    Vector2 end{0};
    int lineCount = 0;
    // A word was wider than a whole line.
    bool splitsWord = false;
};

// White, with the glyph's coverage as alpha. It holds until the frame has been drawn.
struct GlyphImage {
    const Texture* texture = nullptr;  // null for a glyph without ink
    // About the glyph's origin, for a text of size 1.
    Rect bounds;
    // The texture coordinates at the lower left and upper right of the bounds.
    Vector2 uvMin{0};
    Vector2 uvMax{0};
};

// A typeface, regular and bold. The default is the device's, for Latin and Hangul.
class Font {
public:
    static Font& Default();
    // The resource `path`.ttf, with `path`-Bold.ttf where there is one. The empty path is the default.
    static std::shared_ptr<Font> Load(const std::string& path);

    // Empty names stand for the device's files.
    Font(std::string regularFile, std::string boldFile);
    ~Font();

    static std::string WithoutTags(std::string_view richText);

    // Lines break at blanks, in Korean as in English. This needs no drawing context.
    TextBlock Arrange(std::string_view utf8, const TextFormat& format);

    // Only while drawing. `outline` thickens the glyph by that many pixels all round.
    const GlyphImage& Rasterize(char32_t character, bool bold, int pixelSize, float outline = 0);
    // Between drawn frames: lets go of a font's glyph images once sizes that are no longer used have piled up.
    static void Trim();

private:
    class Face;
    struct Images;

    Face& FaceFor(bool bold);

    static inline std::vector<Font*> s_Loaded;
    std::string m_Files[2];
    std::unique_ptr<Face> m_Faces[2];
    std::unique_ptr<Images> m_Images;
};

}  // namespace Engine
