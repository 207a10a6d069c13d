/*
 * Edits a UTF-8 string from the frame's input events and switches the window's text input on and
 * off. ApplyTyping takes the events in order, so a Backspace removes what was typed ahead of it in
 * the same frame. It counts its limit in code points by way of TakeCharacter, so that a cut does
 * not split a valid sequence.
 */
#include "engine/ui/Typing.h"

#include <bit>

#include "engine/scene/Application.h"
#include "engine/scene/Input.h"

namespace Engine {
namespace {

bool Continues(char byte) {
    return (byte & 0xc0) == 0x80;
}

void DropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && Continues(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
    constexpr char32_t Replacement = 0xfffd;
    const auto first = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for longer
    // ones. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return Replacement;

    // For the bytes C3 A9 the length is 2, the mask 1F leaves 3, and 3 << 6 | 29 gives E9 (all in
    // hexadecimal).
    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, to be read as the start of the next
        // character.
        if (utf8.empty() || !Continues(utf8.front())) return Replacement;
        character = character << 6 | (utf8.front() & 0x3f);
        utf8.remove_prefix(1);
    }
    return character;
}

void SetTyping(const void* field, bool on) {
    static const void* s_Typist = nullptr;
    // When another field has taken over the typing, a late call from the former one must not end
    // it.
    if (!on && field != s_Typist) return;
    s_Typist = on ? field : nullptr;
    Device().window->SetTextInput(on);
}

std::string ApplyTyping(std::string utf8, int limit) {
    using Kind = Platform::Event::Kind;
    for (const Platform::Event& event : Input::Events()) {
        if (event.kind == Kind::Text) utf8 += event.text;
        if (event.kind == Kind::KeyDown && event.key == Key::Backspace) DropLastCharacter(utf8);
        if (limit <= 0) continue;
        // What is left after `limit` characters is the excess. For "abcde" and a limit of 3 that
        // is "de", so the text is cut to 5 - 2 = 3 bytes.
        std::string_view excess = utf8;
        for (int i = 0; i < limit && !excess.empty(); ++i) TakeCharacter(excess);
        utf8.resize(utf8.size() - excess.size());
    }
    return utf8;
}

}  // namespace Engine
