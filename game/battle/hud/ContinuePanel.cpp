/*
 * Fades a panel image in while it slows the game, and sets the time scale back to 1 when it is
 * hidden. VirtualInput calls Show after an idle spell and Hide on a new touch, and an opening
 * window hides the panel too.
 */
#include "game/battle/hud/ContinuePanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "framework/services/time/TimeManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void ContinuePanel::Describe(Engine::Description& d) {
    d.Required("PanelImage", PanelImage);
    d.Field("TargetColor", TargetColor);
    d.Field("TargetTimeScale", TargetTimeScale);
    d.Field("Duration", Duration);
}

void ContinuePanel::OnCreate() {
    UIManager::instance()->onOpenWindow += {this, &ContinuePanel::OnOpenWindow};
}

void ContinuePanel::Show() {
    if (StageManager::instance()->IsClearStage()) return;
    StopAllRoutines();
    // Disarmed here, so the panel cannot come up a second time until VirtualInput::Steer arms it
    // again.
    m_IsEnable = false;
    Owner().SetActive(true);
    StartRoutine(CoShow());
}

void ContinuePanel::Hide() {
    // Hide is called on each accepted touch, so without this check it would overwrite a time scale
    // that something else has set.
    if (!Owner().IsActive()) return;
    Zentri::TimeManager::SetTimeBaseScale(1);
    Owner().SetActive(false);
}

Engine::Routine ContinuePanel::CoShow() {
    Engine::Tween::StopAll(*PanelImage);
    PanelImage->SetColor(Engine::Color::Black.WithAlpha(0));
    Engine::Tween::Tint(*PanelImage, TargetColor, Duration, {.realTime = true});
    // Elapsed time is real, as the loop itself slows game time. With a Duration of 1 and a
    // TargetTimeScale of 0.2, the scale is 0.6 after half a second.
    for (float elapsed = Engine::Time::RealDelta(); elapsed < Duration; elapsed += Engine::Time::RealDelta()) {
        Zentri::TimeManager::SetTimeBaseScale(Engine::Lerp(1.0f, TargetTimeScale, elapsed / Duration));
        co_await Engine::NextFrame();
    }
    // The loop ends before it reaches the full blend, so the exact target is set here.
    Zentri::TimeManager::SetTimeBaseScale(TargetTimeScale);
}

}  // namespace Tessary
