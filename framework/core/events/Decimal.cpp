/*
 * Builds, adds to and prints a decimal held as a floor and a fraction that is never negative, even
 * below zero.
 */
#include "framework/core/events/Decimal.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Zentri {
namespace {

constexpr int MaxPlaces = 18;
constexpr std::int64_t One = 1'000'000'000'000'000'000;

}  // namespace

Decimal::Decimal(std::int64_t digits, int places) {
    if (places < 0 || places > MaxPlaces) throw std::out_of_range("a decimal has 0 to 18 places");
    std::int64_t divisor = 1;
    for (int i = 0; i < places; ++i) divisor *= 10;
    m_Floor = digits / divisor;
    m_Fraction = digits % divisor * (One / divisor);
    // Decimal(-125, 2) arrives here as -1 and -0.25, and borrowing one makes it -2 and 0.75.
    if (m_Fraction < 0) {
        m_Fraction += One;
        --m_Floor;
    }
}

Decimal Decimal::operator+(int whole) const {
    Decimal sum = *this;
    // Unsigned sums wrap, while signed overflow would be undefined.
    sum.m_Floor = static_cast<std::int64_t>(static_cast<std::uint64_t>(m_Floor) + static_cast<std::uint64_t>(whole));
    return sum;
}

double Decimal::ToDouble() const {
    const std::int64_t rest = Truncated() == m_Floor ? m_Fraction : m_Fraction - One;
    return static_cast<double>(Truncated()) + static_cast<double>(rest) / One;
}

std::string Decimal::ToString() const {
    if (m_Fraction == 0) return std::to_string(m_Floor);
    // The sign is written apart, since -0.25 truncates to 0 and would lose it.
    std::string text = m_Floor < 0 ? fmt::format("-{}.{:018}", -Truncated(), One - m_Fraction)
                                   : fmt::format("{}.{:018}", m_Floor, m_Fraction);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace Zentri
