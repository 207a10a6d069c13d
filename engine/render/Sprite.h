#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// A picture: an SVG drawing, which stays sharp at any size, or a bitmap. Nothing is rasterised until it is drawn.
class Sprite {
public:
    // Throws for a text that is no SVG drawing with a size.
    explicit Sprite(std::string svg);
    // The whole texture.
    explicit Sprite(std::shared_ptr<const Texture> texture);

    // `path` with ".svg", else with ".png".
    static std::shared_ptr<Sprite> Load(const std::string& path);
    static const Sprite& White();
    // A white dot that fades to nothing at its rim.
    static const Sprite& Glow();

    // The picture's own size, in its pixels.
    Vector2 Size() const { return m_Size; }
    // In the picture's proportions, with its longer side that many pixels.
    Bitmap Rasterize(int longerSide) const;

    // The picture for showing its longer side at about that many pixels. Each size is made once and kept, and the
    // sizes go in steps, so that a sprite may grow and shrink freely. Drawings share one atlas.
    TextureRegion Region(float longerSide) const;
    // Likewise, as a repeating texture of its own.
    const Texture& Tile(float longerSide) const;

private:
    int StepFor(float longerSide) const;
    const Texture& OwnTexture(int longerSide, Texture::Wrap wrap) const;

    std::string m_Svg;
    std::shared_ptr<const Texture> m_Texture;
    Vector2 m_Size{0};
    mutable std::shared_ptr<Atlas> m_Atlas;
    mutable std::map<int, TextureRegion> m_Regions;
    mutable std::map<std::pair<int, Texture::Wrap>, Texture> m_OwnTextures;
};

}  // namespace Engine
