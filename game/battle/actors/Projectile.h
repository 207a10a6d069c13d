#pragma once

#include <vector>

#include "game/battle/actors/Shot.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tessary {

class Enemy;
class Rotater;

// Anything that a skill puts on the field to hurt enemies, whether it flies or stays.
class Projectile : public Shot {
public:
    enum class Boom_Timing { Hit, Call };

    struct HitedEnemyInfo {
        int EnemyInstanceID = 0;
        float RemoveTime = 0;
    };

    float FreezingDuration = 0;
    bool IsDestroyAfterHit = true;
    bool IsDelayedDestroy = false;
    Engine::Handle<Tessary::Rotater> Rotater;

    // An enemy is hit again once it has left the hit list and a collider has been switched off and on.
    float ClearInterval_HitedEnemy = 999;
    bool IsColliderAutoInOff = false;
    float ColliderOnOffInterval = 0.05f;
    std::vector<Engine::Handle<Engine::Collider>> OnOffColliders;

    // A second projectile that a hit sets off.
    Engine::Template BoomTemplate;
    Boom_Timing BoomTiming = Boom_Timing::Hit;
    float BoomDamageRate = 0.5f;
    float Boom_FreezingDurationRate = 1;

    // Links of chain lightning that a hit sends on.
    bool IsSplit = false;
    int SplitCount = 0;
    int BounceCount = 1;
    float SplitRange = 2;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTrigger(Engine::Collider& other) override;

    void SetDir(const Engine::Vector3& direction, bool turn) { Aim(direction, turn); }
    // It hits `penetrationCount` + 1 enemies; a boom scale of 0 means no boom.
    void SetLevelInfo(int penetrationCount, float boomScaleRate, float damageRate);
    void SetFreezingRate(float rate) { FreezingDuration *= rate; }
    void SetBoomFreezingRate(float rate) { Boom_FreezingDurationRate = rate; }
    void SetParent(Engine::SceneObject* parent);
    void SelfDestroy();

private:
    Engine::Routine CoToggleColliders();
    bool HasHit(const Enemy& enemy) const;
    void RememberHit(const Enemy& enemy);
    void Boom(const Enemy& spared);
    void Split(Enemy& hitEnemy);

    std::vector<HitedEnemyInfo> m_listHitedEnemy;
    Engine::RoutineHandle m_Toggling;
    int m_iPenetrationCount = 0;
    float m_fBoomScaleRate = 0;
};

// Shrinks a projectile and fades its sprite, each after a delay.
class ProjectileTweener : public Engine::Component {
public:
    float StartTime_Scale = 0.2f;
    float StartTime_Alpha = 0.2f;
    float TargetScale = 0.2f;
    float Duration_Scale = 0.5f;
    float TargetAlpha = 0;
    float Duration_TargetAlpha = 0.5f;
    Engine::Handle<Engine::SpriteRenderer> SpriteRenderer;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
};

// Passes the contacts of a child collider to its projectile.
class TriggerSender_Projcetile : public Engine::Component {
public:
    Engine::Handle<Projectile> Target;

    void Describe(Engine::Description& d) override;
    void OnTrigger(Engine::Collider& other) override { Target->OnTrigger(other); }
};

}  // namespace Tessary
