/*
 * Creates projectiles by template name and works off the queue of those that wait to be destroyed.
 * The names come from scene data and are checked in Validate, before the Create methods need them.
 * Player and enemy projectiles share one template path but go under different roots. A routine
 * started in OnStart empties the queue.
 */
#include "game/battle/actors/ProjectileManager.h"

#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/RootTransformManager.h"

namespace Tessary {
namespace {

// Describe and Validate both walk this table, so a new name field needs an entry here to be read
// and checked.
constexpr std::pair<std::string_view, std::string ProjectileManager::*> NameFields[] = {
    {"BaseProjectile_Name", &ProjectileManager::BaseProjectile_Name},
    {"MagicMissile_Name", &ProjectileManager::MagicMissile_Name},
    {"FrostNova_Name", &ProjectileManager::FrostNova_Name},
    {"ChainLightning_Name", &ProjectileManager::ChainLightning_Name},
    {"SpiritProjectile_Name", &ProjectileManager::SpiritProjectile_Name},
    {"Blizzard_Name", &ProjectileManager::Blizzard_Name},
    {"Tornado_Name", &ProjectileManager::Tornado_Name},
    {"Incinerate_Name", &ProjectileManager::Incinerate_Name},
    {"Laser_Name", &ProjectileManager::Laser_Name},
    {"SpecialLaser_Name", &ProjectileManager::SpecialLaser_Name},
    {"Meteor_Name", &ProjectileManager::Meteor_Name},
    {"FireBall_Name", &ProjectileManager::FireBall_Name},
    {"EnemyBaseProjectile_Name", &ProjectileManager::EnemyBaseProjectile_Name},
};

}  // namespace

void ProjectileManager::Describe(Engine::Description& d) {
    for (const auto& [field, name] : NameFields) d.Required(field, this->*name);
    d.Field("DestroyReservedProjectile_Interval", DestroyReservedProjectile_Interval);
}

void ProjectileManager::Validate() const {
    for (const auto& [field, name] : NameFields) ResourcesManager::RequireTemplate(ProjectilePath, this->*name);
}

void ProjectileManager::OnStart() {
    // With an interval of zero or less the routine never starts, and reserved projectiles stay
    // queued and inactive.
    if (DestroyReservedProjectile_Interval > 0) StartRoutine(CoDestroyReserved());
}

Engine::SceneObject* ProjectileManager::CreateProjectile(const std::string& name) {
    return ResourcesManager::instance()->CreateObject(ProjectilePath, name,
                                                      RootTransformManager::instance()->Root_Projectile);
}

Engine::SceneObject* ProjectileManager::CreateEnemyProjectile(const std::string& name) {
    return ResourcesManager::instance()->CreateObject(ProjectilePath, name,
                                                      RootTransformManager::instance()->Root_EnemyProjectile);
}

Engine::Routine ProjectileManager::CoDestroyReserved() {
    for (;;) {
        co_await Engine::Seconds(DestroyReservedProjectile_Interval);
        // An empty queue only means another wait, as the routine runs on for later entries.
        if (m_listDestroyReservedProjectile.empty()) continue;
        // Oldest first and one per interval: at 0.5 seconds, four waiting projectiles take about
        // two seconds to go.
        Engine::Destroy(m_listDestroyReservedProjectile.front());
        m_listDestroyReservedProjectile.pop_front();
    }
}

}  // namespace Tessary
