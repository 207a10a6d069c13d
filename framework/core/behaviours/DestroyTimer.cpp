/*
 * OnEnable sets a deadline on the game clock, and the first OnFrame past it switches the owner off
 * or destroys it.
 */
#include "framework/core/behaviours/DestroyTimer.h"

#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Zentri {

void DestroyTimer::Describe(Engine::Description& d) {
    d.Field("m_fTime", m_fTime);
    d.Field("m_bDisable", m_bDisable);
}

void DestroyTimer::OnEnable() {
    m_fDestroyTime = Engine::Time::Now() + m_fTime;
}

void DestroyTimer::OnFrame() {
    if (m_fDestroyTime >= Engine::Time::Now()) return;
    // Puts the deadline out of reach, so that it acts once until OnEnable sets another.
    m_fDestroyTime = std::numeric_limits<float>::max();
    if (m_bDisable) {
        Owner().SetActive(false);
    } else {
        Engine::Destroy(&Owner());
    }
}

}  // namespace Zentri
