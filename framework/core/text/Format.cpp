/*
 * Fills patterns with values, and writes numbers under a pattern by working on their decimal
 * digits. FormatList walks the text and hands each placeholder to Fill, which picks the argument
 * and has its ToString choose the Write overload for the type it holds. A number with a pattern
 * becomes a Decimal, and is then written with a fixed count of decimals or position by position.
 * Both ways call Round first, since they need the fraction to hold exactly the digits asked for.
 */
#include "framework/core/text/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Zentri {
namespace {

constexpr auto None = std::string_view::npos;
constexpr std::size_t MaxDecimals = 99;

// A number as decimal digits, so that 0.15f rounds as the 0.15 that was meant and not as the binary value below it.
struct Decimal {
    bool negative = false;
    std::string whole;  // without leading zeros, so empty below 1
    std::string fraction;

    // Leaves exactly that many decimals.
    void Round(std::size_t decimals) {
        // The first digit cut off decides. 9.96 to one decimal keeps "9" and carries: the fraction
        // becomes "0", the whole "0", and the carry left over makes it "10". A short fraction is
        // filled up with zeros instead.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
        // Keeps -0.04 to one decimal from coming out as "-0.0".
        if (whole.empty() && fraction.find_first_not_of('0') == None) negative = false;
    }
};

template <class Number>
Decimal ToDecimal(Number number) {
    std::array<char, 400> buffer{};  // holds the longest double without an exponent
    char* const first = buffer.data();
    std::string_view text;
    if constexpr (std::is_integral_v<Number>) {
        text = {first, std::to_chars(first, first + buffer.size(), number).ptr};
    } else {
        // Gives the shortest digits that read back as the same Number, so 0.15f is "0.15". The
        // fixed form keeps out exponents, which the digit code could not handle.
        text = {first, std::to_chars(first, first + buffer.size(), number, std::chars_format::fixed).ptr};
    }
    const bool negative = text.starts_with('-');
    // "-0.05" becomes ".05", so the whole part is empty. For zero nothing but "-0" characters is
    // found, and the minimum removes the entire text.
    text.remove_prefix(std::min(text.find_first_not_of("-0"), text.size()));
    const std::size_t point = text.find('.');
    return {negative, std::string(text.substr(0, point)), std::string(point == None ? "" : text.substr(point + 1))};
}

// None unless all of `text` is the number.
std::optional<std::size_t> ParseCount(std::string_view text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The check of `end` refuses "2x"; an empty text or an overflow already comes back as an
    // error.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(count) : std::nullopt;
}

std::string WriteFixed(Decimal number, std::size_t decimals, bool grouped) {
    number.Round(decimals);
    std::string text = number.whole.empty() ? "0" : number.whole;
    // Goes from the right, so the places still to come do not shift: 1234567 gets a comma at 4,
    // then at 1. Stopping at 3 keeps one from leading.
    for (std::size_t end = text.size(); grouped && end > 3;) text.insert(end -= 3, ",");
    return (number.negative ? "-" : "") + text + (decimals > 0 ? "." + number.fraction : "");
}

bool IsDigitPosition(char c) {
    return c == '0' || c == '#';
}

std::size_t CountDigitPositions(std::string_view pattern) {
    return static_cast<std::size_t>(std::ranges::count_if(pattern, IsDigitPosition));
}

// Positions are filled from the right, and the first takes the sign and all the digits that are left.
std::string WriteWhole(const Decimal& number, std::string_view pattern) {
    // Every position from the first '0' on must be filled, even a '#', so "#0#" needs two digits.
    const std::size_t least = CountDigitPositions(pattern.substr(std::min(pattern.find('0'), pattern.size())));
    std::string digits = fmt::format("{:0>{}}", number.whole, least);
    const std::size_t first = std::min(pattern.find_first_of("0#"), pattern.size());

    std::string text;
    // 12345 under "0-00" puts 5, 4, '-' and 3 into `text`. The "12" left over goes in front, for
    // "123-45".
    for (std::size_t i = pattern.size(); i-- > first;) {
        if (!IsDigitPosition(pattern[i])) {
            text.insert(0, 1, pattern[i]);
        } else if (!digits.empty()) {
            text.insert(0, 1, digits.back());
            digits.pop_back();
        }
    }
    return std::string(pattern.substr(0, first)) + (number.negative ? "-" : "") + digits + text;
}

// `pattern` is what follows the point. The point itself is written only when a digit is.
std::string WriteFraction(const Decimal& number, std::string_view pattern) {
    // Without a '0', rfind gives npos, and adding 1 wraps to 0, so no digit is required. The next
    // line relies on the same for a fraction of zeros.
    const std::size_t least = CountDigitPositions(pattern.substr(0, pattern.rfind('0') + 1));
    // 1.25 under "0.0##" has been rounded to the fraction "250". One digit is required and the
    // last that is not zero is the second, so ".25" is written.
    const std::size_t count = std::max(least, number.fraction.find_last_not_of('0') + 1);

    std::string text = count > 0 ? "." : "";
    std::size_t written = 0;
    for (const char c : pattern) {
        if (!IsDigitPosition(c)) {
            text += c;
        } else if (written < count) {
            text += number.fraction[written++];
        }
    }
    return text;
}

std::string WriteCustom(Decimal number, std::string_view pattern) {
    if (CountDigitPositions(pattern) == 0) return std::string(pattern);
    // A full stop that no digit position follows is part of the text.
    const std::size_t point = std::min(pattern.find(".0"), pattern.find(".#"));
    const std::string_view fraction = point == None ? "" : pattern.substr(point + 1);
    // Must come before the whole part is written, because a carry can reach it: 9.96 under "0.#"
    // is "10".
    number.Round(CountDigitPositions(fraction));
    return WriteWhole(number, pattern.substr(0, point)) + WriteFraction(number, fraction);
}

std::string WriteDecimal(const Decimal& number, std::string_view pattern) {
    // `pattern` must not be empty, which both callers check.
    const bool grouped = pattern[0] == 'n' || pattern[0] == 'N';
    if (grouped || pattern[0] == 'f' || pattern[0] == 'F') {
        const std::optional<std::size_t> decimals = pattern.size() == 1 ? 2 : ParseCount(pattern.substr(1));
        // What does not parse as a count is a custom pattern after all: "f: 0" writes 5 as "f: 5".
        if (decimals && *decimals <= MaxDecimals) return WriteFixed(number, *decimals, grouped);
    }
    return WriteCustom(number, pattern);
}

std::string Write(std::string_view text, std::string_view) {
    return std::string(text);
}

std::string Write(DateTime time, std::string_view pattern) {
    return pattern.empty() ? time.ToString() : time.ToString(pattern);
}

std::string Write(std::integral auto number, std::string_view pattern) {
    return pattern.empty() ? std::to_string(number) : WriteDecimal(ToDecimal(number), pattern);
}

template <std::floating_point Real>
std::string Write(Real number, std::string_view pattern) {
    // These two must not reach ToDecimal, where to_chars would give letters instead of digits.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (!pattern.empty()) return WriteDecimal(ToDecimal(number), pattern);
    // Negative zero equals 0 too, and so loses its sign.
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, std::is_same_v<Real, float> ? 7 : 15);
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // Only the first colon divides, so those in "{0:HH:mm}" stay in the pattern.
    const std::size_t colon = placeholder.find(':');
    const std::optional<std::size_t> index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments[*index].ToString(colon == None ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
    return std::visit([pattern](auto value) { return Write(value, pattern); }, m_Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // "{{0}}" needs no case of its own: Fill gets "{0", which is no number, so a single '{' is
        // copied and both are passed over.
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : None;
        if (const auto filled = close == None ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
            // Goes straight to the result and is not scanned again, so braces in an argument stay
            // as they are.
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace Zentri
