/*
 * Gives the battle one place to get projectiles from and to hand the costly ones back to. Each
 * named Create method passes its name field to one of two general creators, which differ in the
 * root that the object goes under. The caller gets the object as the template has it and must
 * still set its position, direction and level values. Projectiles with a delayed end come back
 * through AddReservedDestroyProjectile.
 */
#pragma once

#include <deque>
#include <string>

#include "framework/core/components/SceneSingleton.h"

namespace Tessary {

// Makes each kind of projectile from its template, and destroys the costly ones one at a time.
class ProjectileManager : public Zentri::SceneSingleton<ProjectileManager> {
public:
    // Every name below is looked up under this path, for the player's side and the enemies' alike.
    static constexpr std::string_view ProjectilePath = "Projectile/";

    std::string BaseProjectile_Name;
    std::string MagicMissile_Name;
    std::string FrostNova_Name;
    std::string ChainLightning_Name;
    std::string SpiritProjectile_Name;
    std::string Blizzard_Name;
    std::string Tornado_Name;
    std::string Incinerate_Name;
    std::string Laser_Name;
    std::string SpecialLaser_Name;
    std::string Meteor_Name;
    std::string FireBall_Name;
    std::string EnemyBaseProjectile_Name;
    // Seconds between two destroyed projectiles; zero or less turns the destroying off.
    float DestroyReservedProjectile_Interval = 0.5f;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnStart() override;

    // Each gives null when there is no such template.
    Engine::SceneObject* CreateProjectile(const std::string& name);
    Engine::SceneObject* CreateEnemyProjectile(const std::string& name);
    Engine::SceneObject* CreateBaseProjectile() { return CreateProjectile(BaseProjectile_Name); }
    Engine::SceneObject* CreateMagicMissile() { return CreateProjectile(MagicMissile_Name); }
    Engine::SceneObject* CreateFrostNova() { return CreateProjectile(FrostNova_Name); }
    Engine::SceneObject* CreateChainLightning() { return CreateProjectile(ChainLightning_Name); }
    Engine::SceneObject* CreateSpiritProjectile() { return CreateProjectile(SpiritProjectile_Name); }
    Engine::SceneObject* CreateBlizzard() { return CreateProjectile(Blizzard_Name); }
    Engine::SceneObject* CreateTornado() { return CreateProjectile(Tornado_Name); }
    Engine::SceneObject* CreateIncinerate() { return CreateProjectile(Incinerate_Name); }
    Engine::SceneObject* CreateLaser() { return CreateProjectile(Laser_Name); }
    Engine::SceneObject* CreateSpecialLaser() { return CreateProjectile(SpecialLaser_Name); }
    Engine::SceneObject* CreateMeteor() { return CreateProjectile(Meteor_Name); }
    Engine::SceneObject* CreateFireBall() { return CreateProjectile(FireBall_Name); }
    // The one named method that goes through CreateEnemyProjectile, and so to the enemies' root.
    Engine::SceneObject* CreateEnemyBaseProjectile() { return CreateEnemyProjectile(EnemyBaseProjectile_Name); }

    // The object should be inactive already, since it may wait for many intervals. Nothing here
    // looks for duplicates; Projectile::SelfDestroy adds an object only once, because Shot::End
    // succeeds only once.
    void AddReservedDestroyProjectile(Engine::SceneObject& object) {
        m_listDestroyReservedProjectile.push_back(object);
    }

private:
    Engine::Routine CoDestroyReserved();

    // New entries join at the back and the routine takes from the front.
    std::deque<Engine::Handle<Engine::SceneObject>> m_listDestroyReservedProjectile;
};

}  // namespace Tessary
