/*
 * Runs a stage from its table row to its recorded result. EnterGame picks the row, shows its
 * ground and starts a routine that keeps nine panels around the player; StartGame starts the clock
 * and a second routine that waits for the goal. Both the clear and an outside end go through
 * EndRun, which freezes the play time and lets only the first caller succeed. Clear, called at
 * each lobby step, drops the row and stops both routines, so later readers must expect a null
 * current stage.
 */
#include "game/battle/flow/StageManager.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "framework/core/text/Format.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/RootTransformManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {

void StageManager::BGPanel_GenerateInfo::Describe(Engine::Description& d) {
    d.Field("Name_BGObject", Name_BGObject);
    d.Field("Generate_Rate", Generate_Rate);
    d.Field("PlaneIndex", PlaneIndex);
}

void StageManager::BGPanel_GenerateInfo::Validate() const {
    // An entry may leave its name empty, and LoadGround skips such an entry too.
    if (!Name_BGObject.empty()) ResourcesManager::RequireTemplate(BG_PATH, Name_BGObject);
}

void StageManager::StageInfo::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("Name", Name);
    d.Field("Name_Eng", Name_Eng);
    d.Field("ID_ItemGenInfo", ID_ItemGenInfo);
    d.Field("ClearCondition", ClearCondition);
    d.Field("ClearValue", ClearValue);
    d.Field("ClearBonus", ClearBonus);
    d.Field("EnemySpeedRate", EnemySpeedRate);
    d.Field("EnemyGenerateInfoID", EnemyGenerateInfoID);
    d.Field("Icon", Icon);
    d.Field("GenerateBGPanelInfo", GenerateBGPanelInfo);
    d.Field("EnemyGenerateInfo", EnemyGenerateInfo);
    d.Field("DangerEnemyGenerateInfo", DangerEnemyGenerateInfo);
}

void StageManager::Describe(Engine::Description& d) {
    d.Field("BGPlanes", BGPlanes);
    d.Field("DifficultyStartTime", DifficultyStartTime);
    d.Field("DifficultyInterval", DifficultyInterval);
    d.Field("DifficultyHpRate", DifficultyHpRate);
    d.Field("DifficultyPowerRate", DifficultyPowerRate);
    d.Field("StageInfos", StageInfos);
}

void StageManager::Validate() const {
    // GetDifficultyStep truncates the interval to a whole number and divides by it; 0.5 would turn
    // into 0.
    Engine::Require(DifficultyInterval >= 1, "expected a DifficultyInterval of at least 1");
    for (const StageInfo& stage : StageInfos) {
        // A stage without entries gets plane -1 and so fails the range test below. LoadGround
        // relies on this check: it takes the first entry and its plane without testing either.
        const int plane = stage.GenerateBGPanelInfo.empty() ? -1 : stage.GenerateBGPanelInfo[0].PlaneIndex;
        Engine::Require(plane >= 0 && plane < std::ssize(BGPlanes) && BGPlanes[plane],
                        Zentri::Format("stage {0} needs a GenerateBGPanelInfo that names a ground plane", stage.ID));
    }
}

void StageManager::OnCreate() {
    SceneSingleton::OnCreate();
    PlayManager::ClearInLobby(*this);
}

int StageManager::SelectedStageID() const {
    const int stored = AccountManager::instance()->SelectedStageID();
    return GetStageInfo(stored) ? stored : 1;
}

void StageManager::SetSelectedStageID(int stageID) {
    AccountManager::instance()->SetSelectedStageID(stageID);
}

const StageManager::StageInfo* StageManager::GetStageInfo(int id) const {
    return Util::FindByID(StageInfos, id);
}

void StageManager::SetStageID(int stageID) {
    // An unknown ID leaves no current stage, but the stored selection keeps its old value.
    m_CurrentStageInfo = GetStageInfo(stageID);
    if (m_CurrentStageInfo) SetSelectedStageID(stageID);
}

bool StageManager::IsExistNextStage() const {
    return m_CurrentStageInfo && GetStageInfo(m_CurrentStageInfo->ID + 1);
}

void StageManager::ToNextStage() {
    if (IsExistNextStage()) SetSelectedStageID(SelectedStageID() + 1);
}

