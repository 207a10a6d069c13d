#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "engine/scene/Description.h"

namespace Zentri {

template <class T>
concept ILevelData = requires(const T& row) {
    { row.level() } -> std::convertible_to<int>;
};

// Rows in ascending order of level. Each holds for the levels below its own, and the last for all the rest.
template <ILevelData T>
class LevelData {
public:
    void Describe(Engine::Description& d) { d.Field("m_data", m_data); }

    // Null when there are no rows.
    const T* GetData(int level) const {
        if (m_data.empty()) return nullptr;
        return &*std::find_if(m_data.begin(), m_data.end() - 1, [level](const T& row) { return row.level() > level; });
    }

    std::vector<T> m_data;
};

}  // namespace Zentri
