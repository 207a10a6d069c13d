/*
 * Brings the real main scene to the lobby and from there into a run, advancing frames until each
 * state is reached.
 */
#include "tests/game/GameTest.h"

#include "app/Components.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/ItemManager.h"

namespace Testing {

using namespace Tessary;

GameTest::GameTest(std::initializer_list<std::pair<std::string, std::string>> settings) {
    for (const auto& [key, value] : settings) m_Settings.Set(key, value);
    // The engine is already running when this body starts, so changed settings need a restart
    // before the scene is loaded.
    if (settings.size() > 0) Restart();
    App::RegisterComponents();
    Engine::Scene::Load(SourcePath("assets/scene/Main.yaml"));
    RunFrames();
    RunUntil([] { return IsShown("Lobby/LobbyWindow"); });
}

void GameTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; !done(); waited += FrameLength) {
        if (waited > seconds) throw std::runtime_error("waited in vain");
        RunFrames();
    }
}

void GameTest::StartRun(int stageID) {
    Play().EnterGame(stageID, false, ClassManager::Kind_Class::Count);
    RunUntil([] { return Hero().IsPlaying(); });
}

void GameTest::StartQuietRun(int stageID) {
    // The tables are empty only while the run starts, and are put back for the test to use.
    // Enemies that came during the count-down are cleared afterwards.
    const auto tables = std::exchange(ItemManager::instance()->ItemGenerateInfos, {});
    StartRun(stageID);
    ItemManager::instance()->ItemGenerateInfos = tables;
    EnemyManager::instance()->Clear();
    Hero().ReceiverOf(Skill_Kind::BaseProjectile)->Owner().SetActive(false);
    RunFrames();
}

Enemy& GameTest::Spawn(int id, Engine::Vector2 offset) {
    Engine::SceneObject& enemy = *Engine::Handle<Engine::SceneObject>(EnemyManager::instance()->CreateEnemy(id, false));
    enemy.SetPosition(Hero().Position() + Engine::Vector3(offset, 0));
    return *enemy.GetComponent<Enemy>();
}

}  // namespace Testing
