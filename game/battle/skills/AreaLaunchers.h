#pragma once

#include "game/battle/skills/Launcher_Base.h"

// The skills that act around the player, or by beams and chains.
namespace Tessary {

class PlaySoundObject;

// With its special, each hit that the player survives releases a volley too.
class Launcher_FrostNova : public Launcher_Volley {
public:
    Launcher_FrostNova() : Launcher_Volley(Skill_Kind::FrostNova, 0.5f) {}

private:
    void InitInfo() override;
    void OnDamagedPlayer();
    Engine::Routine CoFire() override;
};

// The flames point where the player faces; with the special they circle the player.
class Launcher_Incinerate : public Launcher_Volley {
public:
    int FireCount = 1;
    float FireDuration = 1;
    Engine::Handle<PlaySoundObject> PlaySound;

    Launcher_Incinerate() : Launcher_Volley(Skill_Kind::Incinerate, 0.05f) {}
    void Describe(Engine::Description& d) override;

private:
    SkillValues StartValues() const override { return {.m_fFireDuration = FireDuration, .m_iFireCount = FireCount}; }
    Engine::Routine CoFire() override;
    void Hold(Projectile& flame) const;
};

// With its special, each beam has a twin that points the other way.
class Launcher_Laser : public Launcher_Volley {
public:
    float Range = 5;
    int FireCount = 1;

    Launcher_Laser() : Launcher_Volley(Skill_Kind::Laser, 0.1f) {}
    void Describe(Engine::Description& d) override;

private:
    SkillValues StartValues() const override { return {.m_iFireCount = FireCount}; }
    Engine::Routine CoFire() override;
    void MakeBeam(const Engine::Vector3& direction) const;
};

// With its special, the whirlwinds stay where they are put.
class Launcher_Tornado : public Launcher_Base {
public:
    Launcher_Tornado() : Launcher_Base(Skill_Kind::Tornado) {}

    bool Fire() override;
};

class Launcher_ChainLightning : public Launcher_Volley {
public:
    static constexpr int Start_BounceCount = 1;

    float Range_Max = 3;

    Launcher_ChainLightning() : Launcher_Volley(Skill_Kind::ChainLightning, 0.25f) {}
    void Describe(Engine::Description& d) override;

private:
    SkillValues StartValues() const override { return {.m_iFireCount = 1, .m_iBounceCount = Start_BounceCount}; }
    Engine::Routine CoFire() override;
};

}  // namespace Tessary
