#pragma once

#include <vector>

#include "game/battle/actors/EnemyManager.h"
#include "game/battle/skills/Launcher_Base.h"

// The skills that throw things.
namespace Tessary {

// Takes aim once for each volley, and holds its fire while no enemy is in reach.
class Launcher_Aimed : public Launcher_Volley {
public:
    float Range_Max = 10;
    float RandomDirRate = 0.5f;

    void Describe(Engine::Description& d) override;
    void OnStart() override { StartCool(); }

protected:
    explicit Launcher_Aimed(Skill_Kind kind) : Launcher_Volley(kind, 0.1f) {}

    virtual EnemyManager::Target FindTarget(float rangeSqr) const = 0;
    virtual Engine::SceneObject* CreateShot() const = 0;

private:
    Engine::Routine CoFire() override;
};

class Launcher_BaseProjectile : public Launcher_Aimed {
public:
    Launcher_BaseProjectile() : Launcher_Aimed(Skill_Kind::BaseProjectile) {}

    float GetCoolRate() const override;

private:
    EnemyManager::Target FindTarget(float rangeSqr) const override;
    Engine::SceneObject* CreateShot() const override;
};

// With its special, every ball flies in a direction of its own.
class Launcher_FireBall : public Launcher_Aimed {
public:
    static constexpr float BoomScaleRate = 1.5f;

    Launcher_FireBall() : Launcher_Aimed(Skill_Kind::FireBall) {}

private:
    SkillValues StartValues() const override { return {.m_fBoomScaleRate = BoomScaleRate, .m_iFireCount = 1}; }
    EnemyManager::Target FindTarget(float rangeSqr) const override;
    Engine::SceneObject* CreateShot() const override;
};

// Spreads its missiles over the enemies in reach.
class Launcher_MagicMissile : public Launcher_Volley {
public:
    static constexpr int FireCount = 3;

    float Range_Max = 3;

    Launcher_MagicMissile() : Launcher_Volley(Skill_Kind::MagicMissile, 0.1f) {}
    void Describe(Engine::Description& d) override;

private:
    SkillValues StartValues() const override { return {.m_iFireCount = FireCount}; }
    Engine::Routine CoFire() override;
    EnemyManager::Target FindFreshTarget(std::vector<int>& targeted) const;
};

// Drops its shots at random around the player. They do their damage by bursting.
class Launcher_Falling : public Launcher_Volley {
public:
    float Range_Min = 0.3f;
    float Range_Max = 3;

    void Describe(Engine::Description& d) override;

protected:
    explicit Launcher_Falling(Skill_Kind kind) : Launcher_Volley(kind, 0.25f) {}

    virtual Engine::SceneObject* CreateShot() const = 0;
    Engine::Routine CoFire() override;
};

class Launcher_Meteor : public Launcher_Falling {
public:
    Launcher_Meteor() : Launcher_Falling(Skill_Kind::Meteor) {}

private:
    SkillValues StartValues() const override { return {.m_fBoomScaleRate = 1, .m_iFireCount = 1}; }
    Engine::SceneObject* CreateShot() const override;
};

// A new volley ends the last one.
class Launcher_Blizzard : public Launcher_Falling {
public:
    int FireCount = 25;

    Launcher_Blizzard() : Launcher_Falling(Skill_Kind::Blizzard) {}
    void Describe(Engine::Description& d) override;
    bool Fire() override;

private:
    SkillValues StartValues() const override { return {.m_fBoomScaleRate = 1, .m_iFireCount = FireCount}; }
    Engine::SceneObject* CreateShot() const override;

    Engine::RoutineHandle m_Volley;
};

}  // namespace Tessary
