/*
 * Runs the cooldown loop that the launchers share, along with helpers for placing, arming and
 * scattering shots. Applying a level starts the loop, which waits for play to begin and then
 * alternates between Fire and a wait. It ends only when Fire returns false, and m_IsSpent then
 * keeps later levels from starting it again.
 */
#include "game/battle/skills/Launcher_Base.h"

#include "game/battle/actors/Player.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/hud/CoolRoot.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {
namespace {

bool IsPlayerPlaying() {
    const Player* player = PlayManager::instance()->CurrentPlayer();
    return player && player->IsPlaying();
}

}  // namespace

void Launcher_Base::Describe(Engine::Description& d) {
    ActiveSkill::Describe(d);
    d.Field("Launcher_Cool", Launcher_Cool);
    d.Field("IsFirstIgnoreCool", IsFirstIgnoreCool);
}

void Launcher_Base::InitInfo() {
    m_fCool = Launcher_Cool;
    m_fCoolRate = 1;
}

void Launcher_Base::SetLevel(const SkillBase& skill) {
    // The rates return to 1 before the level is checked, so a skill without a level keeps no old
    // bonus.
    m_fDamageRate = m_fCoolRate = m_fFireIntervalRate = m_fScaleRate = 1;
    if (skill.Level <= 0) return;
    SumLevels(skill);
    StartCool();
}

void Launcher_Base::StartCool() {
    // At most one loop runs at a time, however often levels are applied.
    if (!m_coCool.IsRunning() && !m_IsSpent) m_coCool = StartRoutine(CoCool());
}

// The cooldown is read afresh each cycle, so a level-up never cuts a running wait.
Engine::Routine Launcher_Base::CoCool() {
    co_await Engine::Until(&IsPlayerPlaying);
    // When IsFirstIgnoreCool is false, Fire is not called here and the loop begins with a wait.
    m_IsSpent = IsFirstIgnoreCool && !Fire();
    while (!m_IsSpent) {
        const float cool = m_fCool * GetCoolRate();
        OnStartCool(cool);
        co_await Engine::Seconds(cool);
        m_IsSpent = !Fire();
    }
}

void Launcher_Base::OnStartCool(float cool) {
    if (Rules().hasGauge) UIManager::instance()->CoolRoot()->StartCool(Rules().kind, cool);
}

float Launcher_Base::GetCoolRate() const {
    // The parts are added, not multiplied: a rate of 1 with additions of -0.1 and -0.2 gives 0.7,
    // so a cooldown of 2 s lasts 1.4 s.
    return m_fCoolRate + BattleInfoManager::GetCoolTimeRate_Passive() + ResearchManager::instance()->GetCoolRate();
}

Engine::Vector3 Launcher_Base::Position() const {
    return Owner().Position();
}

Projectile* Launcher_Base::Place(Engine::SceneObject* shot) const {
    return PlaceShot(shot, Position());
}

void Launcher_Base::ArmPiercing(Projectile& shot) const {
    shot.SetLevelInfo(PassesThrough, 0, ShotDamageRate());
}

void Launcher_Volley::Describe(Engine::Description& d) {
    Launcher_Base::Describe(d);
    d.Field("FireInterval", FireInterval);
}

bool Launcher_Volley::Fire() {
    // Fire does not wait for the volley, so the cooldown counts from its first shot rather than
    // its last.
    StartRoutine(CoFire());
    return true;
}

Projectile* PlaceShot(Engine::SceneObject* shot, const Engine::Vector3& position) {
    if (!shot) return nullptr;
    shot->SetPosition(position);
    return shot->GetComponentInChildren<Projectile>();
}

Engine::Vector3 Scatter(const Engine::Vector3& direction, int shot, float randomDirRate) {
    // Only the scattered directions are normalized; the first is returned exactly as given.
    return shot == 0 ? direction : Engine::Normalized(direction + Util::RandomVector() * randomDirRate);
}

}  // namespace Tessary
