/*
 * Joins texts with a delimiter and cuts the file name out of a URL, logging an error when the text
 * has no valid scheme.
 */
#include "framework/core/text/StringExtensions.h"

#include <algorithm>
#include <cctype>

#include "framework/core/DebugEmpty.h"

namespace Zentri::StringExtensions {
namespace {

bool IsScheme(std::string_view text) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isAllowed);
}

}  // namespace

std::string Attach(std::string_view source, std::string_view add, std::string_view delimeter) {
    std::string text(source);
    if (!source.empty() && !add.empty()) text += delimeter;
    text += add;
    return text;
}

std::string GetFileNameFromUrl(std::string_view url) {
    constexpr std::string_view SchemeEnd = "://";
    const std::size_t schemeLength = url.find(SchemeEnd);
    // A "://" further on, as inside a query, fails here because the text before it is no scheme.
    if (schemeLength == std::string_view::npos || !IsScheme(url.substr(0, schemeLength))) {
        DebugEmpty::LogErrorFormat("StringExtensions.GetFileNameFromUrl({0}) is failed!", url);
        return "";
    }
    const std::string_view hostAndPath = url.substr(0, url.find_first_of("?#")).substr(schemeLength + SchemeEnd.size());
    const std::size_t slash = hostAndPath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? "" : hostAndPath.substr(slash + 1);
    return name == "." || name == ".." ? "" : std::string(name);
}

}  // namespace Zentri::StringExtensions
