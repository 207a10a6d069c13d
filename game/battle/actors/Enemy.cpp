/*
 * Runs an enemy from its spawn to its removal, and passes the touches of its trigger senders on to
 * the player. OnStart scales its strength and lists it with the manager, then each physics step
 * handles tint, freeze, movement, shots and lifetime in that order. Hits, an expired lifetime and
 * a cleared stage all end in Death, which acts once and hands over to a timed routine that removes
 * the object. Appearance, shots and dying are routines, and flags such as m_isAttacking and
 * m_IsDead keep them and the physics step from getting in each other's way.
 */
#include "game/battle/actors/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "game/battle/actors/Contact.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/actors/Projectile_Enemy.h"
#include "game/battle/common/Util.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/sound/SoundManager.h"

namespace Tessary {
namespace {

using Zentri::SceneObjectExtensions::SafeSetActive;
using Zentri::SceneObjectExtensions::SetActiveAll;
using BodyType = Engine::Rigidbody::BodyType;

constexpr float KillSoundGap = 0.3f;

// Each step adds the same whole amount, so a value too small to gain 1 never grows.
int Grown(int value, float rate, int steps) {
    // A value of 10 at rate 0.25 gains 2 a step, since 2.5 is cut, and so reaches 16 after 3
    // steps. A value of 3 would gain 0.75, which is cut to 0. The product is taken in double so
    // that many steps cannot overflow an int.
    return Engine::Truncate(value + static_cast<double>(steps) * Engine::Truncate(rate * static_cast<float>(value)));
}

}  // namespace

void Enemy::Describe(Engine::Description& d) {
    d.Field("AIType", AIType);
    d.Field("DeathType", DeathType);
    d.Field("HP_Max", HP_Max);
    d.Field("BodyAttackPower", BodyAttackPower);
    d.Field("ObtainMP", ObtainMP);
    d.Field("SpeedMax", SpeedMax);
    d.Field("SpeedMax_Rage", SpeedMax_Rage);
    d.Field("RangeAttackDistance", RangeAttackDistance);
    d.Field("RangeAttackCool", RangeAttackCool);
    d.Field("RangeAttackFireDelay", RangeAttackFireDelay);
    d.Field("AppearanceDuration", AppearanceDuration);
    d.Field("AttackCollider", AttackCollider);
    d.Field("ShowDamagedDuration", ShowDamagedDuration);
    d.Field("DeadDuration", DeadDuration);
    d.Field("DissolveDuration", DissolveDuration);
    d.Field("DeathColorDuration", DeathColorDuration);
    d.Field("DeathColor", DeathColor);
    d.Field("DeadTriggers", DeadTriggers);
    d.Field("BodyTransform", BodyTransform);
    d.Field("ShadowObj", ShadowObj);
    d.Field("Mark_Rage", Mark_Rage);
    d.Field("DissolveParticleEffectObj", DissolveParticleEffectObj);
    d.Field("TailEffectObj", TailEffectObj);
    d.Field("OnDeadHideObj", OnDeadHideObj);
    d.Field("RandomModels", RandomModels);
}

// The later code uses both components without null checks.
void Enemy::Validate() const {
    Engine::Require(Owner().GetComponent<Engine::Collider>() && Owner().GetComponent<Engine::Rigidbody>(),
                    "expected a collider and a Rigidbody on the enemy");
}

void Enemy::OnCreate() {
    m_Collider = Owner().GetComponent<Engine::Collider>();
    m_Rigidbody2D = Owner().GetComponent<Engine::Rigidbody>();
    // Without a body both lists stay empty: tints then do nothing, and a normal death shrinks the
    // object instead of animating it.
    if (!BodyTransform) return;
    // Models that are switched off count too, since one of them is about to be shown.
    m_Renderers = BodyTransform->GetComponentsInChildren<Engine::Renderer>(Engine::SceneObject::Search::All);
    m_Anims = BodyTransform->GetComponentsInChildren<Engine::Animator>(Engine::SceneObject::Search::All);
}

void Enemy::OnStart() {
    m_fLifeEndTime = Engine::Time::Now() + LIFETIME;
    // Must come before the two lines below, so that the starting health and the rage threshold
    // follow from the grown maximum.
    GrowWithDifficulty();
    m_HP = HP_Max;
    m_iRageHP = Engine::Truncate(static_cast<float>(HP_Max) * RageHPRate);
    EnemyManager::instance()->AddEnemy(*this);

    if (AIType == AI_Type::Charge)
        m_vDir = Engine::Normalized(ToPlayer() + Util::RandomVector() * ChargeDir_ErrorRange);
    if (!RandomModels.empty()) {
        // Switching all of them off first leaves only the drawn model visible, whichever ones the
        // scene had on.
        SetActiveAll(RandomModels, false);
        SafeSetActive(Util::DrawLook(RandomModels), true);
    }
    m_isEndAppearance = AppearanceDuration <= 0;
    if (!m_isEndAppearance) StartRoutine(CoAppear());
    // One that was made in the very frame of the clear was not yet listed when the others fell.
    if (StageManager::instance()->HasEndedInClear()) Death(false);
}

// Overwrites the fields themselves, so a second call would grow values that have already grown.
void Enemy::GrowWithDifficulty() {
    const StageManager& stage = *StageManager::instance();
    HP_Max = Grown(HP_Max, stage.DifficultyHpRate, stage.GetDifficultyStep());
    BodyAttackPower = Grown(BodyAttackPower, stage.DifficultyPowerRate, stage.GetDifficultyStep());
}

Engine::Routine Enemy::CoAppear() {
    m_vDir = Engine::Normalized(ToPlayer());
    Util::SetDir(Owner(), m_vDir);
    co_await Engine::Seconds(AppearanceDuration);
    // Until this is set, the physics step does not call Move.
    m_isEndAppearance = true;
    if (!m_IsDead) Animate("run");
}

void Enemy::OnDestroy() {
    if (EnemyManager* enemies = EnemyManager::instance()) enemies->RemoveEnemy(*this);
}

void Enemy::OnPhysicsStep() {
    const float now = Engine::Time::Now();
    // Stands ahead of the check for death, so the red flash of a fatal hit ends too. Never then
    // keeps white from being written again at every step.
    if (m_fShowDamagedEndTime <= now) {
        SetColor(Engine::Color::White);
        m_fShowDamagedEndTime = Never;
    }
    if (m_IsDead) return;

    const Player* player = PlayManager::instance()->CurrentPlayer();
    // Without a living player the enemy halts, and the return also skips the thaw and the lifetime
    // below.
    if (!player || player->IsDead()) {
        m_Rigidbody2D->SetVelocity(Engine::Vector2(0));
        return;
    }
    // Runs before Move, so an enemy whose freeze has just ended moves in the same step.
    if (m_IsFreezing) UpdateFreeze();

    const Engine::Vector3 toPlayer = player->Position() - Position();
    if (!m_IsFreezing && m_isEndAppearance) Move(toPlayer);
    if (IsInRange(toPlayer) && !m_isAttacking) StartRoutine(CoRangeAttack(toPlayer));
    // An enemy that outlives its time falls without a reward.
    if (now >= m_fLifeEndTime) Death(false);
}

Engine::Vector3 Enemy::ToPlayer() const {
    const Player* player = PlayManager::instance()->CurrentPlayer();
    return player ? player->Position() - Position() : Engine::Vector3(0);
}

bool Enemy::IsInRange(const Engine::Vector3& toPlayer) const {
    // Comparing squares avoids a root: an offset of (3, 4, 0) gives 25, which is just within a
    // distance of 5. The type test means that other enemies never count as in range, so they
    // neither stand still nor shoot.
    return AIType == AI_Type::RangeAttack && Engine::SqrLength(toPlayer) <= RangeAttackDistance * RangeAttackDistance;
}

// A charger keeps the line that it took at its spawn, and a shooter holds still and keeps its aim through a shot.
void Enemy::Move(const Engine::Vector3& toPlayer) {
    const bool standing = IsInRange(toPlayer);
    if (AIType != AI_Type::Charge && !(standing && m_isAttacking)) m_vDir = Engine::Normalized(toPlayer);

    const StageManager::StageInfo* stage = StageManager::instance()->CurrentStageInfo();
    // Standing wins over rage, and the stage's rate scales the result: a speed of 2 at a rate of
    // 1.5 gives 3. Without a stage the rate is 1.
    const float speed = standing ? 0 : m_IsRage ? SpeedMax_Rage : SpeedMax;
    m_Rigidbody2D->SetVelocity(m_vDir * speed * (stage ? stage->EnemySpeedRate : 1));
    Util::SetDir(Owner(), m_vDir);
}

// Takes the direction by value, because the routine outlives the local vector in OnPhysicsStep.
// The shot therefore flies to where the player stood when the attack began, not to where they are
// when it is fired.
Engine::Routine Enemy::CoRangeAttack(Engine::Vector3 direction) {
    // Keeps the physics step from starting a second attack until the cool time is over.
    m_isAttacking = true;
    Animate("attack");
    co_await Engine::Seconds(RangeAttackFireDelay);

    Engine::SceneObject* object = ProjectileManager::instance()->CreateEnemyBaseProjectile();
    if (auto* shot = object ? object->GetComponent<Projectile_Enemy>() : nullptr) {
        object->SetPosition(Position());
        shot->SetDir(direction, true);
        shot->SetLevelInfo(1);
    }
    // The cool time counts from the start of the attack. With a cool of 2 and a fire delay of 0.5,
    // the shot leaves at 0.5 and this waits 1.5 more.
    co_await Engine::Seconds(RangeAttackCool - RangeAttackFireDelay);
    m_isAttacking = false;
}

void Enemy::OnAttacked(const Projectile& projectile) {
    // The general hit effect is played only for a projectile that brings none of its own.
    OnAttacked(projectile.Damage, !projectile.HitEffect);
    // Checked after the damage, so a fatal hit does not freeze the body. The blue tint also has to
    // follow the red one that the damage sets.
    if (!m_IsDead && projectile.FreezingDuration > 0) Freeze(projectile.FreezingDuration);
}

void Enemy::OnAttacked(int damage, bool playHitEffect) {
    if (m_IsDead) return;
    // Worked out in double, so a huge damage cannot overflow the subtraction. A rest between 0 and
    // 1 is cut to 0, which counts as dead below.
    m_HP = Engine::Truncate(static_cast<double>(m_HP) - damage - BattleInfoManager::GetAdditionalDamage_Passive());
    if (playHitEffect) {
        Engine::SceneObject* effect =
            EffectManager::instance()->CreateEffect(nullptr, EffectManager::Effect_Kind::Hit_Enemy);
        if (effect) effect->SetPosition(Position());
    }
    // Death is tested first, so a fatal hit never enrages. Rage, once set, lasts for the rest of
    // the enemy's life.
    if (m_HP <= 0) {
        Death(true);
    } else if (AIType == AI_Type::Rage && m_HP <= m_iRageHP) {
        m_IsRage = true;
        SafeSetActive(Mark_Rage, true);
    }
    m_fShowDamagedEndTime = Engine::Time::Now() + ShowDamagedDuration;
    SetColor(Engine::Color::Red);
}

void Enemy::Freeze(float duration) {
    m_IsFreezing = true;
    // A new freeze replaces the old end time and is not added to it: 3 seconds from time 10 and 3
    // more from time 12 end at 15.
    m_fFreezingEndTime = Engine::Time::Now() + duration;
    SetColor(Engine::Color::Blue);
    m_Rigidbody2D->SetVelocity(Engine::Vector2(0));
    // A static body is not pushed by others, so the frozen enemy stays in place.
    m_Rigidbody2D->SetType(BodyType::Static);
}

void Enemy::UpdateFreeze() {
    if (Engine::Time::Now() >= m_fFreezingEndTime) {
        m_IsFreezing = false;
        m_fFreezingEndTime = 0;
        m_Rigidbody2D->SetType(BodyType::Dynamic);
    }
    // Set again at each step, because the end of a damage flash paints the enemy white while it
    // may still be frozen.
    SetColor(m_IsFreezing ? Engine::Color::Blue : Engine::Color::White);
}

// One that is swelling to its boom still hurts.
void Enemy::OnBodyContact(Engine::Collider& contact) {
    if (m_IsFreezing || (m_IsDead && DeathType == Death_Type::Normal)) return;
    Player* player = ActorOf<Player>(contact);
    // The touched collider may have no body that carries a Player, and then the current player is
    // taken.
    if (!player) player = PlayManager::instance()->CurrentPlayer();
    if (!player) return;
    if (AIType == AI_Type::Charge) {
        m_Rigidbody2D->SetType(BodyType::Dynamic);
        // From its first touch on, the charger's own collider is solid and no longer a trigger.
        m_Collider->SetTrigger(false);
    }
    player->OnDamaged(BodyAttackPower);
}

void Enemy::Death(bool obtainReward) {
    // Only the first call gets past this, so a reward and a kill are never counted twice,
    // whichever causes of death coincide.
    if (std::exchange(m_IsDead, true)) return;
    StopAllRoutines();  // the dead fire no shot that they had begun
    m_Collider->SetEnabled(false);
    // The physics step returns early for the dead and would not stop the body.
    m_Rigidbody2D->SetVelocity(Engine::Vector2(0));
    SafeSetActive(ShadowObj, false);
    if (obtainReward) {
        BattleInfoManager::instance()->ObtainMP(static_cast<float>(ObtainMP));
        BattleInfoManager::instance()->IncreaseKillCount();
        SoundManager::instance()->PlayOneShot(SoundId::EnemyKill, 1, KillSoundGap);
    }
    SetActiveAll(OnDeadHideObj, false);
    // Has to come after StopAllRoutines, which would otherwise stop the dying too.
    StartRoutine(DeathType == Death_Type::Boom ? CoDeath_Boom() : CoDeath_Normal());
}

// Swells to four times its size in one second, then fades during the next. With a DeadDuration of
// 2 it is removed 3 seconds after death, and one below 1 would cut the fade short.
Engine::Routine Enemy::CoDeath_Boom() {
    Engine::Tween::Scale(Owner(), Owner().LocalScale() * 4.0f, 1);
    co_await Engine::Seconds(1);
    for (Engine::Renderer* renderer : m_Renderers) Engine::Tween::Fade(*renderer, 0, 1);
    co_await Engine::Seconds(DeadDuration);
    Remove();
}

Engine::Routine Enemy::CoDeath_Normal() {
    co_await Engine::Seconds(0.1);
    for (Engine::Renderer* renderer : m_Renderers) Engine::Tween::Tint(*renderer, DeathColor, DeathColorDuration);
    // Without animators there is no death to play, so the object shrinks and fades instead.
    if (m_Anims.empty()) {
        Engine::Tween::Scale(Owner(), Engine::Vector3(0.2f), 0.35f);
        for (Engine::Renderer* renderer : m_Renderers) Engine::Tween::Fade(*renderer, 0, 0.2f);
    } else {
        Animate(DeadTriggers.empty() ? "dead" : Util::DrawLook(DeadTriggers));
        SafeSetActive(TailEffectObj, false);
        StartRoutine(CoDissolve());
    }
    // Counts from the start of the effects above, so a dissolve longer than DeadDuration is cut
    // off by the removal.
    co_await Engine::Seconds(DeadDuration);
    Remove();
}

Engine::Routine Enemy::CoDissolve() {
    const ResourcesManager& looks = *ResourcesManager::instance();
    for (Engine::Renderer* renderer : m_Renderers) {
        renderer->GetMaterial().shader = looks.DissolveShader;
        if (looks.DissolveNoiseTexture) renderer->GetMaterial().SetTexture("_NoiseTex", looks.DissolveNoiseTexture);
    }
    SafeSetActive(DissolveParticleEffectObj, true);

    const float end = Engine::Time::Now() + DissolveDuration;
    while (m_fDissolveLevel < 1) {
        const float left = end - Engine::Time::Now();
        // With a duration of 2 and 0.5 left, the level is 1 - 0.25 = 0.75. Once no time is left it
        // becomes exactly 1, which ends the loop, and a duration of 0 is never divided by.
        m_fDissolveLevel = left > 0 ? 1 - left / DissolveDuration : 1;
        for (Engine::Renderer* renderer : m_Renderers) renderer->GetMaterial().SetFloat("_Level", m_fDissolveLevel);
        co_await Engine::NextFrame();
    }
}

void Enemy::SetColor(const Engine::Color& color) {
    for (Engine::Renderer* renderer : m_Renderers) renderer->SetColor(color);
}

void Enemy::Animate(const std::string& trigger) {
    for (Engine::Animator* animator : m_Anims) animator->SetTrigger(trigger);
}

void TriggerSender_Enemy::Describe(Engine::Description& d) {
    d.Required("TargetEnemy", TargetEnemy);
    d.Field("TriggerKind", TriggerKind);
    d.Field("Cool", Cool);
}

// CoCool uses the collider without a null check.
void TriggerSender_Enemy::Validate() const {
    Engine::Require(Owner().GetComponent<Engine::Collider>(), "expected a collider on the same object");
}

void TriggerSender_Enemy::OnTrigger(Engine::Collider& other) {
    if (other.Owner().Layer() != Engine::Layers::Player) return;
    TargetEnemy->OnBodyContact(other);
    // Ends a cool-down that is still running, so that an older one cannot switch the collider on
    // too early.
    StopAllRoutines();
    if (Cool > 0) StartRoutine(CoCool());
}

// Limits how often a touch can hurt: with a Cool of 0.5, at most about twice a second. With 0 or
// less this is not started and the collider stays on.
Engine::Routine TriggerSender_Enemy::CoCool() {
    Engine::Collider& collider = *Owner().GetComponent<Engine::Collider>();
    collider.SetEnabled(false);
    co_await Engine::Seconds(Cool);
    collider.SetEnabled(true);
}

}  // namespace Tessary
