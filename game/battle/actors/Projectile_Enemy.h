#pragma once

#include "game/battle/actors/Shot.h"

namespace Tessary {

// An enemy's shot. It ends on a living player even when the hit is ignored.
class Projectile_Enemy : public Shot {
public:
    void OnPhysicsStep() override;
    void OnTrigger(Engine::Collider& other) override;

    void SetDir(const Engine::Vector3& direction, bool turn) {
        Aim(Engine::Normalized(Engine::Vector2(direction)), turn);
    }
    void SetLevelInfo(float damageRate) { SetDamageRate(damageRate); }

private:
    void SelfDestroy();
};

}  // namespace Tessary
