/*
 * Runs the player's side of a battle: movement, skills, damage, pickups and death. OnCreate caches
 * the physics parts, CreatePlayer swaps in the model of the chosen class, and nothing moves or
 * takes damage until StartPlay. Skills go to the receiver for their kind, and the passive receiver
 * supplies the rates that speed and collider size are worked out from. The flags for playing, dead
 * and ghost decide what the physics step and the hit test let through, and coroutines handle the
 * changes that last a while.
 */
#include "game/battle/actors/Player.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "framework/services/device/HapticManager.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Item.h"
#include "game/battle/actors/ItemManager.h"
#include "game/battle/actors/Projectile_Enemy.h"
#include "game/battle/common/Util.h"
#include "game/battle/effects/MainCamera.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/VirtualInput.h"
#include "game/battle/skills/Manager_Ghost.h"
#include "game/battle/skills/Manager_Passive.h"
#include "game/battle/skills/Manager_Shield.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/progress/ArtifactManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {
namespace {

using Zentri::SceneObjectExtensions::SafeSetActive;
using Zentri::SceneObjectExtensions::SetActiveAll;

constexpr float DeathSeconds = 1;
// Less than 1, so the tint is gone before the next hit can land. A DamagedCool of 1 shows it for
// 0.8 seconds.
constexpr float TintShareOfCool = 0.8f;

// Ties a skill kind to the field name used in scene data. The passive, ghost and shield receivers
// have members of their own and are not listed here.
constexpr std::pair<Skill_Kind, std::string_view> ReceiverFields[] = {
    {Skill_Kind::BaseProjectile, "Launcher_BaseProjectile"},
    {Skill_Kind::MagicMissile, "Launcher_MagicMissile"},
    {Skill_Kind::FrostNova, "Launcher_FrostNova"},
    {Skill_Kind::ChainLightning, "Launcher_ChainLightning"},
    {Skill_Kind::Blizzard, "Launcher_Blizzard"},
    {Skill_Kind::Tornado, "Launcher_Tornado"},
    {Skill_Kind::Incinerate, "Launcher_Incinerate"},
    {Skill_Kind::Laser, "Launcher_Laser"},
    {Skill_Kind::Meteor, "Launcher_Meteor"},
    {Skill_Kind::FireBall, "Launcher_FireBall"},
    {Skill_Kind::Satellite, "Manager_Satellite"},
    {Skill_Kind::Spirit, "Manager_Spirit"},
    {Skill_Kind::DamageField, "Manager_DamageField"},
};

}  // namespace

void Player::Describe(Engine::Description& d) {
    d.Field("SpeedMax", SpeedMax);
    d.Field("DamagedColor", DamagedColor);
    d.Field("DamagedCool", DamagedCool);
    d.Field("DamageImmunTime", DamageImmunTime);
    d.Required("BodyTransform", BodyTransform);
    d.Required("ModelParentTransform", ModelParentTransform);
    d.Required("AniBodyRoot", AniBodyRoot);
    d.Field("OnEnterDirection_HideObjects", OnEnterDirection_HideObjects);
    d.Field("HurtEffect", HurtEffect);
    d.Field("ShieldBreakEffect", ShieldBreakEffect);
    d.Field("ObtainEffect", ObtainEffect);
    d.Field("ImmunEffect", ImmunEffect);
    d.Field("GhostObj", GhostObj);
    // The kind's number is its slot in m_Receivers, the same rule that ReceiverOf uses to look it
    // up.
    for (const auto& [kind, name] : ReceiverFields) d.Field(name, m_Receivers[static_cast<std::size_t>(kind)]);
    d.Required("Manager_Passive", m_Passive);
    d.Field("Manager_Ghost", m_Ghost);
    d.Field("Manager_Shield", m_Shield);
}

// OnCreate uses both parts without a null check, so they must be present.
void Player::Validate() const {
    Engine::Require(Owner().GetComponent<Engine::CircleCollider>() && Owner().GetComponent<Engine::Rigidbody>(),
                    "expected a CircleCollider and a Rigidbody on the player");
}

