/*
 * Holds shield charges that the cooldown loop adds one at a time and ReduceShield takes away. Each
 * change ends in UpdateLook, which makes the visible shield match the count.
 */
#include "game/battle/skills/Manager_Shield.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/sound/PlaySoundObject.h"

namespace Tessary {

void Manager_Shield::Describe(Engine::Description& d) {
    Launcher_Base::Describe(d);
    d.Required("ShieldObject", ShieldObject);
    d.Required("ShieldColor", ShieldColor);
    d.Required("Particle_1", Particle_1);
    d.Required("PlaySound", PlaySound);
    d.Field("BreakSound", BreakSound);
}

void Manager_Shield::Validate() const {
    Launcher_Base::Validate();
    Engine::Require(ShieldColor.size() == ShieldObject.size(), "expected a ShieldColor for each ShieldObject");
}

void Manager_Shield::SetLevel(const SkillBase& skill) {
    // Losing the skill drops all charges, while a level-up keeps those already held.
    if (skill.Level <= 0) m_ShieldCount = 0;
    Launcher_Base::SetLevel(skill);
    UpdateLook();
}

bool Manager_Shield::Fire() {
    if (m_ShieldCount < m_iChargeCount_Max) {
        ++m_ShieldCount;
        PlaySound->Play();
    }
    UpdateLook();
    // True is returned even at full charge, so the loop keeps running and can refill a charge lost
    // later.
    return true;
}

void Manager_Shield::ReduceShield() {
    if (m_ShieldCount <= 0) return;
    --m_ShieldCount;
    if (BreakSound) BreakSound->Play();
    if (m_bSpecial_1) BattleInfoManager::instance()->ObtainMP(SpecialValue);
    UpdateLook();
}

void Manager_Shield::UpdateLook() {
    for (int look = 0; look < std::ssize(ShieldObject); ++look) {
        // Two charges show look 1, and none gives -1, which matches no look.
        const bool shown = look == m_ShieldCount - 1;
        ShieldObject[look]->SetActive(shown);
        if (shown) Particle_1->StartColor = ShieldColor[look];
    }
    Particle_1->SetEnabled(IsActivateShield());
}

}  // namespace Tessary
