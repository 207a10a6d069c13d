/*
 * Holds the steps that both sides' shots are built from, while the derived classes decide when to
 * call them. Aim and SetDamageRate prepare a shot, Fly drives its body in each physics step, and
 * ShowHit and End serve the hit and the finish. End sets the dead flag, which also turns the
 * velocity to zero.
 */
#include "game/battle/actors/Shot.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Trail.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/RootTransformManager.h"

namespace Tessary {

void Shot::Describe(Engine::Description& d) {
    d.Field("Speed", Speed);
    d.Field("LifeTime", LifeTime);
    d.Field("Damage", Damage);
    d.Field("RigidbodyProjectile", RigidbodyProjectile);
    d.Field("HitEffect", HitEffect);
    d.Field("HitScale", HitScale);
    d.Field("trails", trails);
}

void Shot::OnStart() {
    // Fixed here, so a LifeTime changed later has no effect on the end.
    m_fLifeEndTime = Engine::Time::Now() + LifeTime;
}

void Shot::Aim(Engine::Vector2 direction, bool turn) {
    // The length is kept and multiplies Speed: a direction of length 2 at Speed 5 flies at 10.
    m_vDir = direction;
    if (turn) Util::SetDir(Owner(), {direction, 0});
}

void Shot::SetDamageRate(float damageRate) {
    m_fDamageRate = damageRate;
    // Starts from the damage stored in OnCreate, so rates replace each other: 10 at 1.55 gives 15,
    // and a later rate of 2 gives 20.
    Damage = Engine::Truncate(static_cast<float>(m_iOriDamage) * damageRate);
}

bool Shot::IsLifeOver() const {
    return Engine::Time::Now() >= m_fLifeEndTime;
}

void Shot::Fly() {
    if (RigidbodyProjectile) RigidbodyProjectile->SetVelocity(Velocity());
}

void Shot::ShowHit(const Engine::Vector3& victim) const {
    if (!HitEffect) return;
    const Engine::Vector3 own = Owner().Position();
    // At equal positions the difference is zero and gives no direction to look in, so the x axis
    // stands in.
    const Engine::Vector3 forward = victim == own ? Engine::Vector3(1, 0, 0) : victim - own;
    Engine::SceneObject& effect = Engine::Instantiate(*HitEffect, RootTransformManager::instance()->Root_FX,
                                                      (own + victim) / 2.0f, Engine::LookRotation(forward, {0, 0, -1}));
    effect.SetLocalScale(HitScale);
    const auto* particles = effect.GetComponentInChildren<Engine::ParticleSystem>();
    if (particles) Engine::DestroyAfter(&effect, particles->Duration);
}

// The trails move under the effect root, where the lobby step finds them, and each goes when it has faded.
bool Shot::End() {
    if (std::exchange(m_IsDead, true)) return false;
    for (Engine::SceneObject* trail : trails) {
        if (!trail) continue;
        trail->SetParent(RootTransformManager::instance()->Root_FX, Engine::SceneObject::Keep::World);
        const auto* ribbon = trail->GetComponent<Engine::Trail>();
        float seconds = ribbon ? ribbon->Lifetime : 0;
        if (auto* particles = trail->GetComponent<Engine::ParticleSystem>()) {
            particles->Stop();
            // A particle born at the very end of Duration still lives its full lifetime: 1 + 0.5
            // seconds outlasts a ribbon of 0.3, so the trail stays for 1.5.
            seconds = std::max(seconds, particles->Duration + particles->LargestLifetime());
        }
        Engine::DestroyAfter(trail, seconds);
    }
    return true;
}

}  // namespace Tessary
