#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "framework/core/time/DateTimeExtensions.h"

namespace Zentri {
namespace {

using namespace DateTimeExtensions;

DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime::FromFields(year, month, day, hour, minute).value();
}

TEST(DateTime, KeepsTheMeaningOfStoredTicks) {
    EXPECT_EQ(At(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(At(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::MinValue.ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy_MM_dd_HH_mm_ss"), "9999_12_31_23_59_59");
    EXPECT_EQ(At(1969, 12, 31, 12).ToString("d.M.yyyy H"), "31.12.1969 12");
    EXPECT_EQ(At(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);

    EXPECT_FALSE(DateTime::FromFields(2100, 2, 29));
    EXPECT_FALSE(DateTime::FromFields(2020, 257, 1));
    EXPECT_FALSE(DateTime::FromFields(2020, 1, 1, 24));
}

TEST(DateTime, StopsAtTheEndsOfTheRange) {
    const DateTime today = At(2020, 7, 1);
    EXPECT_EQ(today + TimeSpan::MaxValue, DateTime::MaxValue);
    EXPECT_EQ(today + TimeSpan::MinValue, DateTime::MinValue);
    EXPECT_EQ(today - TimeSpan::MinValue, DateTime::MaxValue);
    EXPECT_EQ(today.AddHours(-1e300), DateTime::MinValue);
    EXPECT_EQ(Yesterday(DateTime::MinValue), DateTime::MinValue);
    EXPECT_EQ(DateTime(JsonData(-1)), DateTime::MinValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(315'537'897'599).Ticks(), DateTime::MaxTicks - 9'999'999);
}

TEST(DateTime, LocalTimeFollowsTheTimeZone) {
    setenv("TZ", "KST-9", 1);
    tzset();
    EXPECT_NEAR((DateTime::Now() - DateTime::UtcNow()).TotalHours(), 9, 0.5);
}

TEST(DateTimeExtensions, TellsWhichPeriodsHavePassed) {
    const struct {
        DateTime before, after;
        bool day, week, month;
    } cases[] = {
        {At(2020, 7, 1, 23, 59), At(2020, 7, 2, 0, 1), true, false, false},
        {At(2020, 7, 1, 10), At(2020, 7, 1, 9), false, false, false},
        {At(2020, 7, 1), At(2020, 8, 1), true, true, true},
        {At(2020, 7, 5, 23), At(2020, 7, 6), true, false, false},  // the stroke of Monday is not yet past it
        {At(2020, 7, 5, 23), At(2020, 7, 6, 0, 1), true, true, false},
        {At(2020, 7, 6), At(2020, 7, 12, 23), true, false, false},
        {At(2020, 12, 31), At(2021, 1, 1), true, false, true},
        {At(2021, 1, 1), At(2020, 12, 1), false, false, false},
        {DateTime::MinValue, At(2020, 1, 1), true, true, true},
    };
    for (const auto& [before, after, day, week, month] : cases) {
        SCOPED_TRACE(before.ToString() + " to " + after.ToString());
        EXPECT_EQ(HasDayPassed(before, after), day);
        EXPECT_EQ(HasWeekPassed(before, after), week);
        EXPECT_EQ(HasMonthPassed(before, after), month);
    }
}

TEST(DateTimeExtensions, WeeksBeginOnMonday) {
    EXPECT_EQ(RemainSecondsUntilTomorrow(At(2020, 7, 5, 23)), 3600);
    EXPECT_EQ(RemainSecondsUntilNextWeek(At(2020, 7, 5, 12)), 43200);
    EXPECT_EQ(RemainSecondsUntilNextWeek(At(2020, 7, 6, 12)), 561600);
    EXPECT_EQ(WeekNumberOfMonth(At(2020, 7, 1)), 5);
    EXPECT_EQ(WeekNumberOfMonth(At(2020, 7, 6)), 1);
    EXPECT_EQ(WeekNumberOfMonth(At(2020, 9, 13)), 1);
    EXPECT_TRUE(IsGreater(DayOfWeek::Sunday, DayOfWeek::Saturday));
    EXPECT_EQ(ToStringKorean(DayOfWeek::Saturday), "토");
    EXPECT_EQ(ToStringKorean(DayOfWeek{7}), "");
    EXPECT_EQ(ToIndex(DayOfWeek{7}), -1);
}

}  // namespace
}  // namespace Zentri
