/*
 * Converts between tick counts and calendar fields, reads the system clock and writes dates by
 * pattern. The standard calendar types count from 1970, so conversions go through UnixEpoch in
 * both directions. Year, Month and Day each work out the date anew, and ToString fetches its
 * fields through them.
 */
#include "framework/core/time/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace Zentri {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

// Going back to midnight first makes the difference a whole number of days, so dates before 1970
// need no rounding.
std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UnixEpoch).Days()));
}

// Case matters: M is the month and m the minute.
std::optional<int> FieldOf(DateTime time, char letter) {
    switch (letter) {
        case 'y': return time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        default: return std::nullopt;
    }
}

constexpr bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, DateTimeKind kind) {
    // The calendar's own types are narrow, so a wild field would wrap before it could be refused.
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !IsWithin(hour, 0, 23) ||
        !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59) || !IsWithin(millisecond, 0, 999)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The range check lets 31 through for any month; this refuses days that the month, or a year
    // without a leap day, lacks.
    if (!date.ok()) return std::nullopt;

    // Qualified because plain Ticks inside this class is the member function.
    const Zentri::Ticks sinceEpoch = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
                                     std::chrono::minutes(minute) + std::chrono::seconds(second) +
                                     std::chrono::milliseconds(millisecond);
    return UnixEpoch.WithKind(kind) + TimeSpan(sinceEpoch.count());
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch + TimeSpan(std::chrono::duration_cast<Zentri::Ticks>(sinceEpoch).count());
}

DateTime DateTime::Now() {
    const DateTime now = UtcNow();
    const std::time_t seconds = (now - UnixEpoch).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, with daylight saving included, so nine hours ahead
    // adds 32,400. It moves the ticks themselves, so a local time minus a UTC one includes the
    // offset.
    return now.AddSeconds(static_cast<double>(local.tm_gmtoff)).WithKind(DateTimeKind::Local);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // For the last run the search finds nothing, and substr then takes all that remains.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const std::optional<int> field = FieldOf(*this, run[0]);
        // The run's length is a least width and never shortens: "MM" writes March as 03, but "yy"
        // writes all four digits of a year.
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

}  // namespace Zentri
