#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

// A colour as the graphics card takes it: already multiplied by its alpha. With an alpha of 0 it only adds light.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

// A picture in memory. Like the screen it is measured from its lower left, so its first row is the lowest.
class Bitmap {
public:
    // The longest side that Decode accepts.
    static constexpr int LargestSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // PNG or JPEG. The bytes need not be trusted: anything else, anything broken or too large, and anything that
    // PictureCheck refuses gives nothing. What passes can still take a good part of a second; see PictureQueue.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // As large as fits the given size in the drawing's own proportions. Nothing for a broken drawing.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);
    std::string EncodePng() const;
    // Runs `meanwhile` in the turn that every PNG or JPEG decode takes, so that a test can hold the decodes and show
    // what never waits for one.
    static void HoldingDecodes(const std::function<void()>& meanwhile);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2 Size() const { return {m_Width, m_Height}; }
    Pixel& At(int x, int y) { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
    const std::vector<Pixel>& Pixels() const { return m_Pixels; }
    bool IsOpaque() const;

    // Each new pixel is the mean of those it covers.
    Bitmap Resized(int width, int height) const;
    // In its own proportions, with neither side longer than `longestSide`: itself when it fits already.
    Bitmap Shrunk(int longestSide) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace Engine
