#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/scene/Enum.h"
#include "framework/core/time/DateTime.h"

// Texts with patterns that may come from data. The result never depends on the device's locale.
//
// A number's pattern is one of:
//   empty      an integer in full, a float to 7 significant digits and a double to 15
//   "n2" "f2"  that many decimals (2 without a count), with and without ',' between groups of three
//   "0.# fps"  '0' is a digit that is always written, '#' one that is written when needed, '.' the decimal point;
//              every other character is copied
// Halves round away from zero. A date's pattern is that of DateTime::ToString, and a text ignores its pattern.
namespace Zentri {

// A value on its way into a text. It does not own a text that it is made from.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : m_Value(text) {}
    FormatArgument(const std::string& text) : m_Value(std::string_view(text)) {}
    FormatArgument(const char* text) : m_Value(std::string_view(text)) {}
    FormatArgument(std::same_as<bool> auto truth) : FormatArgument(truth ? "True" : "False") {}
    FormatArgument(float number) : m_Value(number) {}
    FormatArgument(double number) : m_Value(number) {}
    FormatArgument(DateTime time) : m_Value(time) {}

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) FormatArgument(Integer number)
        : m_Value(std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t>(number)) {}

    // An enumerator's name, or its number when it has none.
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum value) : m_Value(static_cast<std::int64_t>(value)) {
        if (const std::string_view name = Engine::EnumName(value); !name.empty()) m_Value = name;
    }

    std::string ToString(std::string_view pattern) const;

private:
    std::variant<std::string_view, std::int64_t, std::uint64_t, float, double, DateTime> m_Value;
};

// One value: FormatValue(5.25f, "0.#s") is "5.3s".
inline std::string FormatValue(const FormatArgument& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// "{1}" is the second argument, "{0:00}" the first under a pattern, and "{{" and "}}" are braces. A placeholder that
// is malformed or has no argument is copied as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace Zentri
