#include "engine/render/PictureCheck.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";

// The caller has made sure that the bytes are there.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

bool FitsSide(std::uint32_t side) {
    return side >= 1 && side <= Bitmap::LargestSide;
}

bool IsText(std::string_view type) {
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

bool IsChunkType(std::string_view type) {
    return std::ranges::all_of(type, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Length, type, data and checksum, from the header to the end. The checksums are the decoder's business.
std::string_view PngRefusal(std::string_view bytes) {
    int chunks = 0;
    int profiles = 0;
    for (std::size_t at = PngSignature.size();;) {
        if (bytes.size() - at < 12) return "the PNG is cut short";
        const std::uint32_t length = BigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return "a PNG chunk runs past the end";
        if (!IsChunkType(type)) return "a PNG chunk has no type";
        if (++chunks > PictureCheck::MostPngChunks) return "the PNG has too many chunks";
        const std::string_view data = bytes.substr(at + 8, length);

        if ((chunks == 1) != (type == "IHDR")) return "the PNG does not begin with its one header";
        if (type == "IHDR" && (length != 13 || !FitsSide(BigEndian(data, 0, 4)) || !FitsSide(BigEndian(data, 4, 4)))) {
            return "the PNG is too large or has no size";
        }
        if (type == "iCCP" && ++profiles > 1) return "the PNG holds more than one colour profile";
        if (type == "IEND") return "";
        at += 12 + length;
    }
}

// A frame of these codings is refused: lossless, hierarchical and arithmetic coded pictures are not served as images.
bool IsOtherFrame(std::uint32_t marker) {
    return marker == 0xc3 || (marker >= 0xc5 && marker <= 0xc7) || (marker >= 0xc9 && marker <= 0xcb) ||
           (marker >= 0xcd && marker <= 0xcf);
}

// After a scan's header come its coded bytes, in which 0xff is followed by 0 or a restart marker. The index of the
// next marker, or the end.
std::size_t SkipCodedData(std::string_view bytes, std::size_t at) {
    for (at = bytes.find('\xff', at); at != std::string_view::npos && at + 1 < bytes.size();
         at = bytes.find('\xff', at)) {
        const auto next = static_cast<std::uint8_t>(bytes[at + 1]);
        if (next != 0 && (next < 0xd0 || next > 0xd7)) return at;
        at += 2;
    }
    return bytes.size();
}

// Marker by marker, from the start of the image to its end.
std::string_view JpegRefusal(std::string_view bytes) {
    int segments = 0;
    int scans = 0;
    bool hasFrame = false;
    for (std::size_t at = JpegSignature.size();;) {
        if (at >= bytes.size() || bytes[at] != '\xff') return "the JPEG is cut short or a marker is missing";
        while (at < bytes.size() && bytes[at] == '\xff') ++at;  // fill bytes
        if (at >= bytes.size()) return "the JPEG is cut short";
        const auto marker = static_cast<std::uint8_t>(bytes[at++]);
        if (marker == 0xd9) return hasFrame && scans > 0 ? "" : "the JPEG holds no picture";
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // markers without a length
        if (marker == 0x00 || marker == 0xd8) return "the JPEG has a marker out of place";
        if (++segments > PictureCheck::MostJpegSegments) return "the JPEG has too many segments";

        if (bytes.size() - at < 2) return "the JPEG is cut short";
        const std::uint32_t length = BigEndian(bytes, at, 2);
        // A length below 2 would not move on, and the walk of a decoder could go round for ever.
        if (length < 2) return "a JPEG segment is shorter than its own length";
        if (length > bytes.size() - at) return "a JPEG segment runs past the end";
        const std::string_view body = bytes.substr(at + 2, length - 2);
        at += length;

        if (marker >= 0xc0 && marker <= 0xc2) {
            if (hasFrame) return "the JPEG has more than one frame";
            hasFrame = true;
            if (body.size() < 6 || !FitsSide(BigEndian(body, 1, 2)) || !FitsSide(BigEndian(body, 3, 2))) {
                return "the JPEG is too large or has no size";
            }
        } else if (IsOtherFrame(marker)) {
            return "the JPEG is coded in a way that is not read";
        } else if (marker == 0xda) {
            if (!hasFrame) return "a JPEG scan comes before its frame";
            if (++scans > PictureCheck::MostJpegScans) return "the JPEG has too many scans";
            at = SkipCodedData(bytes, at);
        }
    }
}

}  // namespace

std::string PictureCheck::WithoutTexts(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature)) return std::string(bytes);
    std::string kept(PngSignature);
    kept.reserve(bytes.size());
    for (std::size_t at = PngSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t next = at + 12 + BigEndian(bytes, at, 4);
        if (!IsText(bytes.substr(at + 4, 4))) kept += bytes.substr(at, next - at);
        if (bytes.substr(at + 4, 4) == "IEND") break;
        at = next;
    }
    return kept;
}

std::string_view PictureCheck::Refusal(std::string_view bytes) {
    if (bytes.size() > LargestFile) return "the picture file is too large";
    if (bytes.starts_with(PngSignature)) return PngRefusal(bytes);
    if (bytes.starts_with(JpegSignature)) return JpegRefusal(bytes);
    return "the bytes are neither PNG nor JPEG";
}

}  // namespace Engine
