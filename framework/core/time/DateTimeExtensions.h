#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/time/DateTime.h"

// Calendar rules. Weeks begin on Monday.
namespace Zentri::DateTimeExtensions {

// A date as JSON records carry it.
struct JsonData {
    static const JsonData MinValue, MaxValue;

    std::int64_t value = 0;

    constexpr JsonData() = default;
    explicit constexpr JsonData(std::int64_t ticks) : value(ticks) {}
    constexpr JsonData(DateTime time) : value(time.Ticks()) {}
    constexpr operator DateTime() const { return DateTime(value); }
};

inline constexpr JsonData JsonData::MinValue{DateTime::MinValue};
inline constexpr JsonData JsonData::MaxValue{DateTime::MaxValue};

// Empty for a value that is no weekday.
std::string_view ToStringKorean(DayOfWeek source);
// Monday 0 to Sunday 6, and -1 for a value that is no weekday.
int ToIndex(DayOfWeek source);
// Monday 1 to Sunday 7.
int DateNumber(DayOfWeek source);
bool IsGreater(DayOfWeek source, DayOfWeek other);

// From 1. The days before a month's first Monday belong to the last week of the month before.
int WeekNumberOfMonth(DateTime date);

// Midnights by the calendar fields of `time`, labelled UTC whatever its kind.
DateTime Today(DateTime time);
DateTime Tommorow(DateTime time);
DateTime Yesterday(DateTime time);
DateTime ChangeDay(DateTime time, int iDay);

bool HasDayPassed(DateTime timeBefore, DateTime timeAfter);
bool HasWeekPassed(DateTime timeBefore, DateTime timeAfter);
bool HasMonthPassed(DateTime timeBefore, DateTime timeAfter);

float RemainSeconds(DateTime timeNow, DateTime timeDest);
float RemainSecondsUntilTomorrow(DateTime timeNow);
float RemainSecondsUntilNextWeek(DateTime timeNow);

}  // namespace Zentri::DateTimeExtensions
