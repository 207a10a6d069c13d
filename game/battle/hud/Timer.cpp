/*
 * Shows the run's time, the kill count and the stage's goal. Entering the game hides the display
 * and zeroes the kills, and starting play shows it with the goal that fits the stage's clear
 * condition. From then on each physics step copies StageManager's play time to the clock, so no
 * time is counted here.
 */
#include "game/battle/hud/Timer.h"

#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"

namespace Tessary {
namespace {

std::string ClockText(int seconds) {
    // 125 seconds read 02:05. Hours are not split off, so 3725 seconds read 62:05.
    return Zentri::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace

void Timer::Describe(Engine::Description& d) {
    d.Required("TimeText", TimeText);
    d.Field("TimeText_Milli", TimeText_Milli);
    d.Required("KillCount", KillCount);
    d.Required("GoalText_KillCount", GoalText_KillCount);
    d.Required("GoalText_Time", GoalText_Time);
    d.Required("GoalRoot_KillCount", GoalRoot_KillCount);
    d.Required("GoalRoot_Time", GoalRoot_Time);
}

void Timer::OnCreate() {
    PlayManager::onEnterGame.Add({this, &Timer::OnEnterGame});
    // OnStartGame must be reached while the object is inactive, so both handlers are added once at
    // creation.
    PlayManager::onStartGame.Add({this, &Timer::OnStartGame});
}

// Once the run has ended, the clock shows the time that will be recorded.
void Timer::OnPhysicsStep() {
    if (const StageManager* stage = StageManager::instance()) ShowTime(stage->PlayTime());
}

void Timer::ShowTime(float seconds) {
    TimeText->SetText(ClockText(Engine::Truncate(seconds)));
    // Hundredths of a second: 83.456 becomes 8345, whose last two digits are 45, beside a clock of
    // 01:23.
    if (TimeText_Milli) TimeText_Milli->SetText(Zentri::Format(".{0:00}", Engine::Truncate(seconds * 100) % 100));
}

void Timer::OnEnterGame() {
    Owner().SetActive(false);
    Clear();
}

void Timer::OnStartGame() {
    using Condition = StageManager::StageClearCondition;
    Owner().SetActive(true);
    // Clears the previous run's time without waiting for the next physics step.
    ShowTime(0);
    const StageManager::StageInfo* stage = StageManager::instance()->CurrentStageInfo();
    GoalRoot_KillCount->SetActive(stage && stage->ClearCondition == Condition::KillCount);
    GoalRoot_Time->SetActive(stage && stage->ClearCondition == Condition::Time);
    // An active root implies a stage, because both roots are switched off when there is none. That
    // is what allows stage to be used here without another check.
    if (GoalRoot_KillCount->IsActive()) GoalText_KillCount->SetText(std::to_string(stage->ClearValue));
    if (GoalRoot_Time->IsActive()) GoalText_Time->SetText(ClockText(stage->ClearValue));
}

void Timer::SetKillCount(int count) {
    KillCount->SetText(std::to_string(count));
}

}  // namespace Tessary
