#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"

namespace Engine {

// A bitmap for shaders to read, with (0, 0) at its lower left. It reaches the graphics card when it is first bound.
class Texture {
public:
    // A repeating texture is mip-mapped too.
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Bitmap bitmap, Wrap wrap = Wrap::Clamp);

    // The picture of the sprite at that path, repeating.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Null unless Bitmap::Decode accepts the bytes.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return m_Bitmap.Width(); }
    int Height() const { return m_Bitmap.Height(); }
    Vector2 Size() const { return m_Bitmap.Size(); }
    const Bitmap& GetBitmap() const { return m_Bitmap; }
    bool IsOpaque() const { return m_Opaque; }

    // Replaces the pixels from (x, y) on. The patch must fit.
    void Write(int x, int y, const Bitmap& patch);
    void Bind() const;

private:
    Bitmap m_Bitmap;
    Wrap m_Wrap;
    bool m_Opaque;
    // The rows written since the last upload.
    mutable int m_StaleBegin = 0;
    mutable int m_StaleEnd = 0;
    mutable GpuName m_Name{GpuName::Kind::Texture};
};

// A part of a texture, in fractions of it.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect area{0, 0, 1, 1};
};

// Packs many small pictures into few textures, so that they can be drawn together.
class Atlas {
public:
    explicit Atlas(int pageSide) : m_PageSide(pageSide) {}

    // The region lasts as long as the atlas. A picture over half a page long gets a texture of its own.
    TextureRegion Add(const Bitmap& picture);

private:
    // A row of pictures of about the same height.
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int usedWidth = 0;
    };

    Shelf& FindShelf(int width, int height);

    int m_PageSide;
    std::vector<std::unique_ptr<Texture>> m_Textures;
    std::vector<Shelf> m_Shelves;
};

}  // namespace Engine
