/*
 * Fires the skills that strike around the player or along beams and chains. The whirlwinds are all
 * set down in one call, while the other volleys run as routines that pause on Interval() between
 * shots. Shots come from ProjectileManager, are placed at or near the launcher, and are then given
 * their damage and whatever else the skill's level sets. A shot that could not be made comes back
 * null, so it is checked before use.
 */
#include "game/battle/skills/AreaLaunchers.h"

#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/common/Util.h"
#include "game/battle/effects/Decorations.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/skills/ShotEffects.h"
#include "game/battle/sound/PlaySoundObject.h"

namespace Tessary {
namespace {

// How far from the player the second and later whirlwinds of a volley rise.
constexpr float TornadoDistanceMin = 1.5f;
constexpr float TornadoDistanceMax = 2.5f;

}  // namespace

void Launcher_FrostNova::InitInfo() {
    // The base copies Launcher_Cool into m_fCool, which would otherwise stay 0 and leave no wait
    // between volleys.
    Launcher_Volley::InitInfo();
    BattleInfoManager::instance()->onDamagedPlayer += {this, &Launcher_FrostNova::OnDamagedPlayer};
}

void Launcher_FrostNova::OnDamagedPlayer() {
    // This volley runs beside the cooldown loop, whose current wait is neither restarted nor
    // shortened.
    if (m_bSpecial_1) Fire();
}

Engine::Routine Launcher_FrostNova::CoFire() {
    for (int i = 0; i < m_iFireCount; ++i) {
        Projectile* ring = Place(ProjectileManager::instance()->CreateFrostNova());
        // A failed ring is skipped without a pause, so the next one is tried at once.
        if (!ring) continue;
        ArmPiercing(*ring);
        ring->SetFreezingRate(m_fFreezingDurationRate);
        ring->Owner().SetLocalScale(Engine::Vector3(m_fScaleRate));
        co_await Interval();
    }
}

void Launcher_Incinerate::Describe(Engine::Description& d) {
    Launcher_Volley::Describe(d);
    d.Field("FireCount", FireCount);
    d.Field("FireDuration", FireDuration);
    d.Field("PlaySound", PlaySound);
}

Engine::Routine Launcher_Incinerate::CoFire() {
    if (PlaySound) PlaySound->SetEnabled(true);
    for (int i = 0; i < m_iFireCount; ++i) {
        Projectile* flame = Place(ProjectileManager::instance()->CreateIncinerate());
        if (!flame) continue;
        flame->LifeTime = m_fFireDuration;
        ArmPiercing(*flame);
        Hold(*flame);
        co_await Interval();
    }
    // The pause follows the last flame too: 4 flames at 0.05 s and an interval rate of 1 reach
    // this line after 0.2 s.
    if (PlaySound) PlaySound->SetEnabled(false);
}

void Launcher_Incinerate::Hold(Projectile& flame) const {
    if (m_bSpecial_1 && flame.Rotater) flame.Rotater->SetEnabled(true);
    // The parent is set first, because the local position and scale below are relative to it.
    flame.SetParent(m_bSpecial_1 ? &Owner() : PlayManager::instance()->CurrentPlayer()->BodyTransform.Get());
    flame.Owner().SetLocalPosition(Engine::Vector3(0));
    flame.Owner().SetLocalScale(Engine::Vector3(m_fScaleRate));
}

void Launcher_Laser::Describe(Engine::Description& d) {
    Launcher_Volley::Describe(d);
    d.Field("Range", Range);
    d.Field("FireCount", FireCount);
}

// Only the first beam is aimed.
Engine::Routine Launcher_Laser::CoFire() {
    // The range is passed squared. The target is picked once for the volley, and without one the
    // first beam is random as well.
    const EnemyManager::Target target = EnemyManager::instance()->GetRandomEnemy(Position(), Range * Range);
    for (int i = 0; i < m_iFireCount; ++i) {
        const Engine::Vector3 direction = i == 0 && target ? target.direction : Util::RandomVector();
        MakeBeam(direction);
        if (m_bSpecial_1) MakeBeam(-direction);
        co_await Interval();
    }
}

void Launcher_Laser::MakeBeam(const Engine::Vector3& direction) const {
    Projectile* beam = Place(ProjectileManager::instance()->CreateLaser());
    if (!beam) return;
    beam->SetDir(direction, true);
    ArmPiercing(*beam);
    beam->Owner().SetLocalScale({1, m_fScaleRate, 1});
    // This scales the lifetime that the beam was created with, so it must run just once for each
    // beam.
    beam->LifeTime *= m_fDurationRate;
}

// The first whirlwind rises at the launcher itself. If one cannot be made, the false result makes
// CoCool end the cooldown loop, though those already placed remain.
bool Launcher_Tornado::Fire() {
    for (int i = 0; i < m_iFireCount; ++i) {
        const Engine::Vector3 offset =
            i == 0 ? Engine::Vector3(0) : Util::RandomPosition(TornadoDistanceMin, TornadoDistanceMax);
        Projectile* whirlwind = PlaceShot(ProjectileManager::instance()->CreateTornado(), Position() + offset);
        Tornado* tornado = whirlwind ? whirlwind->Owner().GetComponent<Tornado>() : nullptr;
        if (!tornado) return false;
        ArmPiercing(*whirlwind);
        whirlwind->Owner().SetLocalScale(Engine::Vector3(m_fScaleRate));
        tornado->Init(m_fDurationRate, !m_bSpecial_1);
    }
    return true;
}

void Launcher_ChainLightning::Describe(Engine::Description& d) {
    // The interval is not for the scene to set.
    Launcher_Base::Describe(d);  // NOLINT(bugprone-parent-virtual-call)
    d.Field("Range_Max", Range_Max);
}

// Each bolt picks its own target, so one volley can strike several enemies. With nobody in range
// no bolt is created, and the loop moves on without a pause.
Engine::Routine Launcher_ChainLightning::CoFire() {
    for (int i = 0; i < m_iFireCount; ++i) {
        const EnemyManager::Target target = EnemyManager::instance()->GetRandomEnemy(Position(), Range_Max * Range_Max);
        Projectile* bolt = target ? Place(ProjectileManager::instance()->CreateChainLightning()) : nullptr;
        if (!bolt) continue;
        bolt->SetDir(target.direction, true);
        bolt->SetLevelInfo(0, 0, ShotDamageRate());
        bolt->BounceCount = m_iBounceCount;
        co_await Interval();
    }
}

}  // namespace Tessary
