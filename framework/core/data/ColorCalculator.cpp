/*
 * Turns a progress value into a color by blending between neighbouring entries of a list.
 */
#include "framework/core/data/ColorCalculator.h"

#include "framework/core/text/NumberExtensions.h"

namespace Zentri {

Engine::Color ColorCalculator::GetColor(float fProgress) {
    if (!m_lstColors) return Engine::Color::White;
    const int index = GetIndex01(fProgress);

    const ColorValue* from = nullptr;
    // Missing entries are passed over on the way back.
    for (int before = index - 1; before >= 0 && !from; --before) from = GetValueInfo(before);
    // An entry with none before it, and the last one, are returned unblended.
    if (!from || index == std::ssize(*m_lstColors) - 1) return GetValue(index);

    const ColorValue& to = *GetValueInfo(index);
    // Progress is scaled by the total to be comparable with the accumulated proportions.
    const float point = fProgress * totalProportion();
    const float blend = FloatExtensions::GetProgress(point, from->accumProportion(), to.accumProportion());
    return Engine::Lerp(from->value(), to.value(), blend);
}

}  // namespace Zentri
