#pragma once

#include "framework/core/pools/PooledComponent.h"

namespace Engine {
class ParticleSystem;
}

namespace Zentri {

// A pooled effect that goes back by itself when its particles have died out.
class PooledParticle : public PooledComponent<PooledParticle> {
public:
    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { CheckAlive(); }

    void CheckAlive();
    void RestoreDefault(const PooledParticle* argTemplate) override;

private:
    Engine::Handle<Engine::ParticleSystem> m_particleSystem;
};

}  // namespace Zentri
