/*
 * Declares a foe driven by physics steps, with coroutines for the parts of its life that take
 * time: appearing, a ranged attack, dying and dissolving. The settings are public fields that
 * scene data can fill, while health, timers and state flags are private and are read through small
 * accessors. A second component sits on an attack collider and points back to its enemy through a
 * handle. EnemyManager holds plain pointers to enemies and ends them through Death or Remove.
 */
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
// Pointers and references to these classes are enough here, so files that include this header need
// not read their full definitions.
class Animator;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Tessary {

class Projectile;

class Enemy : public Engine::Component {
public:
    enum class AI_Type { ChasePlayer, Charge, Rage, RangeAttack };
    enum class Death_Type { Normal, Boom };

    static constexpr float LIFETIME = 20;
    static constexpr float RageHPRate = 0.8f;
    static constexpr float ChargeDir_ErrorRange = 0.3f;

    // What it does.
    AI_Type AIType = AI_Type::ChasePlayer;
    Death_Type DeathType = Death_Type::Normal;
    int HP_Max = 10;
    int BodyAttackPower = 100;
    int ObtainMP = 10;
    float SpeedMax = 3;
    float SpeedMax_Rage = 3;
    float RangeAttackDistance = 9999;
    float RangeAttackCool = 2;
    float RangeAttackFireDelay = 0.2f;
    float AppearanceDuration = 1.5f;
    Engine::Handle<Engine::Collider> AttackCollider;

    // How it looks.
    float ShowDamagedDuration = 0.1f;
    float DeadDuration = 1;
    float DissolveDuration = 1;
    float DeathColorDuration = 1;
    Engine::Color DeathColor;
    std::vector<std::string> DeadTriggers;
    Engine::Handle<Engine::SceneObject> BodyTransform;
    Engine::Handle<Engine::SceneObject> ShadowObj;
    Engine::Handle<Engine::SceneObject> Mark_Rage;
    Engine::Handle<Engine::SceneObject> DissolveParticleEffectObj;
    Engine::Handle<Engine::SceneObject> TailEffectObj;
    std::vector<Engine::Handle<Engine::SceneObject>> OnDeadHideObj;
    std::vector<Engine::Handle<Engine::SceneObject>> RandomModels;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void OnAttacked(const Projectile& projectile);
    void OnAttacked(int damage, bool playHitEffect);
    void OnBodyContact(Engine::Collider& contact);
    void Death(bool obtainReward);
    // Goes straight to destruction and skips Death, so no reward choice or death routine comes
    // into play on this path.
    void Remove() { Engine::Destroy(&Owner()); }

    Engine::SceneObject& EnemyTransform() const { return Owner(); }
    Engine::Vector3 Position() const { return Owner().Position(); }
    // Call this only once m_Collider is set. It starts as null and is dereferenced without a
    // check.
    Engine::Collider& Collider() const { return *m_Collider; }
    const std::vector<Engine::Renderer*>& Renderers() const { return m_Renderers; }
    int HP() const { return m_HP; }
    // A dying enemy stays in EnemyManager's list until it is destroyed, so the target searches
    // there ask this before they pick one.
    bool IsDead() const { return m_IsDead; }
    bool IsFreezing() const { return m_IsFreezing; }

private:
    // A time the clock does not reach, so an end time that still holds it can count as not set.
    static constexpr float Never = std::numeric_limits<float>::max();

    void GrowWithDifficulty();
    Engine::Vector3 ToPlayer() const;
    bool IsInRange(const Engine::Vector3& toPlayer) const;
    void Move(const Engine::Vector3& toPlayer);
    void Freeze(float duration);
    void UpdateFreeze();
    void SetColor(const Engine::Color& color);
    void Animate(const std::string& trigger);

    Engine::Routine CoAppear();
    // The direction is taken by value because the coroutine outlives the call that made it. A
    // reference could dangle after the first wait.
    Engine::Routine CoRangeAttack(Engine::Vector3 direction);
    Engine::Routine CoDeath_Boom();
    Engine::Routine CoDeath_Normal();
    Engine::Routine CoDissolve();

    Engine::Collider* m_Collider = nullptr;
    Engine::Rigidbody* m_Rigidbody2D = nullptr;
    std::vector<Engine::Renderer*> m_Renderers;
    std::vector<Engine::Animator*> m_Anims;

    Engine::Vector3 m_vDir{0};
    int m_HP = 0;
    int m_iRageHP = 0;
    float m_fLifeEndTime = Never;
    float m_fShowDamagedEndTime = Never;
    // Starts at 0 and not at Never, so a new enemy's freeze already lies in the past.
    float m_fFreezingEndTime = 0;
    float m_fDissolveLevel = 0;
    bool m_isEndAppearance = false;
    bool m_isAttacking = false;
    bool m_IsRage = false;
    bool m_IsFreezing = false;
    bool m_IsDead = false;
};

// An enemy's attack collider. It rests after each contact, so that a lasting touch hurts in pulses.
class TriggerSender_Enemy : public Engine::Component {
public:
    enum class KIND { Attack };

    Engine::Handle<Enemy> TargetEnemy;
    KIND TriggerKind = KIND::Attack;
    float Cool = 0.2f;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnTrigger(Engine::Collider& other) override;

private:
    Engine::Routine CoCool();
};

}  // namespace Tessary
