#pragma once

#include <string>
#include <string_view>
#include <vector>

// Pictures made byte by byte, well-formed or hostile, for the tests of what reads pictures from outside.
namespace Testing {

// One chunk, with its checksum.
std::string PngChunk(std::string_view type, std::string_view data);
// A small, good PNG with the chunks put just after its header.
std::string PngWith(const std::vector<std::string>& chunks);
// Only a header and an end, claiming the size.
std::string PngClaiming(unsigned width, unsigned height);

// A grey JPEG of that size, in one scan, or progressive in that many scans (one for the DC and the rest over the AC
// coefficients). Every scan is a few bytes, however large the picture, as most of the coefficients are zero.
std::string GreyJpeg(int width, int height, int progressiveScans = 0);

}  // namespace Testing
