/*
 * Moves a skill's shot, hits an enemy at most once per clear interval, and sets off what follows a
 * hit. A shot is made from a template, then given its direction and level values, as Split does
 * for its links. Each physics step drops old entries from the hit list, checks the life and sets
 * the velocity. Contacts come in through OnTrigger, and both the last hit and the end of life go
 * through SelfDestroy.
 */
#include "game/battle/actors/Projectile.h"

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/Contact.h"
#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/common/Util.h"
#include "game/battle/effects/Decorations.h"
#include "game/battle/flow/RootTransformManager.h"

namespace Tessary {
namespace {

// A longer life than this has no end.
constexpr float LongestLife = 998;

}  // namespace

void Projectile::Describe(Engine::Description& d) {
    Shot::Describe(d);
    d.Field("FreezingDuration", FreezingDuration);
    d.Field("IsDestroyAfterHit", IsDestroyAfterHit);
    d.Field("IsDelayedDestroy", IsDelayedDestroy);
    d.Field("Rotater", Rotater);
    d.Field("ClearInterval_HitedEnemy", ClearInterval_HitedEnemy);
    d.Field("IsColliderAutoInOff", IsColliderAutoInOff);
    d.Field("ColliderOnOffInterval", ColliderOnOffInterval);
    d.Field("OnOffColliders", OnOffColliders);
    d.Field("BoomTemplate", BoomTemplate);
    d.Field("BoomTiming", BoomTiming);
    d.Field("BoomDamageRate", BoomDamageRate);
    d.Field("Boom_FreezingDurationRate", Boom_FreezingDurationRate);
    d.Field("IsSplit", IsSplit);
    d.Field("SplitCount", SplitCount);
    d.Field("BounceCount", BounceCount);
    d.Field("SplitRange", SplitRange);
}

void Projectile::Validate() const {
    // Boom uses this component without a check of its own.
    Engine::Require(!BoomTemplate || BoomTemplate->GetComponent<Projectile>(), "expected a Projectile on the boom");
}

// Not in OnStart: a companion is hidden and shown again, which ends its routines.
void Projectile::OnEnable() {
    if (IsColliderAutoInOff && !m_Toggling.IsRunning()) m_Toggling = StartRoutine(CoToggleColliders());
}

Engine::Routine Projectile::CoToggleColliders() {
    for (;;) {
        co_await Engine::Seconds(ColliderOnOffInterval);
        for (Engine::Collider* collider : OnOffColliders) {
            // Each collider flips its own state, so one that starts on and one that starts off
            // take turns. At 0.05 seconds, off and on again takes 0.1.
            if (collider) collider->SetEnabled(!collider->IsEnabled());
        }
    }
}

void Projectile::OnPhysicsStep() {
    if (IsDead()) return;
    const float now = Engine::Time::Now();
    std::erase_if(m_listHitedEnemy, [now](const HitedEnemyInfo& hit) { return hit.RemoveTime <= now; });
    if (LifeTime <= LongestLife && IsLifeOver()) SelfDestroy();
    // Runs even after SelfDestroy: a dead shot's velocity is zero, so this stops its body.
    Fly();
}

void Projectile::OnTrigger(Engine::Collider& other) {
    Enemy* enemy = IsDead() ? nullptr : ActorOf<Enemy>(other);
    if (!enemy || enemy->IsDead() || HasHit(*enemy)) return;
    ShowHit(enemy->Position());
    RememberHit(*enemy);
    if (BoomTiming == Boom_Timing::Hit) Boom(*enemy);
    enemy->OnAttacked(*this);
    Split(*enemy);
    // The count is tested before it drops: from 2 the tests see 2, 1 and 0, so the third enemy
    // ends the shot.
    if (IsDestroyAfterHit && m_iPenetrationCount <= 0) SelfDestroy();
    --m_iPenetrationCount;
}

bool Projectile::HasHit(const Enemy& enemy) const {
    return std::ranges::find(m_listHitedEnemy, enemy.Owner().InstanceID(), &HitedEnemyInfo::EnemyInstanceID) !=
           m_listHitedEnemy.end();
}

void Projectile::RememberHit(const Enemy& enemy) {
    // The default of 999 seconds outlasts LongestLife, so a shot whose life ends hits an enemy
    // only once.
    m_listHitedEnemy.push_back({enemy.Owner().InstanceID(), Engine::Time::Now() + ClearInterval_HitedEnemy});
}

void Projectile::Boom(const Enemy& spared) {
    if (!BoomTemplate || m_fBoomScaleRate <= 0) return;
    Engine::SceneObject& object =
        Engine::Instantiate(*BoomTemplate, RootTransformManager::instance()->Root_Projectile, Owner().Position());
    object.SetLocalScale(Engine::Vector3(m_fBoomScaleRate));

    Projectile& boom = *object.GetComponent<Projectile>();
    // Damage already carries the level's rate, and the fraction is dropped: 0.5 of 15 gives 7. The
    // boom gets no level info, so its own boom scale stays 0 and it sets off no other.
    boom.Damage = Engine::Truncate(BoomDamageRate * static_cast<float>(Damage));
    boom.SetFreezingRate(Boom_FreezingDurationRate);
    // The enemy that was hit takes the shot's damage but not the boom's as well.
    boom.RememberHit(spared);
}

void Projectile::Split(Enemy& hitEnemy) {
    if (!IsSplit || BounceCount <= 0) return;
    const Engine::Vector3 position = Owner().Position();
    std::vector<Enemy*> taken{&hitEnemy};
    for (int i = 0; i < SplitCount; ++i) {
        Engine::SceneObject* object = ProjectileManager::instance()->CreateChainLightning();
        Projectile* link = object ? object->GetComponent<Projectile>() : nullptr;
        if (!link) continue;
        object->SetPosition(position);

        // The range goes in squared, 2 as 4, and the enemies already taken are passed over so that
        // the links spread out.
        const auto target = EnemyManager::instance()->GetClosestEnemy(position, SplitRange * SplitRange, taken);
        if (target) taken.push_back(target.enemy);
        link->SetDir(target ? target.direction : Util::RandomVector(), true);
        link->SetLevelInfo(0, 0, m_fDamageRate);
        // The link starts where the hit was and could strike the same enemy at once. It remembers
        // no earlier one, so a chain may come back.
        link->RememberHit(hitEnemy);
        // One less per generation ends the chain: with a SplitCount of 2 throughout and one hit
        // per link, a BounceCount of 2 gives at most 2 + 4 = 6 links.
        link->BounceCount = BounceCount - 1;
    }
}

void Projectile::SetLevelInfo(int penetrationCount, float boomScaleRate, float damageRate) {
    m_iPenetrationCount = penetrationCount;
    m_fBoomScaleRate = boomScaleRate;
    SetDamageRate(damageRate);
}

void Projectile::SetParent(Engine::SceneObject* parent) {
    Owner().SetParent(parent);
}

void Projectile::SelfDestroy() {
    // End moves the trails away first, so that they outlive the object. Its false on a second call
    // keeps the object from being queued twice.
    if (!End()) return;
    if (IsDelayedDestroy) {
        Owner().SetActive(false);
        ProjectileManager::instance()->AddReservedDestroyProjectile(Owner());
    } else {
        Engine::Destroy(&Owner());
    }
}

void ProjectileTweener::Describe(Engine::Description& d) {
    d.Field("StartTime_Scale", StartTime_Scale);
    d.Field("StartTime_Alpha", StartTime_Alpha);
    d.Field("TargetScale", TargetScale);
    d.Field("Duration_Scale", Duration_Scale);
    d.Field("TargetAlpha", TargetAlpha);
    d.Field("Duration_TargetAlpha", Duration_TargetAlpha);
    d.Field("SpriteRenderer", SpriteRenderer);
}

void ProjectileTweener::OnStart() {
    Engine::Tween::Scale(Owner(), Engine::Vector3(TargetScale), Duration_Scale, {.delay = StartTime_Scale});
    if (SpriteRenderer)
        Engine::Tween::Fade(*SpriteRenderer, TargetAlpha, Duration_TargetAlpha, {.delay = StartTime_Alpha});
}

void TriggerSender_Projcetile::Describe(Engine::Description& d) {
    // Required, because OnTrigger uses the target without a check.
    d.Required("Target", Target);
}

}  // namespace Tessary
