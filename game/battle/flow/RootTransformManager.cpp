/*
 * Holds the scene parents of run objects, filled from scene data, and empties some of them at each
 * lobby step, to which it subscribes on creation.
 */
#include "game/battle/flow/RootTransformManager.h"

#include "game/battle/common/Util.h"
#include "game/battle/flow/PlayManager.h"

namespace Tessary {

void RootTransformManager::Describe(Engine::Description& d) {
    d.Field("Root_Player", Root_Player);
    d.Field("Root_Enemy", Root_Enemy);
    d.Field("Root_BG", Root_BG);
    d.Field("Root_Projectile", Root_Projectile);
    d.Field("Root_EnemyProjectile", Root_EnemyProjectile);
    d.Field("Root_Item", Root_Item);
    d.Field("Root_FX", Root_FX);
}

void RootTransformManager::OnCreate() {
    SceneSingleton::OnCreate();
    PlayManager::ClearInLobby(*this);
}

void RootTransformManager::Clear() {
    // Only the children go; the roots stay and take the next run's objects.
    for (const auto& root : {Root_BG, Root_Projectile, Root_Item, Root_FX}) Util::AllChildDestroy(root);
}

}  // namespace Tessary
