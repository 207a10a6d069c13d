/*
 * Keeps the skills that circle the player in step with their level: rings of orbs, shooting
 * spirits and a damage field. SetLevel sums the level's values, then shows, scales or arms the
 * parts, while OnPhysicsStep turns a root object once the skill has a level. The only objects
 * requested here are the spirits' shots. Manager_Spirit alone works on a cooldown, and its Fire
 * hands the same volley values to each active Spirit, which aims for itself.
 */
#include "game/battle/skills/Companions.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/actors/ProjectileManager.h"

namespace Tessary {

void Manager_Satellite::Describe(Engine::Description& d) {
    ActiveSkill::Describe(d);
    d.Required("RootTransform", RootTransform);
    d.Required("Roots", Roots);
    d.Field("RotateSpeed", RotateSpeed);
    d.Field("Satellite_Scale", Satellite_Scale);
}

void Manager_Satellite::OnPhysicsStep() {
    if (m_iLevel > 0) RootTransform->Turn(RotateSpeed * m_fRotateSpeedRate * Engine::Time::Delta());
}

void Manager_Satellite::SetLevel(const SkillBase& skill) {
    if (skill.Level <= 0) return;
    SumLevels(skill);
    // A negative launcher count is treated as 0, so there is at least one orb. Level 3 with one
    // extra launcher gives 4 orbs, which is ring 3.
    const int orbs = skill.Level + std::max(m_iLauncherCount, 0);
    if (m_bSpecial_1) {
        // The special keeps to ring 0 and turns the count into size. With scales 0.3 and 1, 5 orbs
        // give 0.3 * 6 = 1.8, and 6 would give 2.1 but stop at 1.85.
        ShowRing(0, std::min(Satellite_Scale * (m_fScaleRate + static_cast<float>(orbs)), Scale_Max));
    } else {
        ShowRing(orbs - 1, Satellite_Scale * m_fScaleRate);
    }
}

void Manager_Satellite::ShowRing(int shown, float orbScale) {
    // All rings are visited so that the one shown before gets hidden. An index past the end shows
    // none, so Roots needs a ring for the highest orb count.
    for (int ring = 0; ring < std::ssize(Roots); ++ring) {
        Roots[ring]->SetActive(ring == shown);
        if (ring != shown) continue;
        for (Projectile* orb : Roots[ring]->GetComponentsInChildren<Projectile>()) {
            orb->SetLevelInfo(0, 0, ShotDamageRate());
            orb->Owner().SetLocalScale(Engine::Vector3(orbScale));
        }
    }
}

void Spirit::Describe(Engine::Description& d) {
    d.Field("RandomDirRate", RandomDirRate);
}

// Aims once for the whole volley. With no enemy in range nothing is shot, and the manager simply
// tries again after its next cooldown.
void Spirit::Fire(int fireCount, int penetrationCount, float boomScaleRate, float damageRate, float rangeSqr,
                  float fireInterval) {
    const EnemyManager::Target target = EnemyManager::instance()->GetClosestEnemy(Owner().Position(), rangeSqr);
    if (!target) return;
    StartRoutine(CoFire({target.direction, fireCount, penetrationCount, boomScaleRate, damageRate, fireInterval}));
}

// The volley is taken by value because the routine outlives the call to Fire and needs its own
// copy after each pause.
Engine::Routine Spirit::CoFire(Volley volley) {
    for (int i = 0; i < volley.fireCount; ++i) {
        Projectile* shot = PlaceShot(ProjectileManager::instance()->CreateSpiritProjectile(), Owner().Position());
        if (!shot) continue;
        shot->SetDir(Scatter(volley.direction, i, RandomDirRate), true);
        shot->SetLevelInfo(volley.penetrationCount, volley.boomScaleRate, volley.damageRate);
        // With an interval of 0 the whole volley leaves at once.
        if (volley.fireInterval > 0) co_await Engine::Seconds(volley.fireInterval);
    }
}

void Manager_Spirit::Describe(Engine::Description& d) {
    Launcher_Base::Describe(d);
    d.Field("Range_Max", Range_Max);
    d.Field("FireInterval", FireInterval);
    d.Field("RotateSpeed", RotateSpeed);
    d.Required("RootTransform", RootTransform);
    d.Required("Spirits", Spirits);
    d.Required("SpiritRoots", SpiritRoots);
}

void Manager_Spirit::Validate() const {
    Launcher_Base::Validate();
    // SetLevel uses one index for both lists, so their lengths must match.
    Engine::Require(SpiritRoots.size() == Spirits.size(), "expected a mount in SpiritRoots for each of the Spirits");
}

void Manager_Spirit::OnPhysicsStep() {
    if (m_iLevel > 0) RootTransform->Turn(RotateSpeed * Engine::Time::Delta());
}

void Manager_Spirit::SetLevel(const SkillBase& skill) {
    SumLevels(skill);
    if (skill.Level > 0) {
        RootTransform->SetActive(true);
    } else {
        // A count of 0 makes the loop below hide every spirit.
        m_iLauncherCount = 0;
    }
    for (int i = 0; i < std::ssize(Spirits); ++i) {
        const bool shown = i < m_iLauncherCount;
        Spirits[i]->Owner().SetActive(shown);
        if (!shown) continue;
        // Three spirits are turned to 0, 120 and 240 degrees.
        SpiritRoots[i]->SetLocalRotation(
            Engine::FromAngle(360 * static_cast<float>(i) / static_cast<float>(m_iLauncherCount)));
    }
    StartCool();
}

bool Manager_Spirit::Fire() {
    for (int i = 0; i < m_iLauncherCount && i < std::ssize(Spirits); ++i) {
        Spirits[i]->Fire(m_iFireCount, m_iPenetrationCount, m_fBoomScaleRate, ShotDamageRate(), Range_Max * Range_Max,
                         FireInterval);
    }
    return true;
}

void Manager_DamageField::Describe(Engine::Description& d) {
    ActiveSkill::Describe(d);
    d.Required("RootTransform", RootTransform);
    d.Required("DamageField", DamageField);
    d.Field("RotateSpeed", RotateSpeed);
}

void Manager_DamageField::OnPhysicsStep() {
    if (m_iLevel > 0) RootTransform->Turn(RotateSpeed * Engine::Time::Delta());
}

void Manager_DamageField::SetLevel(const SkillBase& skill) {
    RootTransform->SetActive(skill.Level > 0);
    // Without a level the field is only hidden, and its old size and damage stay until the next
    // level is applied.
    if (skill.Level <= 0) return;
    SumLevels(skill);
    DamageField->Owner().SetLocalScale(Engine::Vector3(m_fScaleRate));
    DamageField->SetLevelInfo(0, 0, ShotDamageRate());
}

}  // namespace Tessary
