#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "framework/core/events/EventEx.h"
#include "game/battle/actors/Waves.h"

namespace Engine {
class Renderer;
class Sprite;
}  // namespace Engine

namespace Tessary {

struct RunResult;

// The stage table, the goal and the records of a run, and the endless field around the player.
class StageManager : public Zentri::SceneSingleton<StageManager> {
public:
    static constexpr float BGObject_UpdateInterval = 0.25f;
    static constexpr int BLOCK_SIZE = 40;
    static constexpr std::string_view BG_PATH = "BG_Object/";

    enum class StageClearCondition { Time, KillCount };

    using EnemyGenerateInfo = Tessary::EnemyGenerateInfo;
    using Stage_EnemyGenerateInfo = Tessary::Stage_EnemyGenerateInfo;

    struct BGPanel_GenerateInfo {
        std::string Name_BGObject;
        float Generate_Rate = 1;  // not read: the choice is even
        int PlaneIndex = 0;       // read from a stage's first entry alone

        void Describe(Engine::Description& d);
        void Validate() const;
    };

    struct StageInfo {
        int ID = 0;
        std::string Name;
        std::string Name_Eng;
        int ID_ItemGenInfo = 1;
        StageClearCondition ClearCondition = StageClearCondition::Time;
        int ClearValue = 180;
        int ClearBonus = 1000;
        float EnemySpeedRate = 1;
        int EnemyGenerateInfoID = 1;
        const Engine::Sprite* Icon = nullptr;
        std::vector<BGPanel_GenerateInfo> GenerateBGPanelInfo;
        // Not read: waves come from the tables of EnemyManager.
        std::vector<Stage_EnemyGenerateInfo> EnemyGenerateInfo;
        std::vector<Stage_EnemyGenerateInfo> DangerEnemyGenerateInfo;

        void Describe(Engine::Description& d);
    };

    static inline Zentri::EventEx::Type<> onClearStage;

    std::vector<Engine::Handle<Engine::SceneObject>> BGPlanes;
    float DifficultyStartTime = 600;
    float DifficultyInterval = 60;
    float DifficultyHpRate = 0.05f;
    float DifficultyPowerRate = 0.05f;
    std::vector<StageInfo> StageInfos;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;

    // The table. A stored selection that has no row reads as stage 1.
    int SelectedStageID() const;
    void SetSelectedStageID(int stageID);
    const StageInfo* GetStageInfo(int id) const;
    const StageInfo* CurrentStageInfo() const { return m_CurrentStageInfo; }
    void SetStageID(int stageID);
    bool IsExistNextStage() const;
    void ToNextStage();

    // A run.
    void EnterGame(int stageID);
    void StartGame();
    void SetClearStage();
    // A run ends once, by the player's death or the clear, whichever is first. False when it had ended already.
    bool EndRun();
    // The run as it ended; its time stops at the end.
    RunResult Result(bool isClear, int point) const;
    // Writes the run's records to the account.
    void OnFinishGame(bool isClear);
    // The best and total time and kills of a result, of this run or of one kept from an earlier start.
    void RecordResult(const RunResult& result);
    void Clear();

    // From EnterGame until the run has ended.
    bool IsRunAlive() const { return m_IsRunAlive; }
    // Stays set until the next run's play starts.
    bool IsClearStage() const { return m_IsClearStage; }
    // From the clear until the lobby.
    bool HasEndedInClear() const { return m_IsClearStage && !m_IsRunAlive && m_CurrentStageInfo; }
    // Game time since play started. It stops when the run ends.
    float PlayTime() const;
    int GetDifficultyStep() const;

    // The account's records.
    float GetBestTime() const { return GetBestTime(SelectedStageID()); }
    int GetBestKill() const { return GetBestKill(SelectedStageID()); }
    float GetTotalTime() const { return GetTotalTime(SelectedStageID()); }
    float GetBestTime(int stageId) const;
    int GetBestKill(int stageId) const;
    float GetTotalTime(int stageId) const;
    std::int64_t GetTotalKill() const;

    // Block k is centred on 40 k. A bound belongs to the block farther from 0.
    static int BlockOf(float coordinate);

private:
    Engine::Routine CoCheckClear();
    bool IsGoalReached() const;

    void LoadGround();
    Engine::Routine CoStreamPanels();
    void KeepPanelsAround(const Engine::Vector3& position);
    Engine::SceneObject& CreatePanel(const std::string& key, int column, int row);

    const StageInfo* m_CurrentStageInfo = nullptr;
    std::map<std::string, Engine::Handle<Engine::SceneObject>> m_dicBGPanel;
    Engine::Handle<Engine::Renderer> m_mrBGPlane;
    Engine::Color BGPlaneOriColor;
    float m_fStartTime = 0;
    float m_fResultTime = 0;
    bool m_IsClearStage = false;
    bool m_IsRunAlive = false;
};

}  // namespace Tessary
