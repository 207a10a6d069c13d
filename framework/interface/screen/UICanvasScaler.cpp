/*
 * Sets how far canvas scalers follow the screen's width or height. One component copies its own
 * scaler's reference resolution into statics on creation, then answers the sizes that
 * UIEventManager publishes until it is destroyed. The other polls the screen at its start and on
 * each frame, announces a turn or a new size, and then sets the portrait match on its listed
 * scalers.
 */
#include "framework/interface/screen/UICanvasScaler.h"

#include "engine/scene/SceneObject.h"
#include "framework/interface/screen/UIEventManager.h"

namespace Zentri {

using Engine::Screen;
using Engine::Vector2;

float UICanvasScaler::GetAspectRatioMultiplier() {
    const Vector2 screen = UIEventManager::resolution();
    // With a 1280x720 reference (0.5625), a 2560x1080 screen (about 0.42) matches the height,
    // which gives 720 / 1080, or about 0.67.
    return MatchesHeight(screen) ? s_referenceResolution.y / screen.y : s_referenceResolution.x / screen.x;
}

void UICanvasScaler::OnCreate() {
    m_canvasScaler = Owner().GetComponent<Engine::CanvasScaler>();
    if (!m_canvasScaler) return;
    s_referenceResolution = m_canvasScaler->ReferenceResolution;
    // Reads the static set just above, so the two lines must keep this order.
    s_fReferenceAspectRatio = GetReferenceAspectRatio();
}

void UICanvasScaler::OnStart() {
    UIEventManager::onScreenResolution.AddObserver({this, &UICanvasScaler::OnScreenResolution}, true);
}

void UICanvasScaler::OnDestroy() {
    UIEventManager::onScreenResolution.DelObserver({this, &UICanvasScaler::OnScreenResolution});
}

void UICanvasScaler::OnScreenResolution(Vector2 argResolution) {
    if (m_canvasScaler) m_canvasScaler->MatchWidthOrHeight = MatchesHeight(argResolution) ? 1 : 0;
}

void UIWideScreenScaler::ScalePortraitScreen() const {
    if (Screen::Width() <= Screen::Height()) SetMatch(portraitMatch);
}

void UIWideScreenScaler::ScaleWideScreen() const {
    if (defaultHeight / defaultWidth > UICanvasScaler::GetAspectRatio(Screen::Size())) SetMatch(1);
}

void UIWideScreenScaler::Describe(Engine::Description& d) {
    d.Field("defaultWidth", defaultWidth);
    d.Field("defaultHeight", defaultHeight);
    d.Field("m_arrCanvasScaler", m_arrCanvasScaler);
    d.Field("portraitMatch", portraitMatch);
}

void UIWideScreenScaler::CheckScreen() {
    const Engine::Orientation orientation = Screen::GetOrientation();
    const bool turned = orientation != Engine::Orientation::Unknown && orientation != m_curOrientation;
    if (turned) {
        m_curOrientation = orientation;
        onChangedOrientation.Call();
    }

    const Vector2 size = Screen::Size();
    // Going from 1280x720 to 720x1280 leaves the stored size at 1280x720; such a change rescales
    // through the turn instead.
    const bool resized = m_curResolution != size && m_curResolution != Vector2(size.y, size.x);
    if (resized) {
        m_curResolution = size;
        onChangedResolution.Call();
    }
    if (turned || resized) ScalePortraitScreen();
}

void UIWideScreenScaler::SetMatch(float match) const {
    for (Engine::CanvasScaler* scaler : m_arrCanvasScaler) {
        if (scaler) scaler->MatchWidthOrHeight = match;
    }
}

}  // namespace Zentri
