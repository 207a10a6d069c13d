#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

// Where an object has lately been, for the effects that it leaves behind.
class Wake {
public:
    struct Mark {
        double time;
        Matrix placement;
    };

    // Also forgets what is more than `memory` seconds old.
    void Record(double time, const Matrix& placement, float memory);
    void Clear() { m_Marks.clear(); }

    // Oldest first.
    const std::vector<Mark>& Marks() const { return m_Marks; }
    // There must be a mark.
    Matrix At(double time) const;

private:
    std::vector<Mark> m_Marks;
};

}  // namespace Engine
