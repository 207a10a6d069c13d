/*
 * Turns a drawing or a bitmap into textures of about the size at which it is shown. Constructing a
 * sprite only settles the picture's size; Region and Tile then round the wanted size to a step,
 * rasterise on the first request and keep the result in mutable caches. Drawings go from Region
 * into an atlas that the sprites share, while tiles and shrunk bitmaps become textures of the
 * sprite's own.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/scene/Description.h"

namespace Engine {
namespace {

constexpr int AtlasSide = 2048;
constexpr int LargestStep = 2048;

// The leading numbers of one attribute of a tag.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
    // The search starts at 1 so that tag[at - 1] exists. Asking for a blank before the name keeps
    // "width" from matching inside "stroke-width".
    std::size_t at = tag.find(attribute + '=', 1);
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
        at = tag.find(attribute + '=', at + 1);
    }
    std::vector<float> numbers;
    if (at == tag.npos) return numbers;
    tag.remove_prefix(std::min(at + attribute.size() + 2, tag.size()));
    for (float number = 0;;) {
        tag.remove_prefix(std::min(tag.find_first_not_of(" ,"), tag.size()));
        // Reading stops at the first thing that is no number, be it a unit or the closing quote:
        // "64px" gives 64 alone.
        const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
        if (error != std::errc()) return numbers;
        numbers.push_back(number);
        tag.remove_prefix(static_cast<std::size_t>(end - tag.data()));
    }
}

// The decoder tells a drawing's size only by rasterising it, which loading a scene has no time for.
Vector2 SizeOfSvg(std::string_view svg) {
    // Without an svg element the tag is empty, no attribute is found and the size comes out as 0,
    // which the constructor refuses.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const std::vector<float> box = NumbersOf(tag, "viewBox");
    return box.size() == 4 ? Vector2(box[2], box[3]) : Vector2(0);
}

// It lasts as long as a sprite uses it.
std::shared_ptr<Atlas> SharedAtlas() {
    static std::weak_ptr<Atlas> shared;
    std::shared_ptr<Atlas> atlas = shared.lock();
    // The local pointer takes ownership first; with the weak one alone the new atlas would die at
    // once.
    if (!atlas) shared = atlas = std::make_shared<Atlas>(AtlasSide);
    return atlas;
}

}  // namespace

// m_Svg is declared before m_Size, so SizeOfSvg reads the text after it has been moved in.
Sprite::Sprite(std::string svg) : m_Svg(std::move(svg)), m_Size(SizeOfSvg(m_Svg)) {
    Require(m_Size.x > 0 && m_Size.y > 0 && std::isfinite(m_Size.x + m_Size.y),
            "expected an <svg> element with a viewBox, or a width and a height");
}

Sprite::Sprite(std::shared_ptr<const Texture> texture) : m_Texture(std::move(texture)) {
    Require(m_Texture && !m_Texture->GetBitmap().Pixels().empty(),
            "expected a PNG picture of at most 4096 pixels a side");
    m_Size = m_Texture->Size();
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    // A drawing wins over a bitmap of the same name. If there is neither, reading the ".png"
    // yields nothing and the result is null.
    const std::string file = path + (Resources::Locate(path + ".svg") ? ".svg" : ".png");
    std::optional<std::string> bytes = Resources::ReadBytes(file);
    if (!bytes) return nullptr;
    try {
        return file.ends_with(".svg") ? std::make_shared<Sprite>(std::move(*bytes))
                                      : std::make_shared<Sprite>(Texture::Decode(*bytes));
    } catch (const std::invalid_argument& error) {
        throw LoadError(Resources::Locate(file).value_or(file) + ":1: " + error.what());
    }
}

const Sprite& Sprite::White() {
    // The rectangle reaches one unit past the view box on each side, so that the pixels at the
    // edge are fully covered too.
    static const Sprite white(
        R"(<svg viewBox="0 0 8 8"><rect x="-1" y="-1" width="10" height="10" fill="#fff"/></svg>)");
    return white;
}

const Sprite& Sprite::Glow() {
    static const Sprite glow(R"svg(<svg viewBox="0 0 64 64">
        <defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
            <stop offset="0" stop-color="#fff"/>
            <stop offset="0.2" stop-color="#fff" stop-opacity="0.9"/>
            <stop offset="0.5" stop-color="#fff" stop-opacity="0.4"/>
            <stop offset="0.75" stop-color="#fff" stop-opacity="0.11"/>
            <stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient></defs>
        <rect width="64" height="64" fill="url(#g)"/></svg>)svg");
    return glow;
}

Bitmap Sprite::Rasterize(int longerSide) const {
    const Vector2 size = m_Size / std::max(m_Size.x, m_Size.y) * float(std::clamp(longerSide, 1, Bitmap::LargestSide));
    // A 300 by 100 picture at 64 measures 64 by 21.33 and gets 64 by 22 pixels. The small
    // subtraction keeps a rounding error, such as 32.0001, from adding a row.
    const int width = Truncate(std::ceil(size.x - 1e-3f));
    const int height = Truncate(std::ceil(size.y - 1e-3f));
    if (m_Texture) return m_Texture->GetBitmap().Resized(std::max(width, 1), std::max(height, 1));
    return Bitmap::FromSvg(m_Svg, std::max(width, 1), std::max(height, 1)).value_or(Bitmap(1, 1));
}

// A bitmap may be a passing one, such as a download, so it takes no room in the atlas.
TextureRegion Sprite::Region(float longerSide) const {
    const int side = StepFor(longerSide);
    if (m_Texture) {
        // For a bitmap 1000 pixels long, a wish for 300 gives step 384, and as 768 is within 1000
        // a shrunk copy serves. A wish for 400 gives step 512, and the original serves.
        const bool shrinks = static_cast<float>(side) * 2 <= std::max(m_Size.x, m_Size.y);
        return {shrinks ? &OwnTexture(side, Texture::Wrap::Clamp) : m_Texture.get()};
    }
    if (!m_Atlas) m_Atlas = SharedAtlas();
    TextureRegion& region = m_Regions[side];
    if (!region.texture) region = m_Atlas->Add(Rasterize(side));
    return region;
}

const Texture& Sprite::Tile(float longerSide) const {
    return OwnTexture(StepFor(longerSide), Texture::Wrap::Repeat);
}

// The steps are 8, 12, 16, 24, 32 and so on.
int Sprite::StepFor(float longerSide) const {
    if (this == &White()) return 8;
    if (m_Texture) longerSide = std::min(longerSide, std::max(m_Size.x, m_Size.y));
    int side = 8;
    while (static_cast<float>(side) < longerSide && side < LargestStep) side += side % 3 == 0 ? side / 3 : side / 2;
    return side;
}

const Texture& Sprite::OwnTexture(int longerSide, Texture::Wrap wrap) const {
    // The look-up comes first because try_emplace would have its argument rasterised even for a
    // known key. Map entries never move, so the reference outlives later insertions.
    const auto found = m_OwnTextures.find({longerSide, wrap});
    if (found != m_OwnTextures.end()) return found->second;
    return m_OwnTextures.try_emplace({longerSide, wrap}, Rasterize(longerSide), wrap).first->second;
}

}  // namespace Engine
