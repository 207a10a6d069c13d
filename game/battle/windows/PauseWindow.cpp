/*
 * Pauses a run and shows its level, kills, skills and artifacts, read anew at each opening. Open
 * holds the game through UIManager, and Close gives it back by way of the touch stick. Dismiss
 * does neither of these closing steps, because the run has already ended. Quitting asks through
 * Popup_Message, whose callback closes this window and enters the lobby with 0 points.
 */
#include "game/battle/windows/PauseWindow.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/components/ChildMaker.h"
#include "framework/core/text/Format.h"
#include "framework/services/time/TimeManager.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/VirtualInput.h"
#include "game/battle/sound/SoundManager.h"
#include "game/battle/windows/ArtifactViews.h"
#include "game/battle/windows/Popup_Message.h"

namespace Tessary {

void PauseWindow::Describe(Engine::Description& d) {
    RunSummaryWindow::Describe(d);
    d.Required("Level_Text", Level_Text);
    d.Required("Kill_Text", Kill_Text);
    d.Required("ChildMaker_Skill", ChildMaker_Skill);
    d.Required("ScrollRect", ScrollRect);
    d.Required("ScrollRectTransform", ScrollRectTransform);
    d.Field("ArtifactSlots", ArtifactSlots);
    d.Handler("OnOpenEnd", &PauseWindow::OnOpenEnd);
    d.Handler("OnClickContinue", &PauseWindow::OnClickContinue);
    d.Handler("OnClickQuit", &PauseWindow::OnClickQuit);
}

void PauseWindow::OnCreate() {
    RunSummaryWindow::OnCreate();
    StageManager::onClearStage.Add({this, &PauseWindow::OnClearStage});
}

void PauseWindow::Open() {
    if (StageManager::instance()->HasEndedInClear() || Zentri::TimeManager::baseTimeScale <= 0) return;
    RunSummaryWindow::Open();
    UIManager::instance()->HoldGame();
    UpdateInfo();
}

void PauseWindow::Close() {
    // Without this check a stray call would release a hold that belongs to another window.
    if (!IsOpen()) return;
    UIManager& ui = *UIManager::instance();
    RunSummaryWindow::Close();
    ui.VirtualInput()->PlayWaiting();
    ui.ReleaseGame();
}

// Time is left to what ends the run: the slow motion or the result.
void PauseWindow::Dismiss() {
    // GameOverWindow calls this for every result, paused or not, so a closed window must leave the
    // sound alone.
    if (!IsOpen()) return;
    RunSummaryWindow::Close();
    SoundManager::instance()->SetMute(false);
}

void PauseWindow::UpdateInfo() {
    const BattleInfoManager& run = *BattleInfoManager::instance();
    Level_Text->SetText(Zentri::Format("Level : {0}", run.Level.Value()));
    Kill_Text->SetText(Zentri::Format("Kill : {0}", run.KillCount()));

    Content_Skill::CreateMySkillList(*ChildMaker_Skill, false);
    // The list stays unrestricted until OnOpenEnd makes it elastic and sets the position once
    // more.
    ScrollRect->MovementType = Engine::ScrollView::Movement::Unrestricted;
    ScrollRectTransform->SetAnchoredPosition(Engine::Vector2(0));

    const auto& inventory = ArtifactManager::instance()->ArtifactInventory;
    for (std::size_t slot = 0; slot < ArtifactSlots.size(); ++slot) {
        // A slot is hidden both when the inventory is shorter than the row and when its entry has
        // no artifact. With 6 slots and 4 entries, slots 4 and 5 get null.
        const ArtifactManager::ArtifactInfo* info = slot < inventory.size() ? inventory[slot].Artifact() : nullptr;
        ArtifactSlots[slot]->Owner().SetActive(info != nullptr);
        if (info) ArtifactSlots[slot]->SetInfo(*info);
    }
}

void PauseWindow::OnOpenEnd() {
    ScrollRect->MovementType = Engine::ScrollView::Movement::Elastic;
    ScrollRectTransform->SetAnchoredPosition(Engine::Vector2(0));
}

void PauseWindow::OnClickQuit() {
    // The pause window stays open beneath the question, so a no simply returns to it with the game
    // still held.
    UIManager::instance()->Popup_Message()->Open("", "Return to Lobby?", Popup_Message::Type::YES_OR_NO,
                                                 {this, &PauseWindow::ToLobby});
}

void PauseWindow::ToLobby() {
    // The full Close, so that the hold is released before the lobby is entered.
    Close();
    PlayManager::instance()->EnterLobby(0, false);
}

void PauseButton::Describe(Engine::Description& d) {
    d.Handler("OnClickPause", &PauseButton::OnClickPause);
}

void PauseButton::OnClickPause() {
    // Open itself decides whether a pause is possible now, so the button checks nothing.
    UIManager::instance()->PauseWindow()->Open();
}

}  // namespace Tessary
