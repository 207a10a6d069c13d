/*
 * Works out how far each achievement has come and pays its steps one at a time. Progress is read
 * live from the stage manager or the account, while the number of steps received lives in the
 * account's record, which a payment advances and saves.
 */
#include "game/meta/progress/AchievementManager.h"

#include "game/battle/common/Util.h"
#include "game/battle/flow/StageManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {
namespace {

using Achievement_Kind = AchievementManager::Achievement_Kind;

int& StepsReceived(Achievement_Kind kind) {
    // The reference leads into the account's record, so assigning to the result changes the record
    // itself.
    Achievement_Record& record = AccountManager::AchievementRecord();
    return kind == Achievement_Kind::Total_Kill ? record.Step_TotalKill : record.Step_ClearStage;
}

}  // namespace

void AchievementManager::Achievement_Step::Describe(Engine::Description& d) {
    d.Required("StepValue", StepValue);
    d.Required("RewardPoint", RewardPoint);
}

void AchievementManager::Achievement::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Required("Kind", Kind);
    d.Field("Steps", Steps);
}

void AchievementManager::Achievement::Validate() const {
    // Steps are paid in list order and the last counts as the final target, so the values must not
    // fall. Equal neighbours pass.
    Engine::Require(std::ranges::is_sorted(Steps, {}, &Achievement_Step::StepValue),
                    "expected Steps in ascending order of StepValue");
}

int AchievementManager::Achievement::CurrentStep() const {
    // The result indexes Steps, so a negative record counts as 0.
    return std::max(0, StepsReceived(Kind));
}

std::int64_t AchievementManager::Achievement::CurrentValue() const {
    if (Kind == Achievement_Kind::Total_Kill) return StageManager::instance()->GetTotalKill();
    return AccountManager::instance()->ClearStageID().Value();
}

void AchievementManager::Achievement::ReceiveReward(bool isRV) const {
    if (!IsCanReceiveReward()) return;
    // Paid before the count moves on, as CurrentReward depends on it. A reward of 100 becomes 300
    // with a video.
    AccountManager::instance()->AddPoint(CurrentReward() * (isRV ? VideoFactor : 1));
    StepsReceived(Kind) = CurrentStep() + 1;
    AccountManager::SaveAchievementRecord();
}

void AchievementManager::Describe(Engine::Description& d) {
    d.Field("Achievements", Achievements);
}

const AchievementManager::Achievement* AchievementManager::GetAchievement(int id) const {
    return Util::FindByID(Achievements, id);
}

bool AchievementManager::IsHaveAchievement_CanReceiveReward() const {
    return std::ranges::any_of(Achievements, &Achievement::IsCanReceiveReward);
}

}  // namespace Tessary
