/*
 * Writes a number with the largest unit that fits it, or in full when none does, and trims
 * needless decimals.
 */
#include "framework/core/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/text/Format.h"

namespace Zentri {

std::string TextFormat::ToString(double argValue) const {
    const auto fits = [argValue](const Unit& unit) { return unit.size <= argValue; };
    // Searched from the back, since the units ascend and the largest fit is wanted.
    const auto unit = std::find_if(m_arrUnits.rbegin(), m_arrUnits.rend(), fits);
    if (unit == m_arrUnits.rend() || unit->size == 1) return ToStringWithComma(argValue, m_iPrecision);

    const double scale = std::pow(10.0f, static_cast<float>(m_iPrecision));
    // Rounding happens at the last kept decimal: 1234 in K with precision 2 is 123.4, then 123,
    // then 1.23.
    const double scaled = scale * argValue / unit->size;
    return ToStringWithComma((m_bCeil ? std::ceil(scaled) : std::floor(scaled)) / scale, m_iPrecision) + unit->text;
}

std::string TextFormat::ToStringWithComma(double argValue, int argPrecision) {
    constexpr int MaxDecimals = std::numeric_limits<double>::digits10;
    std::string text = FormatValue(argValue, Format("n{0}", std::clamp(argPrecision, 0, MaxDecimals)));
    // Only zeros after the point say nothing.
    if (text.find('.') == std::string::npos) return text;
    // Needs the point found above, or 1,200 would lose its zeros. "2.00" becomes "2." and then
    // "2".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace Zentri