void Player::OnCreate() {
    m_Collider = Owner().GetComponent<Engine::CircleCollider>();
    m_Rigidbody2D = Owner().GetComponent<Engine::Rigidbody>();
    // The unscaled radius, from which UpdateRadius works each time.
    m_fOriRadius = m_Collider->Radius();
    PlayManager::onEnterGame.Add({this, [this] { ShowEntryObjects(false); }});
    PlayManager::onEnterGameDirection.Add({this, &Player::OnEnterGameDirection});
    PlayManager::onStartGame.Add({this, [this] { ShowEntryObjects(true); }});
}

void Player::OnEnterGameDirection() {
    AniBodyRoot->SetTrigger("stagestart");
    ShowEntryObjects(false);
}

void Player::ShowEntryObjects(bool shown) {
    SetActiveAll(OnEnterDirection_HideObjects, shown);
}

void Player::SetClass(const ClassManager::User_Class& userClass) {
    CreatePlayer(userClass.Model);
}

void Player::CreatePlayer(const Engine::SceneObject* model) {
    // Without a model the present one stays, together with its renderers and animator.
    if (!model) return;
    Engine::Destroy(m_goPlayerModelObj);
    m_goPlayerModelObj = Engine::Instantiate(*model, ModelParentTransform);
    Util::ChangeLayersRecursively(*m_goPlayerModelObj, "Player");
    m_Renderers = m_goPlayerModelObj->GetComponentsInChildren<Engine::MeshRenderer>();
    // The first renderer's colour stands for the whole model, and CoShowDamaged gives it back to
    // every renderer.
    if (!m_Renderers.empty()) m_OriColor = m_Renderers.front()->GetColor();
    m_aniPlayer = m_goPlayerModelObj->GetComponent<Engine::Animator>();
}

void Player::StartPlay() {
    // Read once per start, so research gained later counts from the next StartPlay.
    m_fMoveSpeedRate_Research = ResearchManager::instance()->GetMoveSpeedRate();
    m_IsPlaying = true;
}

// Switched off at once, so that nothing of it acts in what is left of the frame.
void Player::Remove() {
    Owner().SetActive(false);
    Engine::Destroy(&Owner());
}

void Player::OnPhysicsStep() {
    if (!m_IsPlaying || m_IsDead) return;
    const Engine::Vector3 direction = UIManager::instance()->VirtualInput()->GetDir();
    // Remembers the last direction that was not zero, so the player keeps facing that way when the
    // input is let go. The velocity still uses the live input and drops to zero.
    if (direction != Engine::Vector3(0)) m_vDir = direction;
    Util::SetDir(*BodyTransform, m_vDir);
    m_Rigidbody2D->SetVelocity(direction * Speed());
}

// The research bonus is a speed, and the others are shares of the base speed.
float Player::Speed() const {
    // With a SpeedMax of 5, a passive rate of 0.2 and a research bonus of 0.5 this is 5 + 1 + 0.5
    // = 6.5. A ghost rate of 0.3 adds another 1.5, a share of the base and not of the sum.
    const float speed = SpeedMax + SpeedMax * GetMoveSpeedRate_Passive() + m_fMoveSpeedRate_Research;
    return m_IsGhost && m_Ghost ? speed + SpeedMax * m_Ghost->GetSpeedRate() : speed;
}

SkillReceiver* Player::ReceiverOf(Skill_Kind kind) const {
    // Relies on the order of the enum: every kind between these two goes to the passive receiver,
    // so a kind that needs another one must not be put there.
    if (kind >= Skill_Kind::EnhanceIntelligence && kind <= Skill_Kind::MpObtainRate) return m_Passive;
    if (kind == Skill_Kind::Ghost) return m_Ghost;
    if (kind == Skill_Kind::Shield) return m_Shield;
    const auto index = static_cast<std::size_t>(kind);
    // Null for a kind without a receiver, which callers have to check.
    return index < m_Receivers.size() ? m_Receivers[index].Get() : nullptr;
}

void Player::ApplySkill(const SkillBase& skill) {
    if (SkillReceiver* receiver = ReceiverOf(skill.Kind)) receiver->OnApplySkill(skill);
    // Comes after the receiver has taken the skill, because the radius is worked out from the
    // passive's new rate.
    if (skill.Kind == Skill_Kind::Reduction) UpdateRadius();
}

