#pragma once

#include "game/battle/skills/ActiveSkill.h"

namespace Tessary {

class Projectile;

// A skill that acts on a cooldown.
class Launcher_Base : public ActiveSkill {
public:
    float Launcher_Cool = 2;
    // Fires as soon as play starts, before the first cooldown.
    bool IsFirstIgnoreCool = true;

    void Describe(Engine::Description& d) override;
    void OnCreate() override { InitInfo(); }

    virtual float GetCoolRate() const;
    // One volley. False ends the cooldown loop for good.
    virtual bool Fire() = 0;

protected:
    // The penetration of a shot that no enemy stops.
    static constexpr int PassesThrough = 999;

    using ActiveSkill::ActiveSkill;

    virtual void InitInfo();
    virtual void StartCool();
    virtual void OnStartCool(float cool);
    void SetLevel(const SkillBase& skill) override;

    Engine::Vector3 Position() const;
    // Puts a new shot at the launcher. Null when it could not be made.
    Projectile* Place(Engine::SceneObject* shot) const;
    // Gives a shot this skill's damage, for every enemy that it touches.
    void ArmPiercing(Projectile& shot) const;

    float m_fCool = 0;

private:
    Engine::Routine CoCool();

    Engine::RoutineHandle m_coCool;
    bool m_IsSpent = false;
};

// A launcher whose volley takes time. Volleys may overlap.
class Launcher_Volley : public Launcher_Base {
public:
    // Seconds between the shots of a volley.
    float FireInterval;

    void Describe(Engine::Description& d) override;
    bool Fire() override;

protected:
    Launcher_Volley(Skill_Kind kind, float fireInterval) : Launcher_Base(kind), FireInterval(fireInterval) {}

    virtual Engine::Routine CoFire() = 0;
    Engine::Seconds Interval() const { return Engine::Seconds(FireInterval * m_fFireIntervalRate); }
};

// Puts a new shot at `position`. Null when it could not be made.
Projectile* PlaceShot(Engine::SceneObject* shot, const Engine::Vector3& position);
// The first shot of a volley flies along `direction`, and the later ones scatter about it.
Engine::Vector3 Scatter(const Engine::Vector3& direction, int shot, float randomDirRate);

}  // namespace Tessary
