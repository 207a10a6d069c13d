/*
 * Moves the game between the lobby and a run, and takes a run through its phases. EnterGame makes
 * the player, readies the stage and changes the step; the free skill choice and the count-down
 * then report back through static events, and the second of them starts play. A clear comes in as
 * an event from StageManager and leads through slow motion to the result window, while GameOver
 * goes to the UI directly. SetStep stores the new step before it tells the listeners, so they can
 * already read it from CurrentStep.
 */
#include "game/battle/flow/PlayManager.h"

#include <cmath>
#include <optional>

#include "engine/scene/Time.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/time/TimeManager.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/effects/MainCamera.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/RootTransformManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/ContinuePanel.h"
#include "game/battle/hud/StageStartCountText.h"
#include "game/battle/windows/GameOverWindow.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/account/GameAnalyticsManager.h"
#include "game/meta/lobby/Popup_WelcomeGift.h"
#include "game/meta/lobby/TrialPopups.h"

namespace Tessary {
namespace {

constexpr float ClearTimeScale = 0.1f;
constexpr float ClearRecoveryRate = 1.0f / 3;  // of the time scale, each real second

// A stored count may already stand at the top of its range.
int CountOneMore(int count) {
    // Adding 1.0 makes the sum a double, so 2147483647 gives 2147483648.0 where an int sum would
    // overflow before Truncate saw it.
    return Engine::Truncate(count + 1.0);
}

}  // namespace

void PlayManager::Validate() const {
    ResourcesManager::RequireTemplate(PLAYER_PATH, PLAYER_NAME);
}

void PlayManager::OnStart() {
    Zentri::FrameRateManager::SetManualFrameRate(60);
    // Zero points count no finished run, and leaving STEP::NONE skips the greeting, so start-up
    // only sets up the lobby and tells the managers.
    EnterLobby(0, false);
    StageStartCountText::onFinishCount.Add({this, &PlayManager::OnFinishCount});
    BattleInfoManager::onEndFreeSkillSelect.Add({this, &PlayManager::EnterGameDirction});
    StageManager::onClearStage.Add({this, &PlayManager::StageClear});
}

// A trial lends the selected class for one run: the saved selection goes back to the player's own class at once, so
// that the next start finds that one however the run ends.
void PlayManager::EnterGame(int stageID, bool isExperience, ClassManager::Kind_Class oriKind) {
    ClassManager& classes = *ClassManager::instance();
    const ClassManager::User_Class* userClass = classes.GetSelectedClass();
    // Both checks come before the first change, so a refused start leaves the old player, the
    // selection and the play count as they were.
    if (!userClass || !StageManager::instance()->GetStageInfo(stageID)) return;

    if (m_CurrentPlayer) m_CurrentPlayer->Remove();
    m_CurrentPlayer = CreatePlayer();
    if (!m_CurrentPlayer) return;
    // The trial's class has to be noted here, before the selection goes back to oriKind; userClass
    // was fetched earlier as well and still serves SetClass below.
    m_TrialClassKind = userClass->Class;
    m_IsExperience = isExperience;
    m_iStageID = stageID;
    m_OriClassKind = oriKind;
    if (isExperience && classes.GetClass(oriKind)) classes.SetSelectedClass(oriKind);
    m_CurrentPlayer->SetClass(*userClass);

    AccountManager& account = *AccountManager::instance();
    account.SetPlayCount(CountOneMore(account.PlayCount()));
    GameAnalyticsManager::LogStartPlay(account.PlayCount());

    // The order matters: the stage's EnterGame also runs InitGame, so skills are applied after
    // that reset. SetStep then takes the run's time scale from BattleInfoManager, and onEnterGame
    // comes last, when stage, player and step are all in place.
    StageManager::instance()->EnterGame(m_iStageID);
    BattleInfoManager::instance()->ApplySkillToPlayer(true);
    SetStep(STEP::INGAME);
    BattleInfoManager::instance()->FreeSkillProcess();
    onEnterGame.Call();
}

// Runs when the count-down ends and relies on the player that EnterGame made. The stage goes
// first, so its clock has started before the player and the listeners act.
void PlayManager::StartGame() {
    StageManager::instance()->StartGame();
    m_CurrentPlayer->StartPlay();
    onStartGame.Call();
}

// The slow motion writes the engine's time scale itself, past the clock's factors.
Engine::Routine PlayManager::CoStageClear() {
    UIManager::instance()->ContinuePanel()->Hide();
    EnemyManager::instance()->KillAllEnemy();
    MainCamera::instance()->SetActiveMotionBlur(true);
    Engine::Time::SetScale(ClearTimeScale);
    // The climb uses real time, because scaled time would itself be slowed. From 0.1 to 1 at a
    // third per second it takes about 2.7 real seconds.
    while (Engine::Time::Scale() < 1) {
        co_await Engine::NextFrame();
        Engine::Time::SetScale(Engine::Time::Scale() + Engine::Time::RealDelta() * ClearRecoveryRate);
    }
    // The last step can overshoot, for example from 0.998 to about 1.004 at 60 frames a second, so
    // the scale is set to exactly 1.
    Engine::Time::SetScale(1);
    MainCamera::instance()->SetActiveMotionBlur(false);
    UIManager::instance()->GameOverWindow()->Open(true);
}

void PlayManager::GameOver() {
    // Set before the event, so that listeners which ask IsGameOver get true.
    m_IsGameOver = true;
    onGameOver();
    UIManager::instance()->OnGameOver();
}

void PlayManager::EnterLobby(int gainPoint, bool saveLocal) {
    // Counted before the save, so that the save can take in the new count.
    CountFinishedRun(gainPoint);
    if (saveLocal) Zentri::CloudManager::SaveLocal();
    SetStep(STEP::LOBBY);
    AccountManager::instance()->AddPoint(gainPoint);
}

// A result that is no run of this game's tables, or none that play could have had, is dropped.
void PlayManager::OnLoadComplete_CloudManager() {
    const std::optional<RunResult> result = AccountManager::UncollectedResult();
    if (!result) return;
    // Taken out of the account before it is checked or paid, so that one result cannot be paid
    // twice and a bad one does not come back at the next load.
    AccountManager::SetUncollectedResult(std::nullopt);
    StageManager& stage = *StageManager::instance();
    if (!stage.GetStageInfo(result->StageID) || result->KillCount < 0 || result->Point < 0 ||
        !std::isfinite(result->PlayTime) || result->PlayTime < 0) {
        return;
    }
    AccountManager& account = *AccountManager::instance();
    stage.RecordResult(*result);
    if (result->IsClear) {
        // A clear of stage 3 selects stage 4 if the table has it; after the last stage the
        // selection stays.
        if (stage.GetStageInfo(result->StageID + 1)) stage.SetSelectedStageID(result->StageID + 1);
        account.ClearStage(result->StageID);
    }
    CountFinishedRun(result->Point);
    account.AddPoint(result->Point);
}

// A run that brought no points is not counted as finished.
void PlayManager::CountFinishedRun(int gainPoint) {
    if (gainPoint <= 0) return;
    AccountManager& account = *AccountManager::instance();
    account.SetPlayEndCount(CountOneMore(account.PlayEndCount()));
    GameAnalyticsManager::LogEndPlay(account.PlayEndCount());
}

void PlayManager::SetStep(STEP step) {
    const bool isStartUp = std::exchange(m_CurrentStep, step) == STEP::NONE;
    if (step == STEP::INGAME) {
        m_IsGameOver = false;
        Zentri::TimeManager::SetTimeBaseScale(BattleInfoManager::instance()->BaseTimeScale);
    } else if (step == STEP::LOBBY) {
        // Greeting comes before onChangeStep, so by the time the managers clear themselves the
        // trial flag is already down.
        if (!isStartUp) GreetInLobby();
        Zentri::TimeManager::SetTimeBaseScale(1);
        StartLobby();
    }
    onChangeStep(step);
}

void PlayManager::GreetInLobby() {
    const AccountManager& account = *AccountManager::instance();
    // Reading the flag also resets it, so the trial popup opens once for each trial. It takes
    // precedence over the welcome gift, which then waits for a later return to the lobby.
    if (std::exchange(m_IsExperience, false)) {
        UIManager::instance()->Popup_OpenAI()->Open(m_TrialClassKind);
    } else if (!account.ReceiveWelcomeGift() && account.PlayCount() >= 1) {
        UIManager::instance()->Popup_WelcomeGift()->Open();
    }
}

void PlayManager::StartLobby() {
    if (m_CurrentPlayer) m_CurrentPlayer->Remove();
}

Player* PlayManager::CreatePlayer() {
    // A missing template gives null here, and EnterGame then stops before it touches the selection
    // or the stage.
    Engine::SceneObject* object = ResourcesManager::instance()->CreateObject(
        PLAYER_PATH, PLAYER_NAME, RootTransformManager::instance()->Root_Player);
    return object ? object->GetComponent<Player>() : nullptr;
}

void PlayManager::SetPlayer(Player* player) {
    m_CurrentPlayer = player;
}

}  // namespace Tessary