void Player::OnSkillLevelUp(const SkillBase& skill) {
    // The raised intelligence must be in place first, so that the two skills applied again below
    // pick it up.
    ApplySkill(skill);
    if (skill.Kind != Skill_Kind::EnhanceIntelligence) return;
    // These two have their damage set when they are applied, and not at each shot.
    for (const Skill_Kind kind : {Skill_Kind::Satellite, Skill_Kind::DamageField}) {
        ApplySkill(*BattleInfoManager::instance()->GetSkill(kind));
    }
}

void Player::UpdateRadius() {
    // Scales the original radius, so levels do not compound. A radius of 0.5 at a rate of 0.8
    // gives 0.4 however often this runs.
    m_Collider->SetRadius(m_fOriRadius * GetReductionRate_Passive());
}

Engine::Routine Player::CoGhost(float duration, float healRate) {
    // A second call during a ghost spell ends here. It neither lengthens the spell nor heals.
    if (std::exchange(m_IsGhost, true)) co_return;
    const ResourcesManager& looks = *ResourcesManager::instance();
    SwitchShader(looks.PlayerShader, looks.PlayerTransparentShader);
    // As a trigger the collider overlaps others without being pushed back by them.
    m_Collider->SetTrigger(true);
    SafeSetActive(GhostObj, true);

    co_await Engine::Seconds(duration);

    // Undoes the steps above, and the flag falls last. The heal follows once the spell is over.
    SwitchShader(looks.PlayerTransparentShader, looks.PlayerShader);
    m_Collider->SetTrigger(false);
    SafeSetActive(GhostObj, false);
    m_IsGhost = false;
    if (healRate > 0) BattleInfoManager::instance()->HealToPlayer_Rate(healRate);
}

void Player::SwitchShader(Engine::Shader from, Engine::Shader to) {
    for (Engine::MeshRenderer* renderer : m_Renderers) {
        // Swaps only materials that use the expected shader, so parts of the model with a
        // different one keep their look.
        if (renderer->GetMaterial().shader == from) renderer->GetMaterial().shader = to;
    }
}

void Player::OnAttacked(const Projectile_Enemy& projectile) {
    OnDamaged(projectile.Damage);
}

void Player::OnDamaged(int damage) {
    if (!CanBeHit()) return;
    // Set before the shield is tried, so a blocked hit starts the cool-down too and one burst
    // cannot use up several shield charges.
    m_fDamagedCoolEndTime = Engine::Time::Now() + DamagedCool;
    if (m_Shield && m_Shield->IsActivateShield()) {
        m_Shield->ReduceShield();
        ShowEffect(ShieldBreakEffect);
        // A blocked hit costs no health and skips the vibration, the shake and the tint.
        return;
    }
    if (AccountManager::VibrationOnOff()) Zentri::HapticManager::Impact(Zentri::ImpactFeedback::Light);
    MainCamera::instance()->Shake();
    ShowEffect(HurtEffect);
    // DamageToPlayer answers true for a deadly hit, and just one of the two routines is created.
    StartRoutine(BattleInfoManager::instance()->DamageToPlayer(static_cast<float>(damage)) ? CoDeath()
                                                                                           : CoShowDamaged());
}

// The margin is a tenth of a step. With steps of 0.02 it is 0.002, so an end time of 1.001 no
// longer blocks a hit at 1.
bool Player::CanBeHit() const {
    // The cool-down is a whole number of physics steps, which a sum of floats can miss by a hair.
    const bool cooling = m_fDamagedCoolEndTime > Engine::Time::Now() + Engine::Time::StepLength / 10;
    return m_IsPlaying && !m_IsDead && !m_IsGhost && !IsDamageImmun() && !cooling &&
           !StageManager::instance()->IsClearStage();
}

void Player::SetDamageImmun() {
    // Counts from now, so a repeated call restarts the time and does not add to it.
    m_fDamageImmunEndTime = Engine::Time::Now() + DamageImmunTime;
    ShowEffect(ImmunEffect);
}

bool Player::IsDamageImmun() const {
    // The end moment itself still counts as immune.
    return Engine::Time::Now() <= m_fDamageImmunEndTime;
}

