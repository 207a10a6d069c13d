/*
 * Plays an effect whenever its object is enabled, and polls it every frame so that it returns to
 * its pool once its particles are dead.
 */
#include "framework/core/pools/PooledParticle.h"

#include "engine/animation/ParticleSystem.h"

namespace Zentri {

void PooledParticle::Describe(Engine::Description& d) {
    d.Field("m_particleSystem", m_particleSystem);
}

void PooledParticle::OnCreate() {
    if (!m_particleSystem) m_particleSystem = Owner().GetComponentInChildren<Engine::ParticleSystem>();
}

void PooledParticle::OnEnable() {
    if (m_particleSystem) m_particleSystem->Play();
}

void PooledParticle::CheckAlive() {
    // An instance that no pool has set up stays where it is, even after its effect ends.
    if (m_particleSystem && isInPool() && !m_particleSystem->IsAlive()) BackToPool();
}

void PooledParticle::RestoreDefault(const PooledParticle* argTemplate) {
    PooledComponent::RestoreDefault(argTemplate);
    if (!m_particleSystem) return;
    m_particleSystem->Stop();
    m_particleSystem->Clear();
}

}  // namespace Zentri
