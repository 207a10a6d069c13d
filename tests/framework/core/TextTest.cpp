/*
 * Checks the text and number helpers on fixed tables of input and expected output, with no engine
 * fixture. Formatting comes first, as the patterns and placeholders used throughout, followed by
 * durations, numbers shortened with unit words, and Korean number words. The arithmetic tests then
 * go to the ends of the integer ranges, where the helpers are expected to stop at a limit instead
 * of overflowing. A short test of file names in URLs closes the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/text/NumberExtensions.h"
#include "framework/core/text/StringExtensions.h"

namespace Zentri {
namespace {

constexpr int LowestInt = std::numeric_limits<int>::min();
constexpr int HighestInt = std::numeric_limits<int>::max();
constexpr std::int64_t LowestLong = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t HighestLong = std::numeric_limits<std::int64_t>::max();

// Owns its text, because the cases are built from temporary results.
struct Written {
    std::string text;
    const char* expected;
};

void ExpectAll(std::initializer_list<Written> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Digits fill a pattern from the right, so 1234 under 00:00 gives 12:34, and a number too long for
// its pattern is written in full. Halves are rounded away from zero: -999.5 becomes -1,000. A
// value that rounds to zero loses its sign, as -0.04 does.
TEST(Format, WritesNumbersUnderTheirPatterns) {
    const struct {
        FormatArgument value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {5, "00:", "05:"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {2, "0D ", "2D "},
        {1234, "00:00", "12:34"},
        {5.25f, " 0.#s", " 5.3s"},
        {5.0f, " 0.#s", " 5s"},
        {0.35f, "0.#", "0.4"},  // the float lies just below the half
        {99.96, "0.# fps", "100 fps"},
        {1.5, "0.00#", "1.50"},
        {-0.04, "0.#", "0"},
        {7, "Lv. 0", "Lv. 7"},
        {1234567, "n0", "1,234,567"},
        {-999.5, "n0", "-1,000"},
        {0.4, "n0", "0"},
        {LowestLong, "n0", "-9,223,372,036,854,775,808"},
        {1234.5, "n", "1,234.50"},
        {1234.56, "f1", "1234.6"},
        {0.1f + 0.6f, "", "0.7"},
        {30.0f, "", "30"},
        {-0.0f, "", "0"},
        {std::nanf(""), "0", "NaN"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(FormatValue(value, pattern), expected) << pattern;
    // A minus sign and 309 digits: large values are written out in full, without an exponent, so a
    // small fixed buffer would not do.
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::lowest(), "0").size(), 310u);
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::denorm_min(), "0.#"), "0");
}

// Inserted text is not searched again, so an argument "{1}" stays as it is. A placeholder that
// cannot be parsed or has no argument is copied unchanged, and a stray brace does not stop the
// next placeholder from being filled. Doubled braces give single ones.
TEST(Format, FillsPlaceholdersAndCopiesMalformedOnes) {
    ExpectAll({
        {Format("{1:00}:{0:00} {1}", 7, 3), "03:07 3"},
        {Format("{0}{1} {2}", std::string("Day_"), DayOfWeek::Friday, true), "Day_Friday True"},
        {Format("{0:HH:mm}", DateTime::MaxValue), "23:59"},
        {Format("{{{0}}} {{0}}", 1), "{1} {0}"},
        {Format("{0} {1}", "{1}"), "{1} {1}"},
        {Format("{} {x} {-1} {99999999999999999999} } {0", 1), "{} {x} {-1} {99999999999999999999} } {0"},
        {Format("{ {0}", 1), "{ 1"},
        {Format("{0:n2147483647}", 1), "n2147483647"},
        {Format("{0}"), "{0}"},
    });
}

TEST(DurationText, FollowsItsFormat) {
    const struct {
        float seconds;
        // A reference, so whatever a row names has to outlive the table; the shared formats do.
        const TimeFormat& format;
        const char* expected;
    } cases[] = {
        {3725, TimeFormat::Default, "1:02:05"},
        {90061, TimeFormat::Default, "1D 1:01:01"},
        {59.2f, TimeFormat::Default, "60"},
        {60, TimeFormat::Default, "60"},
        {-3, TimeFormat::Default, "00"},
        {std::nanf(""), TimeFormat::Default, "00"},
        {3605, TimeFormat::Default, "1:05"},
        {3605, TimeFormat::DefaultHours, "1:00:05"},
        {86707, TimeFormat::DefaultHours, "24:05:07"},
        {93784, TimeFormat::DefaultHours, "26:03:04"},
        {3725, TimeFormat::GetFullFormat(1), " 1h 2m 5s"},
        {0, TimeFormat::GetFullFormat(1), ""},
        {3725, TimeFormat::GetFullFormat(0), " 1시간 2분 5초"},
        {65.25f, TimeFormat::GetFullFormatMilli(0), "1분5.3초"},
    };
    // Seconds are rounded up, so 59.2 shows 60, and exactly 60 is not yet turned into a minute.
    // Negative and NaN durations count as zero. For 3605 s, which is 1 h 0 min 5 s, Default leaves
    // out the zero minutes while DefaultHours keeps them; DefaultHours also lets hours pass 24
    // instead of starting a day.
    for (const auto& [seconds, format, expected] : cases) {
        EXPECT_EQ(FloatExtensions::RemainSecondsToText(seconds, format), expected) << seconds;
    }

    const TimeFormat secondsOnly("0d", "0h", "0m", "0s", TimeFormat::Unit::SECOND, TimeFormat::Unit::DAY, true);
    // Everything is gathered into seconds: 86400 for the day, nothing for the negative hours, 60
    // for the minute, and 0.5 rounded up to 1.
    EXPECT_EQ(FloatExtensions::ToText(1, -4, 1, 0.5f, secondsOnly), "86461s");
    // Here the fraction is cut off: 5.9 seconds give 5, not 6.
    EXPECT_EQ(TimeSpanExtensions::ToKoreanText(TimeSpan::FromSeconds(86405.9)), "1일 5초");
}

// Surplus digits are cut off unless rounding up is asked for: 1239 gives 1.23K, but 1231 with the
// flag gives 1.24K. Korean units group four digits, so 123456789 splits into 1, 2345 and 6789;
// groups of zero are left out, and a negative number is written without units.
TEST(NumberText, ShortensWithUnitWords) {
    ExpectAll({
        {TextFormat::EnglishShort.ToString(999), "999"},
        {TextFormat::EnglishShort.ToString(1239), "1.23K"},
        {TextFormat::EnglishShort.ToString(1e12), "1Trillion"},
        {TextFormat(TextFormat::englishShortUnits, 2, true).ToString(1231), "1.24K"},
        {TextFormat::Korean.ToString(123456789), "1.2억"},
        {TextFormat::ToStringWithComma(1234.5, 2), "1,234.5"},
        {TextFormat::ToStringWithComma(1229.999, 2), "1,230"},
        {TextFormat::EnglishNoFloat.ToString(100.4), "100"},
        {IntExtensions::ToStringTextShort(1500000, &TextFormat::English, "+{0}"), "+1.5M"},
        {LongExtensions::ToStringTextShort(1500000, nullptr), "1,500,000"},
        {IntExtensions::ToStringKorean(123456789), "1억2345만6789"},
        {IntExtensions::ToStringKorean(100010000), "1억1만"},
        {IntExtensions::ToStringKorean(-20000), "-20000"},
        {LongExtensions::ToStringKorean(HighestLong), "922경3372조368억5477만5807"},
        {LongExtensions::ToStringKoreanShort(9999, false, 1), "9999"},
        {LongExtensions::ToStringKoreanShort(123456789, true, 1), "1.3억"},
        {LongExtensions::ToStringKoreanShort(HighestLong, false, 0), "922경"},
    });
}

TEST(Numbers, HoldAtTheEndsOfTheirRange) {
    EXPECT_EQ(IntExtensions::Digits(0), 1);
    EXPECT_EQ(IntExtensions::Digits(999'999'999), 9);
    // The sign is not counted. The lowest int has no positive counterpart in int, so the digits
    // cannot be counted by negating it first.
    EXPECT_EQ(IntExtensions::Digits(LowestInt), 10);
    EXPECT_EQ(LongExtensions::Digits(LowestLong), 19);

    EXPECT_EQ(LongExtensions::SafeAdd(HighestLong - 1, 5), HighestLong);
    EXPECT_EQ(IntExtensions::SafeAdd(5, -3), 2);
    // Money does not go below zero, and a sum that would overflow downwards ends at zero too.
    EXPECT_EQ(LongExtensions::SafeMoneyAdd(3, -5), 0);
    EXPECT_EQ(LongExtensions::SafeMoneyAdd(LowestLong, -1), 0);

    EXPECT_EQ(FloatExtensions::RemainSecondsToInt(0.1f), 1);
    // Limited before the conversion, since casting a float beyond the range of int is undefined.
    EXPECT_EQ(FloatExtensions::RemainSecondsToInt(1e30f), HighestInt);
    // With the last two arguments equal there is no span to divide by. The float version answers 1
    // and the double version 0, so they are not interchangeable.
    EXPECT_EQ(FloatExtensions::GetProgress(5, 3, 3), 1);
    EXPECT_EQ(DoubleExtensions::GetProgress(5, 3, 3), 0);
    EXPECT_EQ(IntExtensions::GetProgress(5, 4, 0), 0.25f);
    // Two full turns are added: -630 + 720 = 90. The value 180 is kept and does not become -180.
    EXPECT_EQ(FloatExtensions::MakeMinAngle(-630), 90);
    EXPECT_EQ(FloatExtensions::MakeMinAngle(180), 180);
}

TEST(Combinatorics, AreExactUntilTheResultNoLongerFits) {
    EXPECT_EQ(IntExtensions::Factorial(20), 2'432'902'008'176'640'000);
    // 21! no longer fits into 64 bits, so the highest value stands for it.
    EXPECT_EQ(IntExtensions::Factorial(21), HighestLong);
    EXPECT_EQ(IntExtensions::Factorial(-3), 1);
    EXPECT_EQ(IntExtensions::FactorialDivision(7, 4), 210);
    EXPECT_EQ(IntExtensions::FactorialDivision(HighestInt, LowestInt), 0);
    // Negative n is multiplied out downwards: -2 * -3 * -4 = -24. In the next line an odd number
    // of negative factors overflows, so the lowest value is the limit there.
    EXPECT_EQ(IntExtensions::nPr(-2, 3), -24);
    EXPECT_EQ(IntExtensions::nPr(LowestInt, HighestInt), LowestLong);
    EXPECT_EQ(IntExtensions::nCr(3, 5), 0);
    // The result fits although a product of the plain factors would not, so common factors have to
    // go before multiplying. The next row, 67 over 33, is beyond 64 bits itself.
    EXPECT_EQ(IntExtensions::nCr(66, 33), 7'219'428'434'016'265'740);
    EXPECT_EQ(IntExtensions::nCr(67, 33), HighestLong);

    // The chance of exactly 2 of the 4 marked cards in a hand of 5 from 52: 6 * 17296 = 103776
    // favourable hands.
    EXPECT_FLOAT_EQ(IntExtensions::GetProbability(4, 2, 52, 5), 103'776.0f / 2'598'960);
    // The number of ways to draw 250 of 1000 fits no integer type, so the probability must not be
    // computed from limited nCr values.
    EXPECT_FLOAT_EQ(IntExtensions::GetProbability(1, 1, 1000, 250), 0.25f);
    // Five cannot be drawn from three.
    EXPECT_EQ(IntExtensions::GetProbability(2, 1, 3, 5), 0);
}

// Query and fragment are cut off before the last slash is looked for. A bare host, a path ending
// in dots and a relative address have no file name, and an address inside a query does not make
// the whole absolute.
TEST(StringExtensions, TakesTheFileNameOfAnAbsoluteUrl) {
    using StringExtensions::GetFileNameFromUrl;
    ExpectAll({
        {GetFileNameFromUrl("https://example.com/a/icon.png?from=/b#c"), "icon.png"},
        {GetFileNameFromUrl("https://example.com?from=/b"), ""},
        {GetFileNameFromUrl("https://example.com/a/.."), ""},
        {GetFileNameFromUrl("a/icon.png"), ""},
        {GetFileNameFromUrl("/go?to=https://example.com/icon.png"), ""},
    });
}

}  // namespace
}  // namespace Zentri
