/*
 * Shows achievements as rows with their progress and rewards, and hands out a reward on a click.
 * Init collects the rows once. Open and each click on a reward then refresh the whole window,
 * because a reward received can change a row's place as well as its text. Rows look their
 * achievement up by ID at each use and keep no pointer to it.
 */
#include "game/meta/lobby/AchievementWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/sound/SoundManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/lobby/LobbyWindow.h"

namespace Tessary {

using Zentri::Format;

void Content_Achievement::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Required("Progress", Progress);
    d.Required("Reward", Reward);
    d.Required("Reward_RV", Reward_RV);
    d.Required("Slider", Slider);
    d.Required("ButtonRoot", ButtonRoot);
    d.Required("ProgressRoot", ProgressRoot);
    d.Required("CompleteRoot", CompleteRoot);
    d.Handler("OnClickReward", &Content_Achievement::OnClickReward);
    d.Handler("OnClickReward_RV", &Content_Achievement::OnClickReward_RV);
}

void Content_Achievement::UpdateInfo() {
    const AchievementManager::Achievement* row = Row();
    if (!row) return;
    const bool isComplete = row->IsComplete();
    // A finished row shows its last target on both sides: with a last target of 500, a count of
    // 730 still reads 500/500.
    const std::int64_t target = isComplete ? row->LastTargetValue() : row->TargetValue();
    const std::int64_t value = isComplete ? target : row->CurrentValue();
    if (isComplete) ProgressRoot->SetActive(true);
    CompleteRoot->SetActive(isComplete);
    Progress->SetText(Format("{0}/{1}", value, target));
    // The casts keep the fraction, so 30 of 40 gives 0.75 and not 0. A target of 0 shows a full
    // bar instead of dividing by zero.
    Slider->SetValue(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1);

    ButtonRoot->SetActive(row->IsCanReceiveReward());
    Reward->SetText(Format("{0}", row->CurrentReward()));
    Reward_RV->SetText(Format("{0}", row->CurrentReward() * AchievementManager::VideoFactor));
}

void Content_Achievement::Receive(bool isRV) {
    if (!Row()) return;
    // Asked before the reward is received, since receiving it can change the answer.
    if (IsCanReceiveReward()) SoundManager::instance()->PlayInterface(SoundId::Reward);
    Row()->ReceiveReward(isRV);
    UIManager::instance()->AchievementWindow()->UpdateInfo();
}

void AchievementWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("SlotRoot", SlotRoot);
    d.Handler("OnClickClose", &AchievementWindow::OnClickClose);
}

void AchievementWindow::Init() {
    BaseWindow::Init();
    const auto rows = SlotRoot->GetComponentsInChildren<Content_Achievement>();
    m_Contents.assign(rows.begin(), rows.end());
}

void AchievementWindow::Open() {
    BaseWindow::Open();
    UpdateInfo();
}

void AchievementWindow::Close() {
    BaseWindow::Close();
    UIManager::instance()->LobbyWindow()->UpdateInfo();
}

void AchievementWindow::UpdateInfo() {
    const int last = SlotRoot->ChildCount() - 1;
    // Sending the rows to the end one by one restores the order of m_Contents, so that earlier
    // moves leave no trace.
    for (Content_Achievement* row : m_Contents) {
        row->UpdateInfo();
        row->Owner().SetSiblingIndex(last);
    }
    for (Content_Achievement* row : m_Contents) {
        // Each such row goes above the one before it: of rows 1 to 4 with rewards waiting on 2 and
        // 4, the order becomes 4, 2, 1, 3. A row that is also complete ends at the bottom, as that
        // move comes second.
        if (row->IsCanReceiveReward()) row->Owner().SetSiblingIndex(0);
        if (row->IsComplete()) row->Owner().SetSiblingIndex(last);
    }
}

}  // namespace Tessary
