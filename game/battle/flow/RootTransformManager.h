#pragma once

#include "framework/core/components/SceneSingleton.h"

namespace Tessary {

// One parent for each kind of run object, so that the return to the lobby can sweep whole kinds away.
class RootTransformManager : public Zentri::SceneSingleton<RootTransformManager> {
public:
    Engine::Handle<Engine::SceneObject> Root_Player;
    Engine::Handle<Engine::SceneObject> Root_Enemy;
    Engine::Handle<Engine::SceneObject> Root_BG;
    Engine::Handle<Engine::SceneObject> Root_Projectile;
    Engine::Handle<Engine::SceneObject> Root_EnemyProjectile;
    Engine::Handle<Engine::SceneObject> Root_Item;
    Engine::Handle<Engine::SceneObject> Root_FX;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    // The player and the enemies have managers that remove them, and enemy shots end by themselves.
    void Clear();
};

}  // namespace Tessary
