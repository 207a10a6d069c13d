#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Removes the first character from a text that is not empty. A broken sequence reads as U+FFFD.
char32_t TakeCharacter(std::string_view& utf8);

// Asks for typed text, and on a phone for the keyboard. Only the field that asked last can call it off.
void SetTyping(const void* field, bool on);

// The text after this frame's typing and Backspace, cut to `limit` characters unless that is 0.
std::string ApplyTyping(std::string utf8, int limit = 0);

}  // namespace Engine
