/*
 * Turns numbers and durations into display text, and does the progress, angle, saturating and
 * counting sums that go with them. RemainSecondsToText splits seconds into days, hours and
 * minutes, and ToText then writes the parts from the largest down as the TimeFormat asks.
 * Permutations, combinations and factorials pass through Count, which deals with negative input
 * and runs a loop that stops at the largest int64. GetProbability reads that stop value as the
 * sign to change over to logarithms.
 */
#include "framework/core/text/NumberExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "framework/core/data/Constants.h"

namespace Zentri {
namespace {

using namespace Constants::Time;

constexpr std::int64_t KoreanGroupSize = 10'000;
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// Takes the whole units out of `seconds`.
int SplitOff(float& seconds, int unitLength) {
    const auto length = static_cast<float>(unitLength);
    // Negated so that NaN also splits off nothing. With a length of 60, 60 stays whole, while 61
    // gives 1 and leaves 1.
    if (!(seconds > length)) return 0;
    const int count = Engine::Truncate(seconds / length);
    seconds -= static_cast<float>(count) * length;
    return count;
}

template <class Real>
float Progress(Real current, Real min, Real max, float whenEmpty) {
    const Real range = std::abs(max - min);
    return range > 0 ? Engine::Clamp01(static_cast<float>((current - min) / range)) : whenEmpty;
}

// Both factors are positive.
std::int64_t MultiplyOrLargest(std::int64_t a, std::int64_t b) {
    // Dividing the limit tests for overflow without causing it.
    return a > Largest / b ? Largest : a * b;
}

std::int64_t Permutations(std::int64_t n, std::int64_t r) {
    if (r > n) return 0;
    std::int64_t product = 1;
    for (std::int64_t i = 0; i < r && product < Largest; ++i) product = MultiplyOrLargest(product, n - i);
    return product;
}

// Each step is a binomial itself, and divides before it multiplies, so nothing overflows unless the result does.
std::int64_t Combinations(std::int64_t n, std::int64_t r) {
    if (r > n) return 0;
    std::int64_t result = 1;
    // Choosing r and leaving out r give the same count, so the shorter loop is run.
    for (std::int64_t i = 1; i <= std::min(r, n - r) && result < Largest; ++i) {
        const std::int64_t common = std::gcd(result, i);
        // What is left of i after the gcd must divide n - i + 1. For n = 6 and i = 2 the result is
        // 6 and common is 2, so 3 * (5 / 1) gives 15.
        result = MultiplyOrLargest(result / common, (n - i + 1) / (i / common));
    }
    return result;
}

// For a negative n the factors n, n - 1 and so on are those of r - n - 1, each with a minus sign.
std::int64_t Count(std::int64_t (*count)(std::int64_t, std::int64_t), std::int64_t n, std::int64_t r) {
    if (r <= 0) return 1;
    if (n >= 0) return count(n, r);
    // nPr(-2, 3) is -2 * -3 * -4: count(4, 3) gives 24, and the odd r makes it -24.
    const std::int64_t size = count(r - n - 1, r);
    if (r % 2 == 0) return size;
    return size == Largest ? std::numeric_limits<std::int64_t>::min() : -size;
}

double LogCombinations(double n, double r) {
    return std::lgamma(n + 1) - std::lgamma(r + 1) - std::lgamma(n - r + 1);
}

}  // namespace

std::string FloatExtensions::ToText(int iDays, int iHours, int iMinutes, float fSeconds, const TimeFormat& format) {
    using Unit = TimeFormat::Unit;
    std::string text;
    double carry = 0;
    // Writes a unit, or folds it into the next smaller one.
    const auto write = [&](Unit unit, int count, const std::string& pattern, int smallerUnits) {
        const double total = carry + std::max(count, 0);
        const bool folds = unit > format.unitMax();
        // With hours as the largest unit, 1 day and 2 hours carry 1 * 24 and then write 26 hours.
        // A unit that is written carries nothing on.
        carry = folds ? total * smallerUnits : 0;
        if (!folds && (total > 0 || unit <= format.unitMin())) text += FormatValue(total, pattern);
    };
    write(Unit::DAY, iDays, format.days(), HOURS_PER_DAY);
    write(Unit::HOUR, iHours, format.hours(), MINUTES_PER_HOUR);
    write(Unit::MINUTE, iMinutes, format.minutes(), SECONDS_PER_MINUTE);

    const float seconds = static_cast<float>(carry) + (fSeconds > 0 ? fSeconds : 0);
    if (Unit::SECOND <= (seconds > 0 ? format.unitMax() : format.unitMin())) {
        text += FormatValue(format.ceilSeconds() ? std::ceil(seconds) : seconds, format.seconds());
    }
    return text;
}

std::string FloatExtensions::RemainSecondsToText(float value, const TimeFormat& format) {
    // Largest unit first, as each call takes its share out of `value`: 3661 gives 1 hour and 1
    // minute, and leaves 1 second.
    const int days = SplitOff(value, SECONDS_PER_DAY);
    const int hours = SplitOff(value, SECONDS_PER_HOUR);
    const int minutes = SplitOff(value, SECONDS_PER_MINUTE);
    return ToText(days, hours, minutes, value, format);
}

int FloatExtensions::RemainSecondsToInt(float value) {
    return std::max(0, Engine::Truncate(std::ceil(value)));
}

float FloatExtensions::GetProgress(float fCurrent, float fMin, float fMax) {
    return Progress(fCurrent, fMin, fMax, 1);
}

float FloatExtensions::MakeMinAngle(float value) {
    // The size is reduced first and the sign put back last: 270 becomes -90, and -270 becomes 90.
    float angle = std::fmod(std::abs(value), Constants::Angle::ROUND);
    if (angle > Constants::Angle::HALF_ROUND) angle -= Constants::Angle::ROUND;
    return value < 0 ? -angle : angle;
}

int DoubleExtensions::RemainSecondsToInt(double value) {
    return FloatExtensions::RemainSecondsToInt(static_cast<float>(value));
}

float DoubleExtensions::GetProgress(double current, double min, double max) {
    return Progress(current, min, max, 0);
}

template <class Integer>
std::string IntegerExtensions<Integer>::FromSecondsToText(Integer value, const TimeFormat& format) {
    return FloatExtensions::RemainSecondsToText(static_cast<float>(value), format);
}

template <class Integer>
std::string IntegerExtensions<Integer>::ToStringKorean(Integer value) {
    if (value < KoreanGroupSize) return std::to_string(value);
    std::string text;
    // The lowest group comes first, so each goes in front of the text so far. A group of zeros is
    // left out: 100'000'005 gives "1억5".
    for (const std::string_view unit : LongExtensions::TEXT_UNITS) {
        if (value % KoreanGroupSize > 0) text.insert(0, Format("{0}{1}", value % KoreanGroupSize, unit));
        value /= KoreanGroupSize;
    }
    return text;
}

template <class Integer>
int IntegerExtensions<Integer>::Digits(Integer n) {
    // Zero still has one digit. Division rounds towards zero, so even the lowest negative value
    // works without being negated.
    int digits = 1;
    while ((n /= 10) != 0) ++digits;
    return digits;
}

template <class Integer>
Integer IntegerExtensions<Integer>::SafeAdd(Integer a, Integer b) {
    constexpr Integer Max = std::numeric_limits<Integer>::max();
    if (b > 0 && a > Max - b) return Max;
    return static_cast<Integer>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// The header declares these two extern, so the bodies above are compiled only here. Another
// integer type would fail to link.
template struct IntegerExtensions<int>;
template struct IntegerExtensions<std::int64_t>;

std::string IntExtensions::RemainSecondsToString(int value, const TimeFormat& format) {
    return FromSecondsToText(value, format);
}

float IntExtensions::GetProgress(int current, int min, int max) {
    return FloatExtensions::GetProgress(static_cast<float>(current), static_cast<float>(min), static_cast<float>(max));
}

std::int64_t IntExtensions::nPr(int n, int r) {
    return Count(Permutations, n, r);
}

std::int64_t IntExtensions::nCr(int n, int r) {
    return Count(Combinations, n, r);
}

std::int64_t IntExtensions::Factorial(int i) {
    return nPr(i, i);
}

std::int64_t IntExtensions::FactorialDivision(int topFactorial, int divisorFactorial) {
    // 10! / 8! is the product 10 * 9, so neither factorial is worked out. The subtraction is in 64
    // bits because it can exceed an int.
    return Count(Permutations, topFactorial, std::int64_t{topFactorial} - divisorFactorial);
}

float IntExtensions::GetProbability(int argWantCount, int argNeedCount, int argDeckCount, int argPickCount) {
    if (argNeedCount <= 0) return 1;
    if (argPickCount < argNeedCount || argWantCount < argNeedCount || argDeckCount < argWantCount) return 0;
    const int others = argDeckCount - argWantCount;
    const int othersPicked = argPickCount - argNeedCount;
    // Too few other cards to fill the hand. Past this test the pick is no larger than the deck, so
    // `hands` is at least 1.
    if (others < othersPicked) return 0;

    // The hands that succeed are among all hands, so their number fits when that one does.
    if (const std::int64_t hands = nCr(argDeckCount, argPickCount); hands < Largest) {
        // With 4 wanted in a deck of 10 and 1 needed among 3 picked, 4 * 15 = 60 of 120 hands
        // succeed, which is 0.5.
        const std::int64_t successes = nCr(argWantCount, argNeedCount) * nCr(others, othersPicked);
        return static_cast<float>(successes) / static_cast<float>(hands);
    }
    const double logSuccesses = LogCombinations(argWantCount, argNeedCount) + LogCombinations(others, othersPicked);
    return static_cast<float>(std::exp(logSuccesses - LogCombinations(argDeckCount, argPickCount)));
}

std::string LongExtensions::ToStringKoreanShort(std::int64_t value, bool bCeil, int iPrecision) {
    if (value < KoreanGroupSize) return std::to_string(value);
    std::size_t group = 0;
    std::int64_t size = 1;
    // Comparing by division keeps `size` from overflowing: it reaches 10^16 at most. 123'456'789
    // ends with group 2 and size 10^8.
    for (; value / size >= KoreanGroupSize; size *= KoreanGroupSize) ++group;

    const float scale = std::pow(10.0f, static_cast<float>(iPrecision));
    const float scaled = scale * static_cast<float>(value) / static_cast<float>(size);
    return Format("{0}{1}", (bCeil ? std::ceil(scaled) : std::floor(scaled)) / scale, TEXT_UNITS[group]);
}

std::int64_t LongExtensions::SafeMoneyAdd(std::int64_t a, std::int64_t b) {
    if (b >= 0) return SafeAdd(a, b);
    // Once `a` is known not to be negative, adding a negative `b` cannot overflow.
    return a < 0 ? 0 : std::max<std::int64_t>(a + b, 0);
}

std::string TimeSpanExtensions::ToText(TimeSpan time, const TimeFormat& format) {
    const auto seconds = static_cast<float>(time.Seconds());
    return FloatExtensions::ToText(time.Days(), time.Hours(), time.Minutes(), seconds, format);
}

}  // namespace Zentri
