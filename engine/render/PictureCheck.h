#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Reads the structure of PNG and JPEG bytes, without decoding them, and refuses those that would keep a decoder busy
// for long: a few kilobytes can ask for a thousand passes over a large picture. What passes can still take a decoder a
// good part of a second, so it is decoded away from the frames.
class PictureCheck {
public:
    static constexpr std::size_t LargestFile = 4 << 20;
    // A picture of the largest file size whose data is cut into the 8 KB pieces that encoders commonly write has 512.
    static constexpr int MostPngChunks = 4096;
    // Each scan of a progressive JPEG makes the decoder pass over every block of the picture once more. The usual
    // progressive script has 10 scans for a colour picture, and encoders that search for smaller files add a few, so
    // 32 leaves room and keeps the worst case to about three ordinary progressive pictures.
    static constexpr int MostJpegScans = 32;
    // The tables, Exif, a colour profile in pieces, and tables again before each scan.
    static constexpr int MostJpegSegments = 256;

    // Empty when a decoder may be given the bytes; otherwise why not, in words.
    static std::string_view Refusal(std::string_view bytes);
    // The bytes that Refusal accepted, less the texts of a PNG. Image tools write descriptions and camera profiles
    // there, often compressed, and a text is never shown: what a decoder is not given can neither cost it an
    // inflation of gigabytes nor make it refuse the picture.
    static std::string WithoutTexts(std::string_view bytes);
};

}  // namespace Engine
