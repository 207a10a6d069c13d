/*
 * Plays the windows that follow a run, which fade in from black and stay locked until their reveal
 * is done. They share the flag m_IsCanClose, which RaiseCurtain clears and CoOpen sets again at
 * its end. Research successes come one after another, Close opening the next, until the count is
 * used up and the class progress window takes over; its Close enters the lobby. Skip takes the
 * same path without a reveal, so the chain goes on.
 */
#include "game/meta/lobby/CurtainWindows.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/hud/InterpolaterNumber.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void CurtainWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("Curtain", Curtain);
    d.Field("CurtainDuration", CurtainDuration);
    d.Handler("OnClickClose", &CurtainWindow::OnClickClose);
}

void CurtainWindow::Close(bool immediately) {
    if (!m_IsCanClose) return;
    if (immediately) return Close();
    // A second click during the fade drops the routine still waiting in CoClose, so the window
    // closes once.
    StopAllRoutines();
    StartRoutine(CoClose());
}

Engine::Routine CurtainWindow::CoClose() {
    // ClassProgressWindow switches the curtain off after its opening fade, so it has to be on
    // again before it can darken.
    Curtain->Owner().SetActive(true);
    Engine::Tween::Fade(*Curtain, 1, CurtainDuration);
    co_await Engine::Seconds(CurtainDuration);
    Close();
}

void CurtainWindow::RaiseCurtain() {
    m_IsCanClose = false;
    Curtain->Owner().SetActive(true);
    Curtain->SetColor(Engine::Color::Black);
    Engine::Tween::Fade(*Curtain, 0, CurtainDuration);
}

void CurtainWindow::Skip() {
    m_IsCanClose = true;
    Close();
}

void ClassProgressWindow::Describe(Engine::Description& d) {
    CurtainWindow::Describe(d);
    d.Required("GaugeRoot", GaugeRoot);
    d.Required("Gauge", Gauge);
    d.Required("Level", Level);
    d.Required("Progress", Progress);
    d.Field("GaugeDirectionDelay", GaugeDirectionDelay);
    d.Field("GaugeDirectionDuration", GaugeDirectionDuration);
}

void ClassProgressWindow::Open() {
    BaseWindow::Open();
    StartRoutine(CoOpen());
}

void ClassProgressWindow::Close() {
    BaseWindow::Close();
    PlayManager::instance()->EnterLobby(0, true);
}

Engine::Routine ClassProgressWindow::CoOpen() {
    const ClassManager::User_Class* row = ClassManager::instance()->GetSelectedClass();
    if (!row || row->IsMaster()) co_return Skip();

    RaiseCurtain();
    // Shows the state before ApplyExp, so that the gauge has a start to move from: with 40 before
    // and 70 after, it goes from 0.4 to 0.7 while the number runs to 70.
    WriteClass(*row);
    BattleInfoManager::instance()->ApplyExp();
    co_await Engine::Seconds(CurtainDuration + GaugeDirectionDelay);

    Curtain->Owner().SetActive(false);
    const auto percent = static_cast<float>(row->Progress());
    Engine::Tween::Fill(*Gauge, percent / 100, GaugeDirectionDuration);
    Progress->Duration = GaugeDirectionDuration;
    Progress->Play(percent);
    co_await Engine::Seconds(GaugeDirectionDuration);

    // The level text stays as it was during the animation; this writes a new level, or hides the
    // gauge and shows MASTER.
    WriteClass(*row);
    m_IsCanClose = true;
}

void ClassProgressWindow::WriteClass(const ClassManager::User_Class& row) {
    const auto percent = static_cast<float>(row.Progress());
    GaugeRoot->SetActive(!row.IsMaster());
    Gauge->SetFillAmount(percent / 100);
    Progress->SetValue(percent);
    Level->SetText(row.IsMaster() ? "MASTER" : Zentri::Format("Lv. {0}", row.Level()));
}

void ResearchSuccessWindow::Describe(Engine::Description& d) {
    CurtainWindow::Describe(d);
    d.Required("Icon", Icon);
    d.Required("Name", Name);
}

void ResearchSuccessWindow::Open(int SuccessCount) {
    // Stored before Skip, since Close reads it: Open(3) leaves 2 to come, and Open(0) leaves 0, so
    // that Close goes on to the class progress window.
    m_iSuccessCount = std::max(SuccessCount, 1) - 1;
    if (SuccessCount <= 0) return Skip();
    BaseWindow::Open();
    StartRoutine(CoOpen());
}

void ResearchSuccessWindow::Close() {
    BaseWindow::Close();
    if (m_iSuccessCount > 0) return Open(m_iSuccessCount);
    UIManager::instance()->ClassProgressWindow()->Open();
}

Engine::Routine ResearchSuccessWindow::CoOpen() {
    ClassManager::User_Class* row = ClassManager::instance()->GetRandomNotLearnClass();
    // With no class left to learn, Skip closes and reopens the window until the count is 0.
    if (!row) co_return Skip();

    row->LevelUp();
    Icon->SetSprite(row->Icon);
    Name->SetText(row->Name);
    RaiseCurtain();
    co_await Engine::Seconds(CurtainDuration);
    m_IsCanClose = true;
}

}  // namespace Tessary
