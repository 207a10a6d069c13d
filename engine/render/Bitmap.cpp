#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/render/PictureCheck.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The image library's PNG and JPEG loaders each mark their format as set up in a flag that they share, at every call
// and from whichever thread makes it, so those calls take turns. Its SVG reader marks nothing, and a sprite's drawing
// never waits for a picture's decode. Made before any thread, and so kept until the last has ended.
constinit std::mutex ImageLibrary;
// Marked as the library marks its own flag, since the library is not built for the thread sanitizer, which then sees
// a call made out of turn here.
constinit unsigned ImageLibraryCalls = 0;

template <class Call>
auto InTurn(const Call& call) {
    const std::lock_guard lock(ImageLibrary);
    ++ImageLibraryCalls;
    return call();
}

Stream ReadFrom(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), Truncate(static_cast<double>(bytes.size()))), SDL_RWclose};
}

Pixel* RowOf(const Surface& surface, int rowFromTop) {
    return reinterpret_cast<Pixel*>(static_cast<std::byte*>(surface->pixels) +
                                    std::ptrdiff_t{rowFromTop} * surface->pitch);
}

// Takes the loaded surface over, and gives it in the layout of a pixel.
//
// The media library keeps one description of each layout for all surfaces, counted under a lock of its own that the
// thread sanitizer does not see, since the library is not built for it: two threads that only make, convert and free
// surfaces of one layout, with no code of ours, are reported as racing. So a decode's surfaces are made, converted
// and freed in the image library's turn, where the sanitizer sees the order. A drawing's are not, as the drawing
// would then wait for a picture's decode, and the library's own lock keeps them safe.
Surface Converted(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    return {loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

// Keeps the upper left part of the surface up to the given size.
std::optional<Bitmap> FromSurface(const Surface& surface, int width, int height) {
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

    Bitmap bitmap(std::min(surface->w, width), std::min(surface->h, height));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Pixel* row = RowOf(surface, bitmap.Height() - 1 - y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto times = [alpha = row[x].a](int value) { return std::uint8_t((value * alpha + 127) / 255); };
            bitmap.At(x, y) = {times(row[x].r), times(row[x].g), times(row[x].b), row[x].a};
        }
    }
    return bitmap;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    const float scale = Clamp01(color.a) * 255;
    const auto channel = [scale](float value) { return static_cast<std::uint8_t>(Clamp01(value) * scale + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!PictureCheck::Refusal(bytes).empty()) return std::nullopt;
    const bool isPng = bytes.starts_with("\x89PNG");
    const std::string png = isPng ? PictureCheck::WithoutTexts(bytes) : std::string();
    const auto load = isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    Surface surface = InTurn([&] { return Converted(load(ReadFrom(isPng ? png : bytes).get())); });
    std::optional<Bitmap> bitmap = FromSurface(surface, LargestSide, LargestSide);
    InTurn([&] { surface.reset(); });
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    return FromSurface(Converted(IMG_LoadSizedSVG_RW(ReadFrom(svg).get(), width, height)), width, height);
}

void Bitmap::HoldingDecodes(const std::function<void()>& meanwhile) {
    InTurn(meanwhile);
}

// Through the PNG library itself, which keeps no state between calls, so that a screenshot never waits for a picture
// that the image library decodes on another thread.
std::string Bitmap::EncodePng() const {
    std::vector<Pixel> straight(m_Pixels.size());
    std::ranges::transform(m_Pixels, straight.begin(), [](Pixel pixel) {
        const auto over = [alpha = std::max<int>(pixel.a, 1)](int value) {
            return std::uint8_t(std::min((value * 255 + alpha / 2) / alpha, 255));
        };
        return Pixel{over(pixel.r), over(pixel.g), over(pixel.b), pixel.a};
    });
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_Width);
    image.height = static_cast<png_uint_32>(m_Height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride reads the rows from the last, which is the top.
    const png_int_32 stride = -m_Width * static_cast<png_int_32>(sizeof(Pixel));
    png_alloc_size_t size = 0;
    std::string png;
    if (png_image_write_get_memory_size(image, size, 0, straight.data(), stride, nullptr)) {
        png.resize(size);
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), stride, nullptr)) png.clear();
        png.resize(size);
    }
    if (png.empty()) throw std::runtime_error(image.message);
    return png;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(m_Pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap resized(width, height);
    if (m_Pixels.empty()) return resized;
    for (int y = 0; y < height; ++y) {
        const int bottom = y * m_Height / height;
        const int top = std::max((y + 1) * m_Height / height, bottom + 1);
        for (int x = 0; x < width; ++x) {
            const int left = x * m_Width / width;
            const int right = std::max((x + 1) * m_Width / width, left + 1);
            glm::uvec4 sum(0);
            for (int v = bottom; v < top; ++v) {
                for (int u = left; u < right; ++u) sum += glm::uvec4(At(u, v).r, At(u, v).g, At(u, v).b, At(u, v).a);
            }
            const glm::vec<4, std::uint8_t> mean(sum / static_cast<unsigned>((top - bottom) * (right - left)));
            resized.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return resized;
}

Bitmap Bitmap::Shrunk(int longestSide) const {
    const long longer = std::max(m_Width, m_Height);
    if (longer <= longestSide) return *this;
    // Rounded to the nearest pixel, and never to nothing: a picture of 4096 x 1 shrinks to 1024 x 1.
    const auto side = [&](long length) {
        return static_cast<int>(std::max(1L, (length * longestSide + longer / 2) / longer));
    };
    return Resized(side(m_Width), side(m_Height));
}

}  // namespace Engine
