/*
 * Registers the battle's actors, their managers and their helper components in a single call.
 */
#include "game/Components.h"

#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Item.h"
#include "game/battle/actors/ItemManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/actors/Projectile_Enemy.h"

namespace Tessary {

// Scene data can name a component only once it is registered, so a new actor type has to join this
// list.
void RegisterActorComponents() {
    Engine::Register<Enemy, EnemyManager, Item, ItemManager, Player, Projectile, Projectile_Enemy, ProjectileManager,
                     ProjectileTweener, TriggerSender_Enemy, TriggerSender_Item, TriggerSender_Player,
                     TriggerSender_Projcetile>();
}

}  // namespace Tessary
