/*
 * Drives the real game for the benchmarks by sending playtest commands and moving a simulated
 * thumb. A run is started from the lobby, fed with enemies a second at a time and left again.
 * StartEmptyRun has to come before RunSecond, because it puts down the thumb that RunSecond then
 * moves.
 */
#include "bench/Game.h"

#include <fmt/core.h>
#include <time.h>

#include "bench/BareCrowd.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/skills/SkillBase.h"

namespace Bench {

using namespace Tessary;

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Game& Game::Get() {
    // Built on the first call, whose caller therefore pays for the start of the game.
    static Game game;
    return game;
}

// The folder is declared before the driver, so it exists when its path is taken here and is
// removed only after the driver is gone.
Game::Game() : m_Driver({.dataFolder = m_DataFolder.Path()}) {}

Playtest::Answer Game::Do(const std::string& command) {
    Playtest::Arguments arguments(command);
    Playtest::Answer answer = Playtest::Execute(m_Driver, arguments);
    if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

void Game::StartRun(int stageID) {
    LeaveRun();
    Do("until Lobby/LobbyWindow");
    Do(fmt::format("cheat run {}", stageID));
    Do("cheat invulnerable");
}

void Game::StartEmptyRun(Skills skills) {
    StartRun(1);
    Do("cheat quiet");
    for (int kind = 0; kind < SkillCount; ++kind) {
        Do(fmt::format("cheat skill {} {}", Engine::EnumName(static_cast<Skill_Kind>(kind)),
                       skills == Skills::Silent ? 0 : 99));
    }
    // The thumb goes down at the centre of the circle that RunSecond draws, and stays down until
    // LeaveRun releases it.
    m_Driver.Press(Engine::Screen::Size() / 2.0f);
}

void Game::LeaveRun() {
    m_Driver.Release();
    if (PlayManager::instance()->CurrentStep() == PlayManager::STEP::INGAME)
        PlayManager::instance()->EnterLobby(0, false);
    m_Driver.RunFrame();
}

void Game::RunSecond(int crowd) {
    EnemyManager& enemies = *EnemyManager::instance();
    for (int frame = 0; frame < 60; ++frame) {
        // Counts the living again in each frame and replaces the fallen at once, so the load stays
        // at `crowd`: with 998 alive of 1000, two are added.
        for (auto alive = std::ranges::count(enemies.List_Enemy(), false, &Enemy::IsDead); alive < crowd; ++alive) {
            enemies.CreateEnemy(1, false);
        }
        m_Driver.Move(Engine::Screen::Size() / 2.0f +
                      Engine::DirectionOf(Engine::Time::Now() * BareCrowd::TurnRate) * 30.0f);
    }
    // A time scale other than 1 would make the measured second cheaper or dearer than a normal
    // one, so the result is refused.
    if (Engine::Time::Scale() != 1) throw std::runtime_error("something holds the game");
}

}  // namespace Bench