void StageManager::EnterGame(int stageID) {
    // A panel routine left from an earlier entry would otherwise run beside the new one.
    StopAllRoutines();
    m_IsRunAlive = true;
    SetStageID(stageID);
    // The cache is emptied before LoadGround fills it with this stage's decorations; the other way
    // round it would throw them away.
    ResourcesManager::instance()->Clear();
    if (m_CurrentStageInfo) LoadGround();
    StartRoutine(CoStreamPanels());
    BattleInfoManager::instance()->InitGame();
}

void StageManager::StartGame() {
    m_fStartTime = Engine::Time::Now();
    if (m_CurrentStageInfo) EnemyManager::instance()->SetEnemyGenInfo(m_CurrentStageInfo->EnemyGenerateInfoID);
    StartRoutine(CoCheckClear());
}

Engine::Routine StageManager::CoCheckClear() {
    m_IsClearStage = false;
    // The wait also ends when the run was ended elsewhere, so the routine does not linger.
    // SetClearStage then finds the run over and raises no clear.
    co_await Engine::Until([this] { return !m_IsRunAlive || IsGoalReached(); });
    SetClearStage();
}

bool StageManager::IsGoalReached() const {
    if (!m_CurrentStageInfo) return false;
    const int goal = m_CurrentStageInfo->ClearValue;
    // With the Time condition and a ClearValue of 180, the goal is met at 180 seconds of play;
    // otherwise the same number is compared with the kills.
    return m_CurrentStageInfo->ClearCondition == StageClearCondition::Time
               ? PlayTime() >= static_cast<float>(goal)
               : BattleInfoManager::instance()->KillCount() >= goal;
}

float StageManager::PlayTime() const {
    // If play started at 12 and the time is now 42, this gives 30; once the run has ended it keeps
    // giving the stored time.
    return m_IsRunAlive ? Engine::Time::Now() - m_fStartTime : m_fResultTime;
}

void StageManager::SetClearStage() {
    if (!EndRun()) return;
    // Set before the event, so that listeners already see the run as cleared.
    m_IsClearStage = true;
    onClearStage.Call();
}

bool StageManager::EndRun() {
    if (!m_IsRunAlive) return false;
    // Must come before the flag falls, because PlayTime would then return the old stored result
    // instead of the running clock.
    m_fResultTime = PlayTime();
    m_IsRunAlive = false;
    // The last kill or the last hit can share its step with a level-up.
    UIManager::instance()->CloseChoices();
    return true;
}

RunResult StageManager::Result(bool isClear, int point) const {
    // Without a current stage, as after Clear, the result is put down to the selected one.
    return {.StageID = m_CurrentStageInfo ? m_CurrentStageInfo->ID : SelectedStageID(),
            .IsClear = isClear,
            .KillCount = BattleInfoManager::instance()->KillCount(),
            .PlayTime = PlayTime(),
            .Point = point};
}

void StageManager::OnFinishGame(bool isClear) {
    // The points can be 0 here because RecordResult does not read them.
    RecordResult(Result(isClear, 0));
}

void StageManager::RecordResult(const RunResult& result) {
    AccountManager& account = *AccountManager::instance();
    account.SetBestTime(result.StageID, result.PlayTime);
    account.AddTotalTime(result.StageID, result.PlayTime);
    account.SetBestKill(result.StageID, result.KillCount);
    account.AddTotalKill(result.KillCount);
}

void StageManager::Clear() {
    m_CurrentStageInfo = nullptr;
    m_IsRunAlive = false;
    m_fStartTime = m_fResultTime = 0;
    // This only forgets the panels; the objects hang under Root_BG, which RootTransformManager
    // empties at the same lobby step.
    m_dicBGPanel.clear();
    // Undoes whatever tint the run gave the ground, using the colour that LoadGround noted.
    if (m_mrBGPlane) m_mrBGPlane->SetColor(BGPlaneOriColor);
    StopAllRoutines();
}

int StageManager::GetDifficultyStep() const {
    const float overtime = PlayTime() - DifficultyStartTime;
    // With a start of 600 and an interval of 60, the step is 0 at 599 seconds, 1 from 600, 2 from
    // 660, and 3 at 725, where 125 / 60 + 1 is 3.
    return overtime < 0 ? 0 : Engine::Truncate(overtime) / Engine::Truncate(DifficultyInterval) + 1;
}

