#pragma once

#include "game/battle/skills/Launcher_Base.h"

namespace Tessary {

class PlaySoundObject;

// Makes the player a ghost for a while after each cooldown. With its special, that ends with a heal.
class Manager_Ghost : public Launcher_Base {
public:
    static constexpr float HealRate = 0.1f;

    float Duration = 1.5f;
    float GhostSpeedRate = 0.2f;
    Engine::Handle<PlaySoundObject> PlaySound;

    Manager_Ghost() : Launcher_Base(Skill_Kind::Ghost) {}
    void Describe(Engine::Description& d) override;
    bool Fire() override;

    // The share of the base speed that a ghost gains.
    float GetSpeedRate() const { return m_fGhostSpeedRate; }

private:
    SkillValues StartValues() const override { return {.m_fGhostSpeedRate = GhostSpeedRate}; }
};

}  // namespace Tessary