Engine::Routine Player::CoShowDamaged() {
    SetColor(DamagedColor);
    co_await Engine::Seconds(DamagedCool * TintShareOfCool);
    SetColor(m_OriColor);
}

void Player::ShowEffect(const Engine::SceneObject* effect) {
    // The effect becomes a child of the player and so moves along. An effect that is not set is
    // skipped.
    if (effect) Engine::Instantiate(*effect, &Owner());
}

void Player::SetColor(const Engine::Color& color) {
    for (Engine::MeshRenderer* renderer : m_Renderers) renderer->SetColor(color);
}

Engine::Routine Player::CoDeath() {
    // Set first, so that movement and further hits are refused from here on and death cannot start
    // twice.
    m_IsDead = true;
    StageManager::instance()->EndRun();
    m_Collider->SetEnabled(false);
    ShowEntryObjects(false);
    for (int kind = 0; kind < SkillCount; ++kind) {
        // The passive receiver comes up once for each of its kinds. Switching it off again changes
        // nothing.
        if (SkillReceiver* receiver = ReceiverOf(static_cast<Skill_Kind>(kind))) receiver->Owner().SetActive(false);
    }
    EnemyManager::instance()->Stop();
    ItemManager::instance()->Stop();
    // OnPhysicsStep no longer sets the velocity once the player is dead, so without this the body
    // would keep its last speed.
    m_Rigidbody2D->SetVelocity(Engine::Vector2(0));
    if (m_aniPlayer) m_aniPlayer->SetTrigger("dead");

    co_await Engine::Seconds(DeathSeconds);
    // Waits until DeathSeconds have passed, which leaves time for the death animation before the
    // game-over step.
    PlayManager::instance()->GameOver();
}

void Player::ObtainItem(const Item& item) {
    // Plays for every kind, before the switch decides what the item gives.
    ShowEffect(ObtainEffect);
    BattleInfoManager& run = *BattleInfoManager::instance();
    switch (item.ItemKind) {
        case Item::Kind::MP_Blue: run.ObtainMP(BattleInfoManager::ObtainMP_Blue); break;
        case Item::Kind::MP_Yellow: run.ObtainMP(BattleInfoManager::ObtainMP_Yellow); break;
        case Item::Kind::MP_Red: run.ObtainMP(BattleInfoManager::ObtainMP_Red); break;
        case Item::Kind::Heart: run.HealToPlayer(BattleInfoManager::ObtainHeart); break;
        case Item::Kind::Artifact: ArtifactManager::instance()->ObtainArtifact(); break;
    }
}

// This and the getters below use m_Passive without a check, which is why Describe lists
// Manager_Passive as required.
float Player::GetDamageRate_Passive() const {
    return m_Passive->GetDamageRate();
}

int Player::GetAdditionalDamage_Passive() const {
    return m_Passive->GetAdditionalDamage();
}

float Player::GetExplorationRate_Passive() const {
    return m_Passive->GetExplorationRate();
}

float Player::GetMaxHPRate_Passive() const {
    return m_Passive->GetMaxHPRate();
}

float Player::GetCoolTimeRate_Passive() const {
    return m_Passive->GetCoolTimeRate();
}

float Player::GetHealingPowerRate_Passive() const {
    return m_Passive->GetHealingPowerRate();
}

float Player::GetMpObtainRate_Passive() const {
    return m_Passive->GetMpObtainRate();
}

float Player::GetMoveSpeedRate_Passive() const {
    return m_Passive->GetMoveSpeedRate();
}

float Player::GetReductionRate_Passive() const {
    return m_Passive->GetReductionRate();
}

void TriggerSender_Player::Describe(Engine::Description& d) {
    d.Required("TargetPlayer", TargetPlayer);
    d.Field("TriggerKind", TriggerKind);
}

void TriggerSender_Player::OnTrigger(Engine::Collider& other) {
    // Any kind other than ItemObtain is treated as a hit. TargetPlayer is required in Describe, so
    // it is used without a check.
    TriggerKind == KIND::ItemObtain ? TargetPlayer->OnPickUpContact(other) : TargetPlayer->OnHitContact(other);
}

}  // namespace Tessary
