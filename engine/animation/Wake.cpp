#include "engine/animation/Wake.h"

#include <algorithm>

namespace Engine {
namespace {

// Slow motion and fast displays would otherwise pile up marks.
constexpr double ShortestGap = 1.0 / 70;

}  // namespace

void Wake::Record(double time, const Matrix& placement, float memory) {
    const std::size_t count = m_Marks.size();
    if (count >= 2 && m_Marks[count - 1].time - m_Marks[count - 2].time < ShortestGap) m_Marks.pop_back();
    m_Marks.push_back({time, placement});

    // The last mark before the span stays, to tell where the span began.
    const auto firstWithin = std::ranges::upper_bound(m_Marks, time - memory, {}, &Mark::time);
    if (firstWithin != m_Marks.begin()) m_Marks.erase(m_Marks.begin(), firstWithin - 1);
}

Matrix Wake::At(double time) const {
    const auto next = std::ranges::upper_bound(m_Marks, time, {}, &Mark::time);
    if (next == m_Marks.begin()) return next->placement;
    const Mark& last = next[-1];
    if (next == m_Marks.end()) return last.placement;
    return Lerp(last.placement, next->placement, static_cast<float>((time - last.time) / (next->time - last.time)));
}

}  // namespace Engine
