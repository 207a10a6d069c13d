/*
 * Keeps a duration as one signed 64-bit tick count and derives the rest from it. The factories go
 * through From, which splits a double into whole units and a fraction and joins the two parts with
 * the limiting operator+. The component getters divide and take remainders, while the Total
 * getters express the whole length in one unit as a double.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "engine/scene/Math.h"

namespace Zentri {

// A signed length of time in ticks of 100 ns. Arithmetic stops at the ends of the range.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // Declared here and defined below the class, because TimeSpan is still incomplete inside its
    // own body.
    static const TimeSpan MinValue, MaxValue;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    static constexpr TimeSpan FromDays(double days) { return From(days, TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return From(hours, TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return From(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return From(seconds, TicksPerSecond); }

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    // The components, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    // Integer division and % both keep the sign of the dividend, so minus 90 minutes reads as
    // Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const {
        // The room left is compared before adding, since signed overflow is undefined. With
        // Highest - 5 and 10, the test is Highest - 5 > Highest - 10, so the result is Highest.
        if (other.m_Ticks > 0 && m_Ticks > Highest - other.m_Ticks) return TimeSpan(Highest);
        if (other.m_Ticks < 0 && m_Ticks < Lowest - other.m_Ticks) return TimeSpan(Lowest);
        return TimeSpan(m_Ticks + other.m_Ticks);
    }
    // Lowest has no positive counterpart in 64 bits, so its negation stops at Highest.
    constexpr TimeSpan operator-() const { return TimeSpan(m_Ticks == Lowest ? Highest : -m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

    // The whole units are multiplied as integers, since a double loses ticks beyond some thirty years.
    static constexpr TimeSpan From(double count, std::int64_t unit) {
        const auto whole = Engine::Truncate<std::int64_t>(count);
        // Tested by division, as whole * unit could itself overflow.
        if (whole > Highest / unit) return TimeSpan(Highest);
        if (whole < Lowest / unit) return TimeSpan(Lowest);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        // Half a tick is added in the direction of the sign, which rounds the fraction to the
        // nearest tick. For 1.5 seconds, whole gives 10,000,000 ticks and rest 5,000,000, together
        // 15,000,000.
        return TimeSpan(whole * unit) + TimeSpan(Engine::Truncate<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    std::int64_t m_Ticks = 0;
};

inline constexpr TimeSpan TimeSpan::MinValue{Lowest};
inline constexpr TimeSpan TimeSpan::MaxValue{Highest};

}  // namespace Zentri
