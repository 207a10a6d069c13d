#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Reads the structure of PNG and JPEG bytes, without decoding them, and refuses those that would keep a decoder busy
// for long: a few kilobytes can ask for a thousand passes over a large picture, or for gigabytes of text to be
// inflated. What passes can still take a decoder a good part of a second, so it is decoded away from the frames.
class PictureCheck {
public:
    static constexpr std::size_t LargestFile = 4 << 20;
    // A picture of the largest file size whose data is cut into the 8 KB pieces that encoders commonly write has 512.
    static constexpr int MostPngChunks = 4096;
    // Room for the few notes that editors write, an XMP packet among them. A text is never the picture.
    static constexpr int MostPngTexts = 32;
    static constexpr std::size_t LongestPngText = 64 << 10;
    // Each scan of a progressive JPEG makes the decoder pass over every block of the picture once more. The usual
    // progressive script has 10 scans for a colour picture, and encoders that search for smaller files add a few, so
    // 32 leaves room and keeps the worst case to about three ordinary progressive pictures.
    static constexpr int MostJpegScans = 32;
    // The tables, Exif, a colour profile in pieces, and tables again before each scan.
    static constexpr int MostJpegSegments = 256;

    // Empty when a decoder may be given the bytes; otherwise why not, in words.
    static std::string_view Refusal(std::string_view bytes);
};

}  // namespace Engine
