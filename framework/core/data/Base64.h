#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/data/Bytes.h"

// The standard alphabet, padded with '='.
namespace Zentri::Base64 {

std::string Encode(ByteView bytes);
// None for a text that is not Base64. White space is skipped.
std::optional<Bytes> Decode(std::string_view text);

}  // namespace Zentri::Base64
