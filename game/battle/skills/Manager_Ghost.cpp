/*
 * Turns the player into a ghost each time the cooldown loop calls Fire.
 */
#include "game/battle/skills/Manager_Ghost.h"

#include "game/battle/actors/Player.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/sound/PlaySoundObject.h"

namespace Tessary {

void Manager_Ghost::Describe(Engine::Description& d) {
    Launcher_Base::Describe(d);
    d.Field("Duration", Duration);
    d.Field("GhostSpeedRate", GhostSpeedRate);
    d.Required("PlaySound", PlaySound);
}

bool Manager_Ghost::Fire() {
    // A heal of 0 stands for no special. A Duration of 1.5 at a rate of 1.2 lasts 1.8.
    PlayManager::instance()->CurrentPlayer()->SetGhost(Duration * m_fDurationRate, m_bSpecial_1 ? HealRate : 0);
    PlaySound->Play();
    return true;
}

}  // namespace Tessary
