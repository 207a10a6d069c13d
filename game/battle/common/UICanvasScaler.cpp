/*
 * Picks which side of the reference resolution a canvas scaler matches, each time the screen
 * resolution is reported.
 */
#include "game/battle/common/UICanvasScaler.h"

#include "engine/scene/SceneObject.h"
#include "framework/interface/screen/UIEventManager.h"

namespace Tessary {

void UICanvasScaler::MatchCanvasScaler(Engine::Vector2 resolution) const {
    if (!Scaler) return;
    const Engine::Vector2 reference = Scaler->ReferenceResolution;
    // The cross product compares the two aspect ratios without dividing. Against 1280x720, a
    // 2400x1080 screen gives 1728000 > 1382400 and matches height; an equal ratio matches width.
    Scaler->MatchWidthOrHeight = resolution.x * reference.y > reference.x * resolution.y ? 1 : 0;
}

void UICanvasScaler::OnStart() {
    if (!Scaler) Scaler = Owner().GetComponent<Engine::CanvasScaler>();
    Zentri::UIEventManager::onScreenResolution.AddObserver({this, &UICanvasScaler::OnScreenResolution}, true);
}

}  // namespace Tessary
