#pragma once

#include <string_view>

#include "framework/core/components/SceneSingleton.h"
#include "framework/core/events/EventEx.h"
#include "game/meta/progress/ClassManager.h"

namespace Tessary {

class Player;

// Decides whether the lobby or a run is live. Managers prepare and clear themselves from onChangeStep, to which they
// subscribe as they are created, so the scene lists this one before them.
class PlayManager : public Zentri::SceneSingleton<PlayManager> {
public:
    enum class STEP { NONE, LOBBY, INGAME };

    using cbPlayManager = Zentri::EventEx::On<>;
    using cbPlayManager_Step = Zentri::EventEx::On<STEP>;

    static constexpr std::string_view PLAYER_PATH = "Character/Player/";
    static inline const std::string PLAYER_NAME = "Player";

    static inline Zentri::EventEx::Type<> onEnterGame;
    // The entry animation and the count-down, after the free picks.
    static inline Zentri::EventEx::Type<> onEnterGameDirection;
    static inline Zentri::EventEx::Type<> onStartGame;

    cbPlayManager_Step onChangeStep;
    cbPlayManager onGameOver;

    // Has the manager's Clear called at each lobby step, for as long as the manager lives.
    template <class Manager>
    static void ClearInLobby(Manager& manager) {
        const auto onStep = [&manager](STEP step) {
            if (step == STEP::LOBBY) manager.Clear();
        };
        Engine::Handle<PlayManager>(instance())->onChangeStep += {&manager, onStep};
    }

    void Validate() const override;
    void OnStart() override;

    // A run, in the order in which it goes. Without a stage, class or player template the lobby stays.
    void EnterGame(int stageID, bool isExperience, ClassManager::Kind_Class oriKind);
    void EnterGameDirction() { onEnterGameDirection.Call(); }
    void OnFinishCount() { StartGame(); }
    void StartGame();
    void StageClear() { StartRoutine(CoStageClear()); }
    void GameOver();
    void EnterLobby(int gainPoint, bool saveLocal);

    void SetStep(STEP step);
    void StartLobby();
    Player* CreatePlayer();
    // Pays a result that was showing when the game last ended, as a plain collect pays it.
    void OnLoadComplete_CloudManager();

    // Null in the lobby.
    Engine::Handle<Player> CurrentPlayer() const { return m_CurrentPlayer; }
    void SetPlayer(Player* player);
    STEP CurrentStep() const { return m_CurrentStep; }
    void SetCurrentStep(STEP step) { m_CurrentStep = step; }
    bool IsGameOver() const { return m_IsGameOver; }
    void SetIsGameOver(bool isGameOver) { m_IsGameOver = isGameOver; }
    // The run is the trial of a class.
    bool IsExperience() const { return m_IsExperience; }
    void SetIsExperience(bool isExperience) { m_IsExperience = isExperience; }
    // The class that was selected before the trial.
    ClassManager::Kind_Class OriClassKind() const { return m_OriClassKind; }
    void SetOriClassKind(ClassManager::Kind_Class kind) { m_OriClassKind = kind; }
    // The class of the trial run, which is selected for that run alone.
    ClassManager::Kind_Class TrialClassKind() const { return m_TrialClassKind; }

private:
    Engine::Routine CoStageClear();
    void GreetInLobby();
    void CountFinishedRun(int gainPoint);

    Engine::Handle<Player> m_CurrentPlayer;
    bool m_IsGameOver = false;
    bool m_IsExperience = false;
    int m_iStageID = 0;
    ClassManager::Kind_Class m_OriClassKind = ClassManager::Kind_Class::Count;
    ClassManager::Kind_Class m_TrialClassKind = ClassManager::Kind_Class::Count;
    STEP m_CurrentStep = STEP::NONE;
};

}  // namespace Tessary
