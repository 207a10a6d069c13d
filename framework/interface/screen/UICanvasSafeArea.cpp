#include "framework/interface/screen/UICanvasSafeArea.h"

#include <glm/common.hpp>

#include "framework/interface/screen/UIEventManager.h"

namespace Zentri {

using Engine::Orientation;
using Engine::Rect;
using Engine::Screen;
using Engine::Vector2;

// The platform reports the cutout's insets, and a negative one counts as 0.
Rect UICanvasSafeArea::GetSafeArea() {
    const Rect reported = Screen::SafeArea();
    const Vector2 min = glm::max(reported.Min(), 0.0f);
    const Vector2 size = glm::min(reported.Max(), Screen::Size()) - min;
    return {min.x, min.y, size.x, size.y};
}

Rect UICanvasSafeArea::PixelToAnchor(const Rect& argRectPixel) {
    const Vector2 screen = glm::max(Screen::Size(), 1.0f);
    return {argRectPixel.x / screen.x, argRectPixel.y / screen.y, argRectPixel.width / screen.x,
            argRectPixel.height / screen.y};
}

void UICanvasSafeArea::ApplySafeArea(Orientation orientation) {
    const Rect safeArea = GetSafeArea();
    if (safeArea == m_currentSafeArea && Screen::Size() == m_ScreenSize) return;
    m_currentSafeArea = safeArea;
    m_ScreenSize = Screen::Size();

    const Rect anchors = PixelToAnchor(safeArea);
    Vector2 anchorMin = anchors.Min();
    Vector2 anchorMax = anchors.Max();
    ApplyBorder(orientation, anchorMin, anchorMax);
    ApplySafeArea(anchorMin, anchorMax);
}

void UICanvasSafeArea::ApplyBorder(Orientation orientation, Vector2& anchorMin, Vector2& anchorMax) {
    Rect border;
    if (orientation == Orientation::Portrait) border = anchorPortrait();
    if (orientation == Orientation::LandscapeLeft) border = anchorLandscape();
    anchorMin += border.Min();
    anchorMax -= border.Size();
}

void UICanvasSafeArea::ApplySafeArea(Vector2 anchorMin, Vector2 anchorMax) const {
    for (Engine::RectTransform* rect : m_arrRectTransforms) {
        if (!rect) continue;
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
    }
}

void UICanvasSafeArea::Describe(Engine::Description& d) {
    d.Field("m_arrRectTransforms", m_arrRectTransforms);
    d.Field("m_bPixel", m_bPixel);
    d.Field("m_borderPortrait", m_borderPortrait);
    d.Field("m_borderLandscape", m_borderLandscape);
}

void UICanvasSafeArea::OnStart() {
    UIEventManager::onScreenOrientation.AddObserver({this, &UICanvasSafeArea::OnScreenOrientation}, true);
    UIEventManager::onScreenResolution.AddObserver({this, &UICanvasSafeArea::OnScreenResolution}, false);
}

// A phone that is turned right round moves its cutout, and neither the size nor the folded orientation changes.
void UICanvasSafeArea::OnLateFrame() {
    ApplySafeArea(UIEventManager::orientation());
}

void UICanvasSafeArea::OnDestroy() {
    UIEventManager::onScreenOrientation.DelObserver({this, &UICanvasSafeArea::OnScreenOrientation});
    UIEventManager::onScreenResolution.DelObserver({this, &UICanvasSafeArea::OnScreenResolution});
}

void UICanvasSafeArea::OnScreenResolution(Vector2) {
    ApplySafeArea(UIEventManager::orientation());
}

void UICanvasSafeBannerArea::ApplySafeArea(Orientation orientation) {
    if (m_bUseBorderOnly) return ApplySafeArea(Vector2(0), Vector2(1));
    UICanvasSafeArea::ApplySafeArea(orientation);
}

void UICanvasSafeBannerArea::Describe(Engine::Description& d) {
    UICanvasSafeArea::Describe(d);
    d.Field("m_bUseBorderOnly", m_bUseBorderOnly);
}

}  // namespace Zentri
