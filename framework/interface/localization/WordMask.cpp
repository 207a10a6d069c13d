/*
 * Searches a lower-case copy of the text but builds the result from the original, so what is not
 * masked keeps its case; the two can be walked in step because ToLower turns each character into
 * exactly one.
 */
#include "framework/interface/localization/WordMask.h"

#include "engine/ui/Typing.h"

namespace Zentri {
namespace {

// Of the kit's languages only English has cases. Its borrowed words may carry accents.
char32_t ToLower(char32_t character) {
    // Both ranges lie 32 below their small letters: À, U+00C0, becomes à, U+00E0. The sign × falls
    // inside the second range but is no letter.
    const bool isCapital =
        (character >= U'A' && character <= U'Z') || (character >= U'À' && character <= U'Þ' && character != U'×');
    return isCapital ? character + (U'a' - U'A') : character;
}

std::u32string LowerCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += ToLower(Engine::TakeCharacter(text));
    return characters;
}

}  // namespace

std::string MaskWords(std::string_view text, std::span<const std::string> words, char mask) {
    const auto masked = static_cast<char32_t>(mask);
    std::u32string characters = LowerCharacters(text);
    for (const std::string& word : words) {
        const std::u32string wanted = LowerCharacters(word);
        // Such a word would match its own mask for ever.
        if (wanted.find_first_not_of(masked) == std::u32string::npos) continue;
        for (std::size_t at = 0; (at = characters.find(wanted)) != std::u32string::npos;) {
            characters.replace(at, wanted.size(), wanted.size(), masked);
        }
    }

    std::string result;
    for (const char32_t character : characters) {
        // TakeCharacter shortens text, so the difference in size is the character's length in
        // bytes: from 9 to 6 it copies the 3 bytes of a Hangul syllable.
        const std::string_view rest = text;
        Engine::TakeCharacter(text);
        result += character == masked ? std::string_view(&mask, 1) : rest.substr(0, rest.size() - text.size());
    }
    return result;
}

}  // namespace Zentri
