#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
}

namespace Tessary {

// What the player's projectiles and the enemies' have in common: flight, damage, a hit effect and trails.
class Shot : public Engine::Component {
public:
    float Speed = 5;
    float LifeTime = 3;
    int Damage = 10;
    // Without a body the shot stays where it is put.
    Engine::Handle<Engine::Rigidbody> RigidbodyProjectile;
    // Its z axis points from the shot to the victim, and its y axis at the camera.
    Engine::Template HitEffect;
    Engine::Vector3 HitScale{1};
    // Left behind to fade when the shot ends.
    std::vector<Engine::Handle<Engine::SceneObject>> trails;

    void Describe(Engine::Description& d) override;
    void OnCreate() override { m_iOriDamage = Damage; }
    void OnStart() override;

    bool IsDead() const { return m_IsDead; }
    Engine::Vector2 Velocity() const { return m_IsDead ? Engine::Vector2(0) : m_vDir * Speed; }

protected:
    void Aim(Engine::Vector2 direction, bool turn);
    void SetDamageRate(float damageRate);
    bool IsLifeOver() const;
    void Fly();
    void ShowHit(const Engine::Vector3& victim) const;
    // False when the shot had ended already.
    bool End();

    float m_fDamageRate = 1;

private:
    Engine::Vector2 m_vDir{0};
    int m_iOriDamage = 0;
    float m_fLifeEndTime = 0;
    bool m_IsDead = false;
};

}  // namespace Tessary
