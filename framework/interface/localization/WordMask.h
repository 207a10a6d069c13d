#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Zentri {

// Replaces each character of every occurrence of the words by `mask`, word by word. All texts are UTF-8, and the case
// of Latin letters does not count.
std::string MaskWords(std::string_view text, std::span<const std::string> words, char mask);

}  // namespace Zentri
