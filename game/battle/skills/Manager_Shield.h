#pragma once

#include <vector>

#include "game/battle/skills/Launcher_Base.h"

namespace Engine {
class ParticleSystem;
}

namespace Tessary {

class PlaySoundObject;

// Gains a charge after each cooldown; a charge takes one hit. With its special, a lost charge gives energy.
class Manager_Shield : public Launcher_Base {
public:
    static constexpr float SpecialValue = 400;

    // Entry n is for n + 1 charges.
    std::vector<Engine::Handle<Engine::SceneObject>> ShieldObject;
    std::vector<Engine::Color> ShieldColor;
    Engine::Handle<Engine::ParticleSystem> Particle_1;
    Engine::Handle<PlaySoundObject> PlaySound;
    Engine::Handle<PlaySoundObject> BreakSound;

    Manager_Shield() : Launcher_Base(Skill_Kind::Shield) {}
    void Describe(Engine::Description& d) override;
    void Validate() const override;
    bool Fire() override;

    int ShieldCount() const { return m_ShieldCount; }
    bool IsActivateShield() const { return m_ShieldCount > 0; }
    void ReduceShield();

private:
    void SetLevel(const SkillBase& skill) override;
    void UpdateLook();

    int m_ShieldCount = 0;
};

}  // namespace Tessary
