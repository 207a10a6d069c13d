#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "game/battle/actors/Waves.h"

namespace Tessary {

class Enemy;

// Runs the stage's waves, knows every enemy on the field, and finds the targets of the skills.
class EnemyManager : public Zentri::SceneSingleton<EnemyManager> {
public:
    static constexpr std::string_view ENEMY_PATH = "Character/Enemy/";

    struct EnemyInfo {
        int ID = 0;
        std::string Name;
        float GenDistance_Min = 10;
        float GenDistance_Max = 15;

        void Describe(Engine::Description& d);
        void Validate() const;
    };

    // The waves of one stage. The last repeats for ever.
    struct EnemyGenerateInfoRoot {
        int ID = 0;
        std::vector<Stage_EnemyGenerateInfo> EnemyGenerateInfo;

        void Describe(Engine::Description& d);
    };

    // What a query found; false when it found no enemy.
    struct Target {
        Enemy* enemy = nullptr;
        float distanceSqr = 0;
        Engine::Vector3 direction{0};

        explicit operator bool() const { return enemy != nullptr; }
    };

    using Enemies = std::span<Enemy* const>;

    std::vector<EnemyInfo> EnemyInfos;
    std::vector<EnemyGenerateInfoRoot> EnemyGenerateInfoRoots;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;

    // Waves.
    void SetEnemyGenInfo(int genInfoID);
    void Stop() { StopAllRoutines(); }
    void CreateEnemy(const Stage_EnemyGenerateInfo& step);
    Engine::SceneObject* CreateEnemy(int id, bool forward);
    void KillAllEnemy();
    void RemoveAllEnemy();
    void Clear();

    // Every enemy that has started and is not yet destroyed, the dying included, oldest first.
    Enemies List_Enemy() const { return m_Enemies; }
    void AddEnemy(Enemy& enemy);
    void RemoveEnemy(Enemy& enemy) { std::erase(m_Enemies, &enemy); }

    // Both find living enemies only, and the closest one must also be within the run's sight.
    Target GetClosestEnemy(const Engine::Vector3& position, float rangeSqr, Enemies ignore = {}) const {
        return GetClosestEnemy(m_Enemies, position, rangeSqr, ignore);
    }
    static Target GetClosestEnemy(Enemies enemies, const Engine::Vector3& position, float rangeSqr, Enemies ignore);
    Target GetRandomEnemy(const Engine::Vector3& position, float rangeSqr) const;

private:
    Engine::Routine CoWaves();
    Engine::Routine CoSpawn();

    std::vector<Enemy*> m_Enemies;
    int m_iEnemyGenerateInfoRootID = 0;
    std::span<const Stage_EnemyGenerateInfo> m_EnemyGenInfo;
    const Stage_EnemyGenerateInfo* m_CurrentGenInfo = nullptr;
    std::size_t m_iGenStep = 0;
    Engine::RoutineHandle GenEnemyProcess;
};

}  // namespace Tessary
