/*
 * Registers the skill components with the engine, grouped by projectile launchers, area launchers,
 * companions and the remaining helpers.
 */
#include "game/Components.h"

#include "game/battle/skills/AreaLaunchers.h"
#include "game/battle/skills/Companions.h"
#include "game/battle/skills/Manager_Ghost.h"
#include "game/battle/skills/Manager_Passive.h"
#include "game/battle/skills/Manager_Shield.h"
#include "game/battle/skills/ProjectileLaunchers.h"
#include "game/battle/skills/ShotEffects.h"
#include "game/battle/skills/SkillTableCheck.h"

namespace Tessary {

// Launcher_Base and Launcher_Volley are absent because they are abstract. LevelTables is absent
// too, being a plain member of other classes rather than a component.
void RegisterSkillComponents() {
    Engine::Register<Launcher_BaseProjectile, Launcher_FireBall, Launcher_MagicMissile, Launcher_Meteor,
                     Launcher_Blizzard>();
    Engine::Register<Launcher_FrostNova, Launcher_Incinerate, Launcher_Laser, Launcher_Tornado,
                     Launcher_ChainLightning>();
    Engine::Register<Manager_Satellite, Manager_Spirit, Spirit, Manager_DamageField, Manager_Shield, Manager_Ghost>();
    Engine::Register<Manager_Passive, Laser, Tornado, Lightning, SkillTableCheck>();
}

}  // namespace Tessary
