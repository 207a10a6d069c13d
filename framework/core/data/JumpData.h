#pragma once

#include "engine/scene/Description.h"

namespace Zentri {

class JumpData {
public:
    constexpr JumpData() = default;
    constexpr JumpData(float fPower, float fDuration) : m_fPower(fPower), m_fDuration(fDuration) {}

    void Describe(Engine::Description& d) {
        d.Field("m_fPower", m_fPower);
        d.Field("m_fDuration", m_fDuration);
    }

    // The upward speed at the start, in units a second.
    constexpr float power() const { return m_fPower; }
    constexpr float duration() const { return m_fDuration; }

private:
    float m_fPower = 0;
    float m_fDuration = 0;
};

}  // namespace Zentri
