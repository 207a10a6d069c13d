#pragma once

#include <cstdint>
#include <string>

namespace Zentri {

// A number with 18 exact decimal places, in 128 bits.
class Decimal {
public:
    constexpr Decimal(std::int64_t whole = 0) : m_Floor(whole) {}
    // Decimal(-125, 2) is -1.25. Throws std::out_of_range unless there are 0 to 18 places.
    Decimal(std::int64_t digits, int places);

    bool operator==(const Decimal&) const = default;
    // The whole part wraps.
    Decimal operator+(int whole) const;

    std::int64_t Truncated() const { return m_Floor + (m_Floor < 0 && m_Fraction > 0); }
    double ToDouble() const;
    std::string ToString() const;

private:
    std::int64_t m_Floor;
    std::int64_t m_Fraction = 0;  // above the floor, in units of the last place
};

}  // namespace Zentri
