/*
 * Looks up the windows of the lobby and the run once, at creation, and then steers them. A step
 * change swaps the two branches, the back key opens or closes the quit popup, and a hold mutes the
 * sound and stops time. Holds are not counted but read from which windows are open, so a window
 * has to be closed before it asks for the release. Changes to the base time scale go through one
 * function, which lets an open quit popup keep them for later.
 */
#include "game/battle/windows/UIManager.h"

#include "framework/interface/screen/UIEventManager.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/time/TimeManager.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/ContinuePanel.h"
#include "game/battle/hud/CoolRoot.h"
#include "game/battle/hud/StageStartCountText.h"
#include "game/battle/hud/Timer.h"
#include "game/battle/hud/VirtualInput.h"
#include "game/battle/sound/SoundManager.h"
#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/GameOverWindow.h"
#include "game/battle/windows/PauseWindow.h"
#include "game/battle/windows/Popup_Message.h"
#include "game/battle/windows/Popup_Quit.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/meta/lobby/AchievementWindow.h"
#include "game/meta/lobby/ClassSelectWindow.h"
#include "game/meta/lobby/CurtainWindows.h"
#include "game/meta/lobby/LobbyWindow.h"
#include "game/meta/lobby/OptionWindow.h"
#include "game/meta/lobby/Popup_WelcomeGift.h"
#include "game/meta/lobby/PrologueWindow.h"
#include "game/meta/lobby/ResearchWindow.h"
#include "game/meta/lobby/TrialPopups.h"

namespace Tessary {
namespace {

// A dialog of any kind but YES_OR_NO becomes a plain OK message. The same onOk is passed on in
// both cases.
void ShowCloudDialog(const Zentri::CloudManager::Dialog& dialog) {
    const bool asks = dialog.kind == Zentri::CloudManager::Dialog::Kind::YES_OR_NO;
    UIManager::instance()->Popup_Message()->Open(
        dialog.title, dialog.message, asks ? Popup_Message::Type::YES_OR_NO : Popup_Message::Type::OK, dialog.onOk);
}

}  // namespace

void UIManager::Describe(Engine::Description& d) {
    // These three handles are filled from the description, and FindWindows leaves them alone.
    d.Field("PrologueWindow", m_PrologueWindow);
    d.Field("StageStartCountText", m_StageStartCountText);
    d.Field("ClearMessage", m_ClearMessage);
    d.Handler("BackStep", &UIManager::BackStep);
}

// Checks just the three branch objects, which OnChangeStep uses without a null test. The windows
// below them are not checked here.
void UIManager::Validate() const {
    for (const std::string path : {"InGame", "Lobby", "InGame/Screen"}) {
        Engine::Require(Owner().Find(path), "expected the object " + path + " below the interface's root");
    }
}

void UIManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Comes before the handlers are attached, since a step change or a cloud dialog uses the
    // windows at once.
    FindWindows();
    Engine::Handle<PlayManager>(PlayManager::instance())->onChangeStep += {this, &UIManager::OnChangeStep};
    // The event only leaves a note for OnLateFrame, so several escapes within one frame count as
    // one.
    Zentri::UIEventManager::onInputEscape.Add({this, [this] { m_BackKeyDue = true; }});
    Zentri::CloudManager::onShowDialog.Add({this, &ShowCloudDialog});
}

// The path starts at the manager's own object. Where no object is found the handle becomes null,
// so a second search does not keep an outdated window.
template <class T>
void UIManager::Find(Engine::Handle<T>& window, std::string_view path) {
    const Engine::SceneObject* object = Owner().Find(path);
    window = object ? object->GetComponent<T>() : nullptr;
}

