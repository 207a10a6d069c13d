#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

// Copying, comparing and printing a parsed JSON document recurse once for each level of its arrays and objects, so a
// text of a few kilobytes of '[' would overflow the stack. Each reader of JSON from outside knows how deep its shape
// goes, and refuses a text that nests deeper before a parser builds anything of it.
//
// The depth is counted on the text's brackets and braces outside strings: 0 for a bare value, 1 for `[1]` or `{}`,
// 2 for `{"a": []}`. For valid JSON that is the depth of the parsed document; any other text fails to parse anyway.
// Gives the offset of the bracket or brace that first opens a level past `most`, or npos when the text keeps within it.
constexpr std::size_t JsonPastDepth(std::string_view text, std::size_t most) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > most) return at;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Whether the text nests no deeper than `most`.
constexpr bool IsJsonWithin(std::string_view text, std::size_t most) {
    return JsonPastDepth(text, most) == std::string_view::npos;
}

}  // namespace Platform
