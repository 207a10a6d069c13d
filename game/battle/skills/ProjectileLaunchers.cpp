/*
 * Fires volleys as routines that make their shots one at a time with a pause between them.
 * Launcher_Aimed and Launcher_Falling own a firing loop each, and their subclasses supply the
 * projectile and, for aimed volleys, the choice of target. Launcher_MagicMissile has its own loop
 * because it picks a target for each missile. The loops read the fire count and rates as they go,
 * so a change of level in mid-volley affects the shots still to come.
 */
#include "game/battle/skills/ProjectileLaunchers.h"

#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {
namespace {

// Bounds the random draws for one missile. With 2 enemies in reach, a third missile has no fresh
// one to find, and an unbounded search would not end.
constexpr int MissileTargetTries = 10;

}  // namespace

void Launcher_Aimed::Describe(Engine::Description& d) {
    Launcher_Volley::Describe(d);
    d.Field("Range_Max", Range_Max);
    d.Field("RandomDirRate", RandomDirRate);
}

Engine::Routine Launcher_Aimed::CoFire() {
    // Found once, so later shots keep this direction even if the enemy moves or dies. The finder
    // takes a squared distance: a range of 10 is passed as 100.
    const EnemyManager::Target target = FindTarget(Range_Max * Range_Max);
    if (!target) co_return;
    for (int i = 0; i < m_iFireCount; ++i) {
        Projectile* shot = Place(CreateShot());
        if (!shot) continue;
        shot->SetDir(m_bSpecial_1 ? Util::RandomVector() : Scatter(target.direction, i, RandomDirRate), true);
        shot->SetLevelInfo(m_iPenetrationCount, m_fBoomScaleRate, ShotDamageRate());
        co_await Interval();
    }
}

// The three parts are added, not multiplied: 0.9, -0.1 and -0.05 give 0.75.
// SkillTableCheck::CheckCooldown picks the same research for this skill, so change the two
// together.
float Launcher_BaseProjectile::GetCoolRate() const {
    return m_fCoolRate + BattleInfoManager::GetCoolTimeRate_Passive() +
           ResearchManager::instance()->GetCoolRate_BaseProjectile();
}

EnemyManager::Target Launcher_BaseProjectile::FindTarget(float rangeSqr) const {
    return EnemyManager::instance()->GetClosestEnemy(Position(), rangeSqr);
}

Engine::SceneObject* Launcher_BaseProjectile::CreateShot() const {
    return ProjectileManager::instance()->CreateBaseProjectile();
}

EnemyManager::Target Launcher_FireBall::FindTarget(float rangeSqr) const {
    return EnemyManager::instance()->GetRandomEnemy(Position(), rangeSqr);
}

Engine::SceneObject* Launcher_FireBall::CreateShot() const {
    return ProjectileManager::instance()->CreateFireBall();
}

void Launcher_MagicMissile::Describe(Engine::Description& d) {
    Launcher_Volley::Describe(d);
    d.Field("Range_Max", Range_Max);
}

// A volley that has begun is finished even when its targets are gone.
Engine::Routine Launcher_MagicMissile::CoFire() {
    // Lasts for one volley. It holds IDs, not pointers, so an enemy that is destroyed between
    // shots leaves nothing dangling.
    std::vector<int> targeted;
    for (int i = 0; i < m_iFireCount; ++i) {
        const EnemyManager::Target target = FindFreshTarget(targeted);
        if (!target && i == 0) co_return;
        Projectile* missile = Place(ProjectileManager::instance()->CreateMagicMissile());
        if (!missile) continue;
        missile->SetDir(target ? target.direction : Util::RandomVector(), true);
        missile->Speed *= m_fProjectileSpeedRate;
        ArmPiercing(*missile);
        co_await Interval();
    }
}

// Settles for an enemy that has had a missile when a few tries find no other.
EnemyManager::Target Launcher_MagicMissile::FindFreshTarget(std::vector<int>& targeted) const {
    EnemyManager::Target target;
    for (int tries = 0; tries < MissileTargetTries; ++tries) {
        target = EnemyManager::instance()->GetRandomEnemy(Position(), Range_Max * Range_Max);
        if (!target) break;
        const int id = target.enemy->Owner().InstanceID();
        // The target stays set here, so when the last try also draws a repeat, that repeat is
        // returned.
        if (std::ranges::find(targeted, id) != targeted.end()) continue;
        targeted.push_back(id);
        break;
    }
    return target;
}

void Launcher_Falling::Describe(Engine::Description& d) {
    Launcher_Volley::Describe(d);
    d.Field("Range_Min", Range_Min);
    d.Field("Range_Max", Range_Max);
}

Engine::Routine Launcher_Falling::CoFire() {
    for (int i = 0; i < m_iFireCount; ++i) {
        Projectile* shot = PlaceShot(CreateShot(), Position() + Util::RandomPosition(Range_Min, Range_Max));
        if (!shot) continue;
        // Damage goes into BoomDamageRate below, so the rate passed here stays at 1, and the shot
        // gets no penetration.
        shot->SetLevelInfo(0, m_fBoomScaleRate, 1);
        shot->BoomDamageRate = ShotDamageRate();
        shot->SetBoomFreezingRate(m_fFreezingDurationRate);
        shot->Owner().SetLocalScale(Engine::Vector3(1));
        co_await Interval();
    }
}

Engine::SceneObject* Launcher_Meteor::CreateShot() const {
    return ProjectileManager::instance()->CreateMeteor();
}

void Launcher_Blizzard::Describe(Engine::Description& d) {
    Launcher_Falling::Describe(d);
    d.Field("FireCount", FireCount);
}

bool Launcher_Blizzard::Fire() {
    // Without this, a volley that outlasts the cooldown would overlap the next one.
    m_Volley.Stop();
    m_Volley = StartRoutine(CoFire());
    return true;
}

Engine::SceneObject* Launcher_Blizzard::CreateShot() const {
    return ProjectileManager::instance()->CreateBlizzard();
}

}  // namespace Tessary