float StageManager::GetBestTime(int stageId) const {
    return AccountManager::instance()->GetBestTime(stageId);
}

int StageManager::GetBestKill(int stageId) const {
    return AccountManager::instance()->GetBestKill(stageId);
}

float StageManager::GetTotalTime(int stageId) const {
    return AccountManager::instance()->GetTotalTime(stageId);
}

std::int64_t StageManager::GetTotalKill() const {
    return AccountManager::instance()->GetTotalKill();
}

void StageManager::LoadGround() {
    // All planes are hidden first, so the ground of the previous stage does not stay visible
    // beside the new one.
    for (Engine::SceneObject* plane : BGPlanes) {
        if (plane) plane->SetActive(false);
    }
    Engine::SceneObject& plane = *BGPlanes[m_CurrentStageInfo->GenerateBGPanelInfo[0].PlaneIndex];
    plane.SetActive(true);
    m_mrBGPlane = plane.GetComponentInChildren<Engine::Renderer>();
    if (m_mrBGPlane) BGPlaneOriColor = m_mrBGPlane->GetColor();

    // Loading the decorations now puts them in the cache, so that CreatePanel need not load them
    // in the middle of play.
    for (const BGPanel_GenerateInfo& panel : m_CurrentStageInfo->GenerateBGPanelInfo) {
        if (!panel.Name_BGObject.empty()) ResourcesManager::instance()->Load(BG_PATH, panel.Name_BGObject);
    }
}

Engine::Routine StageManager::CoStreamPanels() {
    // Has no end of its own and runs until StopAllRoutines. While there is no player it just waits
    // for the next turn.
    for (;;) {
        if (const Player* player = PlayManager::instance()->CurrentPlayer()) KeepPanelsAround(player->Position());
        co_await Engine::Seconds(BGObject_UpdateInterval);
    }
}

int StageManager::BlockOf(float coordinate) {
    // Rounding to the nearest block treats both sides of 0 alike: 50 / 40 is 1.25 and gives 1, -30
    // / 40 is -0.75 and gives -1, where plain truncation would give 0.
    return Engine::Truncate(std::round(static_cast<double>(coordinate) / BLOCK_SIZE));
}

void StageManager::KeepPanelsAround(const Engine::Vector3& position) {
    // The old map is moved aside and a new one built from it. A step from column 0 to column 1
    // changes the columns from -1..1 to 0..2, so six panels are kept, three are made and three
    // destroyed.
    auto old = std::exchange(m_dicBGPanel, {});
    for (const int down : {0, -1, 1}) {
        for (const int across : {0, -1, 1}) {
            const int column = BlockOf(position.x) + across;
            const int row = BlockOf(position.y) + down;
            const std::string key = Zentri::Format("{0}_{1}", column, row);
            // Extracting takes the panel out of the old map, which is what spares it from the
            // destruction below; the handle is empty if the block had no panel.
            const auto kept = old.extract(key);
            m_dicBGPanel[key] = kept ? kept.mapped().Get() : &CreatePanel(key, column, row);
        }
    }
    for (const auto& left : old) Engine::Destroy(left.second);
}

Engine::SceneObject& StageManager::CreatePanel(const std::string& key, int column, int row) {
    Engine::SceneObject& panel = Engine::Scene::Create(key, RootTransformManager::instance()->Root_BG);
    // Column 2 and row -1 put the panel at (80, -40, 0), the centre of its block.
    panel.SetPosition(Engine::Vector3(column, row, 0) * static_cast<float>(BLOCK_SIZE));
    if (!m_CurrentStageInfo) return panel;

    // The look is drawn whenever a panel is made, so a block that was left and entered again draws
    // anew.
    const std::string& name = Util::DrawLook(m_CurrentStageInfo->GenerateBGPanelInfo).Name_BGObject;
    // Without a template the bare panel remains and still holds its place in the map, so the block
    // is not made again at the next update.
    if (Engine::SceneObject* decoration = ResourcesManager::instance()->CreateObject(BG_PATH, name, &panel)) {
        decoration->SetLocalPosition(Engine::Vector3(0));
    }
    return panel;
}

}  // namespace Tessary
