/*
 * Runs the count before play and shows the stage banner. When PlayManager::onEnterGameDirection
 * fires, CoCount shows the count texts one after another, calls onFinishCount and then displays
 * the goal for a few seconds. ResetTexts puts every text back to its starting state, both before a
 * count and when the object is disabled.
 */
#include "game/battle/hud/StageStartCountText.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"

namespace Tessary {
namespace {

constexpr float CountSeconds = 1;
constexpr float CountFadeSeconds = 0.4f;
constexpr float CountEndScale = 3;
constexpr float GoalSeconds = 5;

std::string GoalText() {
    const StageManager::StageInfo* stage = StageManager::instance()->CurrentStageInfo();
    // Without a current stage the goal text is empty.
    if (!stage) return {};
    const bool isTimed = stage->ClearCondition == StageManager::StageClearCondition::Time;
    return Zentri::Format(isTimed ? "Survive for {0} seconds" : "Kill {0} enemies", stage->ClearValue);
}

}  // namespace

void StageStartCountText::TextInfo::Describe(Engine::Description& d) {
    d.Required("Text", Text);
    d.Field("OriColor", OriColor);
}

void StageStartCountText::Describe(Engine::Description& d) {
    d.Field("CountTexts", CountTexts);
    d.Required("ClearConditionText", ClearConditionText);
}

void StageStartCountText::OnCreate() {
    PlayManager::onEnterGameDirection.Add({this, &StageStartCountText::StartCount});
}

void StageStartCountText::StartCount() {
    // A second start replaces a count in progress, so two routines never drive the same texts.
    StopAllRoutines();
    StartRoutine(CoCount());
}

Engine::Routine StageStartCountText::CoCount() {
    ResetTexts();
    for (const TextInfo& count : CountTexts) {
        count.Text->Owner().SetActive(true);
        Engine::Tween::Scale(count.Text->Owner(), Engine::Vector3(CountEndScale), CountSeconds);
        // The fade waits 0.6 seconds and then takes 0.4, so it ends together with the scaling and
        // the one-second step.
        Engine::Tween::Fade(*count.Text, 0, CountFadeSeconds, {.delay = CountSeconds - CountFadeSeconds});
        co_await Engine::Seconds(CountSeconds);
    }
    // Called before the goal appears, so listeners do not wait for the goal's 5 seconds. With
    // three texts this comes after 3 seconds, and with none at once.
    onFinishCount.Call();

    ClearConditionText->SetText(GoalText());
    ClearConditionText->Owner().SetActive(true);
    co_await Engine::Seconds(GoalSeconds);
    ClearConditionText->Owner().SetActive(false);
}

void StageStartCountText::ResetTexts() {
    ClearConditionText->Owner().SetActive(false);
    for (const TextInfo& count : CountTexts) {
        Engine::SceneObject& object = count.Text->Owner();
        // The scale tween belongs to the object and the fade to the text, so each is stopped
        // separately. Both must stop before the scale and colour are restored, or a running tween
        // would overwrite them.
        Engine::Tween::StopAll(object);
        Engine::Tween::StopAll(*count.Text);
        object.SetActive(false);
        object.SetLocalScale(Engine::Vector3(1));
        // The fade has changed the text's alpha, and OriColor brings it back for the next count.
        count.Text->SetColor(count.OriColor);
    }
}

void ClearMessage::Describe(Engine::Description& d) {
    d.Required("RootObj", RootObj);
    d.Required("StageName", StageName);
    d.Handler("Show", &ClearMessage::Show);
    d.Handler("Hide", &ClearMessage::Hide);
}

void ClearMessage::Show() {
    Owner().SetActive(true);
    Util::ShowObj(*RootObj, 0.2f, 1.5f);
    const StageManager::StageInfo* stage = StageManager::instance()->CurrentStageInfo();
    // Without a current stage the banner keeps the text it had.
    if (stage) StageName->SetText(Zentri::Format("STAGE {0}", stage->ID));
}

void ClearMessage::Hide() {
    Owner().SetActive(false);
}

}  // namespace Tessary
