#pragma once

#include <vector>

#include "game/battle/skills/Launcher_Base.h"

// The skills that circle the player. Their parts are all in the player's template, and are only shown or hidden.
namespace Tessary {

// With its special, one orb grows where more orbs would have come.
class Manager_Satellite : public ActiveSkill {
public:
    static constexpr float Scale_Max = 1.85f;

    Engine::Handle<Engine::SceneObject> RootTransform;
    // Ring n holds n + 1 orbs.
    std::vector<Engine::Handle<Engine::SceneObject>> Roots;
    float RotateSpeed = 180;
    float Satellite_Scale = 0.3f;

    Manager_Satellite() : ActiveSkill(Skill_Kind::Satellite) {}
    void Describe(Engine::Description& d) override;
    void OnPhysicsStep() override;

private:
    void SetLevel(const SkillBase& skill) override;
    void ShowRing(int shown, float orbScale);
};

// Shoots at the enemy closest to itself.
class Spirit : public Engine::Component {
public:
    float RandomDirRate = 0.3f;

    void Describe(Engine::Description& d) override;

    void Fire(int fireCount, int penetrationCount, float boomScaleRate, float damageRate, float rangeSqr,
              float fireInterval);

private:
    struct Volley {
        Engine::Vector3 direction;
        int fireCount;
        int penetrationCount;
        float boomScaleRate;
        float damageRate;
        float fireInterval;
    };

    Engine::Routine CoFire(Volley volley);
};

class Manager_Spirit : public Launcher_Base {
public:
    float Range_Max = 3;
    float FireInterval = 0.05f;
    float RotateSpeed = 1;
    Engine::Handle<Engine::SceneObject> RootTransform;
    std::vector<Engine::Handle<Spirit>> Spirits;
    // The mount of each spirit, turned to space them evenly.
    std::vector<Engine::Handle<Engine::SceneObject>> SpiritRoots;

    Manager_Spirit() : Launcher_Base(Skill_Kind::Spirit) {}
    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnPhysicsStep() override;
    bool Fire() override;

private:
    void SetLevel(const SkillBase& skill) override;
};

class Manager_DamageField : public ActiveSkill {
public:
    Engine::Handle<Engine::SceneObject> RootTransform;
    Engine::Handle<Projectile> DamageField;
    float RotateSpeed = 180;

    Manager_DamageField() : ActiveSkill(Skill_Kind::DamageField) {}
    void Describe(Engine::Description& d) override;
    void OnPhysicsStep() override;

private:
    void SetLevel(const SkillBase& skill) override;
};

}  // namespace Tessary
