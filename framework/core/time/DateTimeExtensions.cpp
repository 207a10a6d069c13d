/*
 * Answers calendar questions about days, weeks and months on top of DateTime. DateNumber moves
 * Sunday from first to last, ToIndex builds on it, and the week rules use that index to reach a
 * Monday through ChangeDay. Day steps start from Today, so they land on midnight.
 */
#include "framework/core/time/DateTimeExtensions.h"

#include <array>
#include <utility>

#include "framework/core/data/Constants.h"

namespace Zentri::DateTimeExtensions {
namespace {

using Constants::Time::DAYS_PER_WEEK;

bool IsWeekday(DayOfWeek day) {
    return day >= DayOfWeek::Sunday && day <= DayOfWeek::Saturday;
}

// A week ahead when `time` is on a Monday itself.
DateTime NextMonday(DateTime time) {
    // Wednesday has index 2, so 5 days are added.
    return ChangeDay(time, DAYS_PER_WEEK - ToIndex(time.DayOfWeek()));
}

}  // namespace

std::string_view ToStringKorean(DayOfWeek source) {
    // In the enum's order, Sunday first, since the value itself is the index.
    static constexpr std::array<std::string_view, DAYS_PER_WEEK> Names{"일", "월", "화", "수", "목", "금", "토"};
    return IsWeekday(source) ? Names[static_cast<std::size_t>(source)] : "";
}

int ToIndex(DayOfWeek source) {
    return IsWeekday(source) ? DateNumber(source) - 1 : -1;
}

int DateNumber(DayOfWeek source) {
    return source == DayOfWeek::Sunday ? DAYS_PER_WEEK : static_cast<int>(source);
}

bool IsGreater(DayOfWeek source, DayOfWeek other) {
    return DateNumber(other) < DateNumber(source);
}

// A week has the number of its Monday among the Mondays of that Monday's month.
int WeekNumberOfMonth(DateTime date) {
    // If the 1st is a Wednesday after a month of 30 days, its Monday is the 29th, and (29 - 1) / 7
    // + 1 gives week 5.
    const DateTime monday = ChangeDay(date, -ToIndex(date.DayOfWeek()));
    return (monday.Day() - 1) / DAYS_PER_WEEK + 1;
}

DateTime Today(DateTime time) {
    return time.Date().WithKind(DateTimeKind::Utc);
}

DateTime Tommorow(DateTime time) {
    return ChangeDay(time, 1);
}

DateTime Yesterday(DateTime time) {
    return ChangeDay(time, -1);
}

DateTime ChangeDay(DateTime time, int iDay) {
    return Today(time).AddDays(iDay);
}

bool HasDayPassed(DateTime timeBefore, DateTime timeAfter) {
    // The day numbers catch a midnight crossed in under 24 hours, and the elapsed time catches the
    // same day number in another month.
    return (timeAfter - timeBefore).Days() >= 1 || timeBefore.Day() != timeAfter.Day();
}

bool HasWeekPassed(DateTime timeBefore, DateTime timeAfter) {
    return timeAfter > NextMonday(timeBefore);
}

bool HasMonthPassed(DateTime timeBefore, DateTime timeAfter) {
    // Pairs compare the year first, so January counts as later than the December before it.
    return std::pair(timeAfter.Year(), timeAfter.Month()) > std::pair(timeBefore.Year(), timeBefore.Month());
}

float RemainSeconds(DateTime timeNow, DateTime timeDest) {
    // Negative once `timeDest` has gone by.
    return static_cast<float>((timeDest - timeNow).TotalSeconds());
}

float RemainSecondsUntilTomorrow(DateTime timeNow) {
    // Differences ignore the kind, so a local `timeNow` counts down to its own local midnight.
    return RemainSeconds(timeNow, Tommorow(timeNow));
}

float RemainSecondsUntilNextWeek(DateTime timeNow) {
    return RemainSeconds(timeNow, NextMonday(timeNow));
}

}  // namespace Zentri::DateTimeExtensions
