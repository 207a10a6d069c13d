/*
 * Keeps pictures in main memory and brings them to the graphics card when they are bound. Write
 * changes only the bitmap and notes the rows; the next Bind uploads them. Atlas builds on this: it
 * finds room on a shelf, writes the picture with a rim into the page and returns the part inside
 * the rim.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

// The picture inside a copy of its own rim, so that filtering never reaches a neighbour in the atlas.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap padded(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        // Four rows of a picture are read as 0, 0, 1, 2, 3, 3. The picture must not be empty,
        // which Atlas::Add sees to.
        const int row = std::clamp(y - 1, 0, picture.Height() - 1);
        for (int x = 0; x < padded.Width(); ++x) {
            padded.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.Width() - 1), row);
        }
    }
    return padded;
}

}  // namespace

// The opacity is read from the member, because the parameter has been moved from by then.
Texture::Texture(Bitmap bitmap, Wrap wrap) : m_Bitmap(std::move(bitmap)), m_Wrap(wrap), m_Opaque(m_Bitmap.IsOpaque()) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const Sprite* sprite = Resources::Load<Sprite>(path);
    if (!sprite) return nullptr;
    const int longerSide = Truncate(std::max(sprite->Size().x, sprite->Size().y));
    return std::make_shared<Texture>(sprite->Rasterize(longerSide), Wrap::Repeat);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    if (x < 0 || y < 0 || patch.Width() > Width() - x || patch.Height() > Height() - y) {
        throw std::out_of_range("the patch does not fit the texture");
    }
    if (patch.Pixels().empty()) return;
    for (int row = 0; row < patch.Height(); ++row)
        std::copy_n(&patch.At(0, row), patch.Width(), &m_Bitmap.At(x, y + row));
    // Once false this stays false, even if opaque patches later cover every pixel.
    m_Opaque = m_Opaque && patch.IsOpaque();
    // Equal ends mean that nothing is stale, so the old begin must not count. Rows 10 to 19 and
    // then 40 to 44 make one range from 10 up to, but not including, 45.
    m_StaleBegin = m_StaleBegin == m_StaleEnd ? y : std::min(m_StaleBegin, y);
    m_StaleEnd = std::max(m_StaleEnd, y + patch.Height());
}

void Texture::Bind() const {
    const bool made = m_Name.Create();
    glBindTexture(GL_TEXTURE_2D, m_Name);
    // A new name gets the whole bitmap, which includes any stale rows.
    if (!made && m_StaleBegin == m_StaleEnd) return;

    const bool repeats = m_Wrap == Wrap::Repeat;
    if (made) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_Bitmap.Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    } else {
        // Whole rows go up, since the pixels of a narrower part would not lie next to each other
        // in memory.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_StaleBegin, Width(), m_StaleEnd - m_StaleBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &m_Bitmap.At(0, m_StaleBegin));
    }
    if (repeats) glGenerateMipmap(GL_TEXTURE_2D);
    m_StaleBegin = m_StaleEnd = 0;
}

TextureRegion Atlas::Add(const Bitmap& picture) {
    // With pages of 2048, a side of 1022 still fits on a shelf and 1023 does not. Textures are
    // held by pointer, so regions handed out earlier survive the vector's growth.
    if (picture.Pixels().empty() || std::max(picture.Width(), picture.Height()) + 2 > m_PageSide / 2) {
        return {m_Textures.emplace_back(std::make_unique<Texture>(picture)).get()};
    }
    const Bitmap padded = WithRim(picture);
    Shelf& shelf = FindShelf(padded.Width(), padded.Height());
    shelf.page->Write(shelf.usedWidth, shelf.y, padded);
    const Vector2 corner = Vector2(shelf.usedWidth + 1, shelf.y + 1) / shelf.page->Size();
    const Vector2 size = picture.Size() / shelf.page->Size();
    shelf.usedWidth += padded.Width();
    return {shelf.page, {corner.x, corner.y, size.x, size.y}};
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    for (Shelf& shelf : m_Shelves) {
        // A picture must fill more than half of the shelf's height: a shelf of 34 takes heights
        // from 18 to 34.
        if (height <= shelf.height && height * 2 > shelf.height && shelf.usedWidth + width <= m_PageSide) return shelf;
    }
    // Without a shelf the top counts as a full page, which forces a new one. The page comes from
    // the last shelf, as the last texture may belong to a single large picture.
    const int top = m_Shelves.empty() ? m_PageSide : m_Shelves.back().y + m_Shelves.back().height;
    if (top + height <= m_PageSide) return m_Shelves.emplace_back(Shelf{m_Shelves.back().page, top, height});
    m_Textures.push_back(std::make_unique<Texture>(Bitmap(m_PageSide, m_PageSide)));
    return m_Shelves.emplace_back(Shelf{m_Textures.back().get(), 0, height});
}

}  // namespace Engine
