/*
 * Presents the outcome of a run and turns it into points for the lobby. Open(bool) fixes the
 * points and the outcome in members, stores the uncollected result, and starts a routine that
 * reveals the lines and then the buttons. The buttons end in ToLobby, which pays from those same
 * members, so they must stay unchanged while the window is open.
 */
#include "game/battle/windows/GameOverWindow.h"

#include "engine/ui/Text.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/InterpolaterNumber.h"
#include "game/battle/windows/PauseWindow.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {
namespace {

constexpr float OpeningSeconds = 0.5f;
constexpr float PopSeconds = 0.2f;
constexpr float SecondsBetweenButtons = 1;

void PopIn(Engine::SceneObject& object) {
    Util::ShowObj(object, PopSeconds, 1);
}

Engine::Routine CoPopLine(Engine::Handle<Engine::Text> line, Engine::Handle<InterpolaterNumber> counter) {
    PopIn(line->Owner());
    counter->SetValue(0);
    co_await Engine::Seconds(PopSeconds);
}

Engine::Routine CoCountUp(Engine::Handle<InterpolaterNumber> counter, int to) {
    counter->Play(0, static_cast<float>(to));
    co_await Engine::Seconds(counter->Duration);
}

}  // namespace

void GameOverWindow::Describe(Engine::Description& d) {
    RunSummaryWindow::Describe(d);
    d.Required("Title", Title);
    d.Required("ClearObj", ClearObj);
    d.Required("DefeatObj", DefeatObj);
    d.Required("KillCount", KillCount);
    d.Required("GainGold_KillCount", GainGold_KillCount);
    d.Required("GainGold_ClearBonus", GainGold_ClearBonus);
    d.Required("GainGold_Total", GainGold_Total);
    d.Required("KillCount_Interpolater", KillCount_Interpolater);
    d.Required("GainGold_KillCount_Interpolater", GainGold_KillCount_Interpolater);
    d.Required("GainGold_ClearBonus_Interpolater", GainGold_ClearBonus_Interpolater);
    d.Required("GainGold_Total_Interpolater", GainGold_Total_Interpolater);
    d.Required("NewStageOpenObj", NewStageOpenObj);
    d.Required("CollectButtonObj_Rv", CollectButtonObj_Rv);
    d.Required("CollectButtonObj", CollectButtonObj);
    d.Field("m_iRVMultiple", m_iRVMultiple);
    d.Handler("OnClickCollect", &GameOverWindow::OnClickCollect);
    d.Handler("OnClickCollectx2", &GameOverWindow::OnClickCollectx2);
    d.Handler("OnClickClose", &GameOverWindow::OnClickClose);
}

void GameOverWindow::Open(bool isClear) {
    UIManager& ui = *UIManager::instance();
    // Dismiss instead of Close, since Close would start the stick's wait and release a game that
    // is over.
    ui.PauseWindow()->Dismiss();
    ClearObj->SetActive(isClear);
    DefeatObj->SetActive(!isClear);
    // The routine brings these back one by one, so whatever an earlier result left visible has to
    // go first.
    for (Engine::SceneObject* object :
         {&KillCount->Owner(), &GainGold_KillCount->Owner(), &GainGold_ClearBonus->Owner(), &GainGold_Total->Owner(),
          &*CollectButtonObj_Rv, &*CollectButtonObj, &*NewStageOpenObj}) {
        object->SetActive(false);
    }

    Open();
    const BattleInfoManager& run = *BattleInfoManager::instance();
    const StageManager& stage = *StageManager::instance();
    m_iGainGold_KillCount = run.GetPoint();
    // A defeat, or a run without stage info, pays for kills alone.
    m_iClearBonus = isClear && stage.CurrentStageInfo() ? stage.CurrentStageInfo()->ClearBonus : 0;
    m_isClearStage = isClear;
    // The stored sum is the plain one: 120 points and a bonus of 50 store 170, without
    // m_iRVMultiple.
    AccountManager::SetUncollectedResult(stage.Result(isClear, m_iGainGold_KillCount + m_iClearBonus));
    Title->SetText(isClear ? "STAGE CLEAR" : "GAME OVER");
    ui.SetBaseTimeScale(1);
    // A reveal still running from an earlier opening would write to the same counters.
    StopAllRoutines();
    StartRoutine(CoOpenDirection(isClear));
}

Engine::Routine GameOverWindow::CoOpenDirection(bool isClear) {
    const BattleInfoManager& run = *BattleInfoManager::instance();
    const StageManager& stage = *StageManager::instance();
    co_await Engine::Seconds(OpeningSeconds);

    co_await CoPopLine(KillCount, KillCount_Interpolater);
    co_await CoCountUp(KillCount_Interpolater, run.KillCount());
    co_await CoPopLine(GainGold_KillCount, GainGold_KillCount_Interpolater);
    co_await CoCountUp(GainGold_KillCount_Interpolater, m_iGainGold_KillCount);
    co_await CoPopLine(GainGold_ClearBonus, GainGold_ClearBonus_Interpolater);
    // Without a bonus the line still appears, but it stays at 0 and the total follows without a
    // wait for counting.
    if (m_iClearBonus > 0) co_await CoCountUp(GainGold_ClearBonus_Interpolater, m_iClearBonus);
    co_await CoPopLine(GainGold_Total, GainGold_Total_Interpolater);
    co_await CoCountUp(GainGold_Total_Interpolater, m_iGainGold_KillCount + m_iClearBonus);

    // Asked while the stage just played is still the current one; ToLobby moves on to the next
    // only when the result is collected.
    NewStageOpenObj->SetActive(isClear && stage.IsExistNextStage());
    co_await Engine::Seconds(PopSeconds);
    PopIn(*CollectButtonObj_Rv);
    co_await Engine::Seconds(SecondsBetweenButtons);
    PopIn(*CollectButtonObj);
}

void GameOverWindow::OnClickCollect() {
    // ToLobby checks this as well, but by then a second press would already have changed the count
    // below.
    if (!IsOpen()) return;
    // Counts plain collects in a row: the multiplied collect sets it back to 0, and OnClickClose
    // leaves it alone.
    AccountManager::SetNoViewCount_CollectRV(Engine::Truncate(AccountManager::NoViewCount_CollectRV() + 1.0));
    ToLobby(false);
}

void GameOverWindow::OnClickCollectx2() {
    if (!IsOpen()) return;
    AccountManager::SetNoViewCount_CollectRV(0);
    ToLobby(true);
}

void GameOverWindow::ToLobby(bool viewRV) {
    if (!IsOpen()) return;
    // Closing comes first because it makes IsOpen false, which turns away any further press before
    // it can pay again.
    Close();
    // All of it reaches the disk in this frame, so the result is paid either once, or never and then at the next start.
    StageManager& stage = *StageManager::instance();
    stage.OnFinishGame(m_isClearStage);
    if (m_isClearStage && stage.CurrentStageInfo()) {
        stage.ToNextStage();
        AccountManager::instance()->ClearStage(stage.CurrentStageInfo()->ID);
    }
    AccountManager::SetUncollectedResult(std::nullopt);
    const int points = m_iGainGold_KillCount + m_iClearBonus;
    // With 120 points, a bonus of 50 and a multiple of 2, this passes 340 for the multiplied
    // collect and 170 for the others.
    PlayManager::instance()->EnterLobby(viewRV ? points * m_iRVMultiple : points, true);
}

}  // namespace Tessary
