#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/Player.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// The real game in the lobby, with a new account that has loaded.
class GameTest : public EngineTest {
protected:
    // Each setting replaces the shipped one before the game starts.
    explicit GameTest(std::initializer_list<std::pair<std::string, std::string>> settings = {});

    static Tessary::PlayManager& Play() { return *Tessary::PlayManager::instance(); }
    static Tessary::BattleInfoManager& Battle() { return *Tessary::BattleInfoManager::instance(); }
    static Tessary::Player& Hero() { return *Play().CurrentPlayer(); }
    // The path starts below the interface root.
    static bool IsShown(const std::string& path) { return Find("UI/" + path).IsActiveInHierarchy(); }

    // Throws when it has not come true after that many real seconds.
    void RunUntil(const std::function<bool()>& done, double seconds = 10);

    // Enters the stage and runs the count-down. The account must have no free picks.
    void StartRun(int stageID = 1);
    // The same on an empty field: no waves, no drops and no base projectile, so that only the test acts.
    void StartQuietRun(int stageID = 1);
    // At that offset from the player. It starts with the next frame, so its fields can still be changed.
    static Tessary::Enemy& Spawn(int id, Engine::Vector2 offset);
};

}  // namespace Testing
