#pragma once

#include "game/battle/windows/SkillWindow.h"

namespace Tessary {

class InterpolaterNumber;

// The result of a run. It counts up the points, and pays and records the run when they are collected. From the moment
// it opens until then, the account keeps what a plain collect pays, so an end of the game here loses nothing.
class GameOverWindow : public RunSummaryWindow {
public:
    Engine::Handle<Engine::Text> Title;
    // The emblem and the sound of each outcome.
    Engine::Handle<Engine::SceneObject> ClearObj;
    Engine::Handle<Engine::SceneObject> DefeatObj;
    Engine::Handle<Engine::Text> KillCount;
    Engine::Handle<Engine::Text> GainGold_KillCount;
    Engine::Handle<Engine::Text> GainGold_ClearBonus;
    Engine::Handle<Engine::Text> GainGold_Total;
    Engine::Handle<InterpolaterNumber> KillCount_Interpolater;
    Engine::Handle<InterpolaterNumber> GainGold_KillCount_Interpolater;
    Engine::Handle<InterpolaterNumber> GainGold_ClearBonus_Interpolater;
    Engine::Handle<InterpolaterNumber> GainGold_Total_Interpolater;
    Engine::Handle<Engine::SceneObject> NewStageOpenObj;
    Engine::Handle<Engine::SceneObject> CollectButtonObj_Rv;
    Engine::Handle<Engine::SceneObject> CollectButtonObj;
    int m_iRVMultiple = 2;

    void Describe(Engine::Description& d) override;

    using BaseWindow::Open;
    void Open(bool isClear);

    // Only the first of these counts for a run.
    void OnClickCollect();
    void OnClickCollectx2();
    void OnClickClose() { ToLobby(false); }
    void ToLobby(bool viewRV);

private:
    Engine::Routine CoOpenDirection(bool isClear);

    int m_iGainGold_KillCount = 0;
    int m_iClearBonus = 0;
    bool m_isClearStage = false;
};

}  // namespace Tessary
