#pragma once

#include <string>
#include <string_view>

namespace Zentri::StringExtensions {

// The delimiter stands only between two texts that are not empty.
std::string Attach(std::string_view source, std::string_view add, std::string_view delimeter);

// The last segment of the path, as it is written. Empty for a folder, and for a text that is no absolute URL.
std::string GetFileNameFromUrl(std::string_view url);

}  // namespace Zentri::StringExtensions
