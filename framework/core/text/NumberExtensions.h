#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/text/Format.h"
#include "framework/core/text/TextFormat.h"
#include "framework/core/text/TimeFormat.h"
#include "framework/core/time/TimeSpan.h"

namespace Zentri {

// The texts that every type of number has.
template <class Number>
struct NumberExtensions {
    // "1,234,567"
    static std::string ToStringWithComma(Number value) { return Format("{0:n0}", value); }

    // Without a format the number is written in full. The text becomes the {0} of `argFixFormat`.
    static std::string ToStringTextShort(Number value, const TextFormat* argTextFormat,
                                         std::string_view argFixFormat = "{0}") {
        const auto real = static_cast<double>(value);
        return Format(argFixFormat, argTextFormat ? argTextFormat->ToString(real) : ToStringWithComma(value));
    }
};

struct FloatExtensions : NumberExtensions<float> {
    // A negative count is written as zero.
    static std::string ToText(int iDays, int iHours, int iMinutes, float fSeconds,
                              const TimeFormat& format = TimeFormat::Default);
    // A unit is split off only when there is more than one of it, so a count-down from a minute starts at "60".
    static std::string RemainSecondsToText(float value, const TimeFormat& format = TimeFormat::Default);
    // Rounded up, and never negative.
    static int RemainSecondsToInt(float value);

    // From 0 to 1. An empty range gives 1.
    static float GetProgress(float fCurrent, float fMin, float fMax);
    // The same angle, from -180 to 180 degrees.
    static float MakeMinAngle(float value);
};

struct DoubleExtensions : NumberExtensions<double> {
    static int RemainSecondsToInt(double value);
    // From 0 to 1. Unlike the float form, an empty range gives 0.
    static float GetProgress(double current, double min, double max);
};

// What int and int64 share.
template <class Integer>
struct IntegerExtensions : NumberExtensions<Integer> {
    static std::string FromSecondsToText(Integer value, const TimeFormat& format = TimeFormat::Default);
    // "1억2345만6789"
    static std::string ToStringKorean(Integer value);
    // In decimal, without the sign.
    static int Digits(Integer n);
    // Stops at the largest value. Below the lowest it wraps round.
    static Integer SafeAdd(Integer a, Integer b);
};

extern template struct IntegerExtensions<int>;
extern template struct IntegerExtensions<std::int64_t>;

struct IntExtensions : IntegerExtensions<int> {
    static std::string RemainSecondsToString(int value, const TimeFormat& format = TimeFormat::Default);
    static float GetProgress(int current, int min, int max);
    static constexpr bool IsEven(int iValue) { return (iValue & 1) == 0; }

    // These four are exact while the result fits, and otherwise give the nearest end of the range.
    static std::int64_t nPr(int n, int r);
    static std::int64_t nCr(int n, int r);
    static std::int64_t Factorial(int i);
    static std::int64_t FactorialDivision(int topFactorial, int divisorFactorial);

    // The chance that exactly `need` of the deck's wanted cards are among those picked. Needing none gives 1.
    static float GetProbability(int argWantCount, int argNeedCount, int argDeckCount, int argPickCount);
};

struct LongExtensions : IntegerExtensions<std::int64_t> {
    // The names of the groups of four digits, the lowest first.
    static constexpr std::array<std::string_view, 6> TEXT_UNITS{"", "만", "억", "조", "경", "해"};

    // "1.2억"
    static std::string ToStringKoreanShort(std::int64_t value, bool bCeil, int iPrecision);
    // As SafeAdd, but taking away stops at 0.
    static std::int64_t SafeMoneyAdd(std::int64_t a, std::int64_t b);
};

struct TimeSpanExtensions {
    // Fractions of a second are dropped.
    static std::string ToText(TimeSpan time, const TimeFormat& format = TimeFormat::Default);
    static std::string ToKoreanText(TimeSpan time) { return ToText(time, TimeFormat::KoreanFullText); }
    static constexpr std::int64_t TotalSecondsLong(TimeSpan time) { return time.Ticks() / TimeSpan::TicksPerSecond; }
};

}  // namespace Zentri
