/*
 * Gives the default text of each observable kind, with bool, char16_t and Decimal handled apart
 * and the other numbers left to fmt.
 */
#include "framework/core/events/ObservableNumber.h"

#include <fmt/core.h>

namespace Zentri {
inline namespace ObservableType {
namespace {

// Encodes one UTF-16 unit in one to three bytes: 0x20AC takes the last branch and gives E2 82 AC.
std::string ToUtf8(char16_t unit) {
    const auto tail = [unit](int shift) { return static_cast<char>(0x80 | (unit >> shift & 0x3F)); };
    if (unit < 0x80) return {static_cast<char>(unit)};
    if (unit < 0x800) return {static_cast<char>(0xC0 | unit >> 6), tail(0)};
    return {static_cast<char>(0xE0 | unit >> 12), tail(6), tail(0)};
}

}  // namespace

template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return ToUtf8(value);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return value.ToString();
    } else {
        // The 8-bit types print as numbers here, not as characters: a std::uint8_t of 65 gives
        // "65".
        return fmt::format("{}", value);
    }
}

// The header only declares the template, so a kind without a line here fails to link.
template std::string NumberText(bool);
template std::string NumberText(std::uint8_t);
template std::string NumberText(std::int8_t);
template std::string NumberText(char16_t);
template std::string NumberText(std::int16_t);
template std::string NumberText(std::uint16_t);
template std::string NumberText(std::int32_t);
template std::string NumberText(std::uint32_t);
template std::string NumberText(std::int64_t);
template std::string NumberText(std::uint64_t);
template std::string NumberText(float);
template std::string NumberText(double);
template std::string NumberText(Decimal);

}  // namespace ObservableType
}  // namespace Zentri