// The paths repeat the names in the scene, so an object that is moved or renamed there needs the
// same change here.
void UIManager::FindWindows() {
    m_InGameRootObj = Owner().Find("InGame");
    m_LobbyRootObj = Owner().Find("Lobby");
    m_ScreenRootObj = Owner().Find("InGame/Screen");

    Find(m_VirtualInput, "InGame/Root_VirtualInput");
    Find(m_CoolRoot, "InGame/CoolRoot");
    Find(m_Timer, "InGame/Timer");
    Find(m_ContinuePanel, "InGame/ContinuePanel");
    Find(m_GameOverWindow, "InGame/GameOverWindow");
    Find(m_PauseWindow, "InGame/PauseWindow");
    Find(m_SkillSelectWindow, "InGame/SkillSelectWindow");
    Find(m_PropertyWindow, "InGame/SkillPropertySelectWindow");
    Find(m_ArtifactWindow, "InGame/ArtifactInventoryWindow");
    Find(m_ClassProgressWindow, "InGame/ClassProgressWindow");
    Find(m_ResearchSuccessWindow, "InGame/ResearchSuccessWindow");
    Find(m_ResearchProgress, "InGame/ResearchClassProgressWindow");

    Find(m_LobbyWindow, "Lobby/LobbyWindow");
    Find(m_StartWindow, "Lobby/WindowRoot/StartWindow");
    Find(m_ClassSelectWindow, "Lobby/WindowRoot/ClassSelectWindow");
    Find(m_OptionWindow, "Lobby/WindowRoot/OptionWindow");
    Find(m_ResearchWindow, "Lobby/WindowRoot/ResearchWindow");
    Find(m_AchievementWindow, "Lobby/WindowRoot/AchievementWindow");
    Find(m_Popup_OpenAI, "Lobby/WindowRoot/Popup_OpenAI");
    Find(m_Popup_WelcomeGift, "Lobby/WindowRoot/Popup_WelcomeGift");

    // These lie outside both branches, so switching between lobby and run does not hide them.
    Find(m_SkillWindow, "Other/SkillWindow");
    Find(m_Popup_Message, "Other/Popup_Message");
    Find(m_Popup_Quit, "Other/Popup_Quit");
    Find(m_Popup_ExperienceAI, "Other/Popup_ExperienceAI");
}

// The back key is answered here alone, so one release never both opens and closes the popup. It is answered late, so
// that nothing in the same frame starts under the popup.
void UIManager::OnLateFrame() {
    // Reading the flag also clears it. A key press that is refused below is therefore dropped, not
    // answered in a later frame.
    if (!std::exchange(m_BackKeyDue, false)) return;
    if (m_Popup_Quit->IsOpen()) {
        m_Popup_Quit->Close();
    } else if (CanAskToQuit()) {
        m_Popup_Quit->Open();
    }
}

// Each of these is about to set the time scale, which would set the game going under the popup.
bool UIManager::CanAskToQuit() const {
    // Slow motion counts as running from a cleared end until the game over window opens.
    const bool isSlowMotion = StageManager::instance()->HasEndedInClear() && !m_GameOverWindow->IsOpen();
    return !m_VirtualInput->IsPlayWaiting() && !m_ContinuePanel->Owner().IsActive() && !isSlowMotion;
}

// Steps other than INGAME and LOBBY change nothing here.
void UIManager::OnChangeStep(PlayManager::STEP step) {
    if (step == PlayManager::STEP::INGAME) {
        m_InGameRootObj->SetActive(true);
        m_LobbyRootObj->SetActive(false);
        m_VirtualInput->Clear();
        m_LobbyWindow->Close();
        m_StartWindow->Close();
        m_ScreenRootObj->SetActive(true);
    } else if (step == PlayManager::STEP::LOBBY) {
        // Has to come before the branch is switched off below. Afterwards this test would fail,
        // and the run's windows, its mute and its time scale would stay as they were.
        if (m_InGameRootObj->IsActive()) CloseRunWindows();
        m_VirtualInput->Clear();
        m_InGameRootObj->SetActive(false);
        m_LobbyRootObj->SetActive(true);
        m_LobbyWindow->Open();
        m_ScreenRootObj->SetActive(false);
        m_CoolRoot->Clear();
    }
}

