/*
 * Compile-time figures for angles and calendar time, and lookups from a weekday number to a text
 * id. The longer time units are multiplied up from the shorter ones, so a changed base carries
 * through, and the days in a week also bound the lookups.
 */
#pragma once

#include <array>
#include <string_view>

namespace Zentri::Constants {

namespace Angle {

inline constexpr float ROUND = 360;
inline constexpr float HALF_ROUND = 180;

}  // namespace Angle

namespace Time {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int DAYS_PER_WEEK = 7;
inline constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
inline constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
// 60 * 60 = 3600 seconds an hour, * 24 = 86400 a day, * 7 = 604800 a week.
inline constexpr int SECONDS_PER_WEEK = SECONDS_PER_DAY * DAYS_PER_WEEK;
inline constexpr int MINUTES_PER_DAY = MINUTES_PER_HOUR * HOURS_PER_DAY;
inline constexpr int MINUTES_PER_WEEK = MINUTES_PER_DAY * DAYS_PER_WEEK;

}  // namespace Time

// The weekdays' ids in the localization table.
namespace Text {

inline constexpr char MON[] = "TXT_MON";
inline constexpr char TUE[] = "TXT_TUE";
inline constexpr char WED[] = "TXT_WED";
inline constexpr char THU[] = "TXT_THU";
inline constexpr char FRI[] = "TXT_FRI";
inline constexpr char SAT[] = "TXT_SAT";
inline constexpr char SUN[] = "TXT_SUN";

inline constexpr char Monday[] = "TXT_MONDAY";
inline constexpr char Tuesday[] = "TXT_TUESDAY";
inline constexpr char Wednesday[] = "TXT_WEDNESDAY";
inline constexpr char Thursday[] = "TXT_THURSDAY";
inline constexpr char Friday[] = "TXT_FRIDAY";
inline constexpr char Saturday[] = "TXT_SATURDAY";
inline constexpr char Sunday[] = "TXT_SUNDAY";

// Both count from Sunday as 0, and give the empty text for a number that is no day.
constexpr std::string_view GetDayShort(int argDay) {
    // Position is the day number, and the bound below tests DAYS_PER_WEEK rather than the array's
    // size, so the two must agree.
    constexpr std::array Ids{SUN, MON, TUE, WED, THU, FRI, SAT};
    // The range test precedes the cast, which would turn -1 into a huge index.
    return argDay >= 0 && argDay < Time::DAYS_PER_WEEK ? Ids[static_cast<std::size_t>(argDay)] : "";
}

constexpr std::string_view GetDay(int argDay) {
    // Holds pointers to the constants above, so the returned view stays valid after this array is
    // gone.
    constexpr std::array Ids{Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday};
    return argDay >= 0 && argDay < Time::DAYS_PER_WEEK ? Ids[static_cast<std::size_t>(argDay)] : "";
}

}  // namespace Text

}  // namespace Zentri::Constants
