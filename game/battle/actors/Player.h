#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/skills/SkillBase.h"
#include "game/meta/progress/ClassManager.h"

namespace Engine {
class Animator;
class CircleCollider;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Tessary {

class Item;
class Manager_Ghost;
class Manager_Passive;
class Manager_Shield;
class Projectile_Enemy;

// The character of one run. Damage and pick-ups come from the side of the enemies, their shots and the items.
class Player : public Engine::Component {
public:
    float SpeedMax = 10;
    Engine::Color DamagedColor = Engine::Color::Red;
    float DamagedCool = 0.2f;
    float DamageImmunTime = 1.5f;
    Engine::Handle<Engine::SceneObject> BodyTransform;
    Engine::Handle<Engine::SceneObject> ModelParentTransform;
    Engine::Handle<Engine::Animator> AniBodyRoot;
    std::vector<Engine::Handle<Engine::SceneObject>> OnEnterDirection_HideObjects;

    // What shows its moments. Each effect is made under the player and removes itself.
    Engine::Template HurtEffect;
    Engine::Template ShieldBreakEffect;
    Engine::Template ObtainEffect;
    Engine::Template ImmunEffect;
    Engine::Handle<Engine::SceneObject> GhostObj;

    // Scene data names each skill's receiver by its class, as Launcher_Laser. Each has an object of its own.
    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    void SetClass(const ClassManager::User_Class& userClass);
    void CreatePlayer(const Engine::SceneObject* model);
    void StartPlay();
    void Remove();

    // Skills.
    SkillReceiver* ReceiverOf(Skill_Kind kind) const;
    void ApplySkill(const SkillBase& skill);
    void OnSkillLevelUp(const SkillBase& skill);
    void UpdateRadius();
    void SetGhost(float duration, float healRate) { StartRoutine(CoGhost(duration, healRate)); }

    void OnAttacked(const Projectile_Enemy& projectile);
    void OnDamaged(int damage);
    void SetDamageImmun();
    void ObtainItem(const Item& item);
    // Where TriggerSender_Player leads; the other side of each contact does the work.
    void OnHitContact(Engine::Collider&) {}
    void OnPickUpContact(Engine::Collider&) {}

    Engine::SceneObject& PlayerTransform() const { return Owner(); }
    Engine::Vector3 Position() const { return Owner().Position(); }
    // The stick's last direction; zero until the player has moved.
    const Engine::Vector3& Facing() const { return m_vDir; }
    Engine::CircleCollider& Collider() const { return *m_Collider; }
    const std::vector<Engine::MeshRenderer*>& Renderers() const { return m_Renderers; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsDead() const { return m_IsDead; }
    bool IsGhost() const { return m_IsGhost; }
    bool IsDamageImmun() const;

    float GetDamageRate_Passive() const;
    int GetAdditionalDamage_Passive() const;
    float GetExplorationRate_Passive() const;
    float GetMaxHPRate_Passive() const;
    float GetCoolTimeRate_Passive() const;
    float GetHealingPowerRate_Passive() const;
    float GetMpObtainRate_Passive() const;
    float GetMoveSpeedRate_Passive() const;
    float GetReductionRate_Passive() const;

private:
    void OnEnterGameDirection();
    void ShowEntryObjects(bool shown);
    float Speed() const;
    bool CanBeHit() const;
    void ShowEffect(const Engine::SceneObject* effect);
    void SetColor(const Engine::Color& color);
    void SwitchShader(Engine::Shader from, Engine::Shader to);

    Engine::Routine CoShowDamaged();
    Engine::Routine CoDeath();
    Engine::Routine CoGhost(float duration, float healRate);

    // By skill kind, for the skills whose receiver the player needs only to route a record to.
    std::array<Engine::Handle<SkillReceiver>, SkillCount> m_Receivers;
    Engine::Handle<Manager_Passive> m_Passive;
    Engine::Handle<Manager_Ghost> m_Ghost;
    Engine::Handle<Manager_Shield> m_Shield;

    Engine::CircleCollider* m_Collider = nullptr;
    Engine::Rigidbody* m_Rigidbody2D = nullptr;
    Engine::Handle<Engine::SceneObject> m_goPlayerModelObj;
    Engine::Handle<Engine::Animator> m_aniPlayer;
    std::vector<Engine::MeshRenderer*> m_Renderers;
    Engine::Color m_OriColor;

    Engine::Vector3 m_vDir{0};
    float m_fOriRadius = 0;
    float m_fMoveSpeedRate_Research = 0;
    float m_fDamagedCoolEndTime = 0;
    float m_fDamageImmunEndTime = 0;
    bool m_IsPlaying = false;
    bool m_IsDead = false;
    bool m_IsGhost = false;
};

// Passes the contacts of a child collider to the player.
class TriggerSender_Player : public Engine::Component {
public:
    enum class KIND { Attacked, ItemObtain };

    Engine::Handle<Player> TargetPlayer;
    KIND TriggerKind = KIND::Attacked;

    void Describe(Engine::Description& d) override;
    void OnTrigger(Engine::Collider& other) override;
};

}  // namespace Tessary