void UIManager::CloseRunWindows() {
    // Asked before the sweep below closes the pause window, after which the answer would be no and
    // the message would stay open.
    if (IsPauseOpen()) m_Popup_Message->Close();  // its question
    // Lies under Other, out of reach of the sweep over the run's branch, so it is closed by name.
    m_SkillWindow->Close();
    // Closing either of these would lead on to the next.
    m_ResearchSuccessWindow->Hide();
    m_ClassProgressWindow->Hide();
    // Comes after the two Hide calls, so the sweep meets those windows already hidden.
    for (BaseWindow* window : m_InGameRootObj->GetComponentsInChildren<BaseWindow>()) window->Close();
    m_ContinuePanel->Hide();
    // Set directly and not through ReleaseGame, which would bring back the run's own scale, or
    // leave time alone while the input waits for play. The lobby gets a scale of 1.
    SoundManager::instance()->SetMute(false);
    SetBaseTimeScale(1);
}

void UIManager::OnGameOver() {
    m_GameOverWindow->Open(false);
}

void UIManager::OnWindowOpen(BaseWindow& openedWindow) {
    onOpenWindow(&openedWindow);
}

// A window that is already listed keeps its place and does not move to the front.
void UIManager::AddFloatingUI(BaseWindow& window) {
    if (std::ranges::count(m_listFloatingUI, &window, &Engine::Handle<BaseWindow>::Get) == 0) {
        AddFloatingUIForSameWindow(window);
    }
}

void UIManager::AddFloatingUIForSameWindow(BaseWindow& window) {
    m_listFloatingUI.emplace(m_listFloatingUI.begin(), window);
}

// Takes out one entry, the latest for that window. A window that is not listed is ignored.
void UIManager::RemoveFloatingUI(BaseWindow& window) {
    const auto entry = std::ranges::find(m_listFloatingUI, &window, &Engine::Handle<BaseWindow>::Get);
    if (entry != m_listFloatingUI.end()) m_listFloatingUI.erase(entry);
}

// Closes the front window only. The first test keeps front() off an empty list, and the second
// passes over a null handle.
void UIManager::BackStep() {
    if (IsOpenedFloatingWindow() && m_listFloatingUI.front()) m_listFloatingUI.front()->Close();
}

void UIManager::HoldGame() {
    SoundManager::instance()->SetMute(true);
    SetBaseTimeScale(0);
}

void UIManager::ReleaseGame() {
    // With the cards and the pause both open, closing the cards still finds the pause open and
    // returns here. Closing the pause then gets past this line and brings back sound and time.
    if (IsGameHeld()) return;
    SoundManager::instance()->SetMute(false);
    // Sound returns even while the input waits for play, but time stays as it is, since that wait
    // sets the scale itself when it ends.
    if (!m_VirtualInput->IsPlayWaiting()) SetBaseTimeScale(BattleInfoManager::instance()->BaseTimeScale);
}

void UIManager::SetBaseTimeScale(float scale) {
    if (m_Popup_Quit->IsOpen()) {
        m_Popup_Quit->SetOriTimeScale(scale);
    } else {
        Zentri::TimeManager::SetTimeBaseScale(scale);
    }
}

bool UIManager::IsPauseOpen() const {
    return m_PauseWindow->IsOpen();
}

bool UIManager::IsChoiceOpen() const {
    return m_SkillSelectWindow->IsOpen() || m_PropertyWindow->IsOpen() || IsArtifactOfferOpen();
}

bool UIManager::IsArtifactOfferOpen() const {
    return m_ArtifactWindow->IsOpen() && m_ArtifactWindow->IsSingleOpen();
}

// Passing true marks the choice as finished, so neither level-up window keeps the game held for
// the other. Each window is tested first, so one that is not open is not closed again.
void UIManager::CloseChoices() {
    if (m_SkillSelectWindow->IsOpen()) m_SkillSelectWindow->Close(true);
    if (m_PropertyWindow->IsOpen()) m_PropertyWindow->Close(true);
    if (IsArtifactOfferOpen()) m_ArtifactWindow->Close();
}

}  // namespace Tessary
