/*
 * Keeps a set of rectangles anchored inside the part of the screen that neither a cutout nor the
 * overlay's band hides. Screen events and the late frame all lead to ApplySafeArea, which goes on
 * only when the safe area, the screen's size or the band has changed. It then turns pixels into
 * fractions, takes off the border and last the band. A counter shared by all instances tells
 * whether an enabled one is leaving the band free.
 */
#include "framework/interface/screen/UICanvasSafeArea.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/scene/SceneObject.h"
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
    // The size is measured from the corner already clamped: x from -20 to 1100 on a screen 1080
    // wide gives a left edge of 0 and a width of 1080.
    const Vector2 size = glm::min(reported.Max(), Screen::Size()) - min;
    return {min.x, min.y, size.x, size.y};
}

Rect UICanvasSafeArea::PixelToAnchor(const Rect& argRectPixel) {
    // At least 1, so that a screen reported with no size does not cause a division by zero.
    const Vector2 screen = glm::max(Screen::Size(), 1.0f);
    return {argRectPixel.x / screen.x, argRectPixel.y / screen.y, argRectPixel.width / screen.x,
            argRectPixel.height / screen.y};
}

void UICanvasSafeArea::ApplySafeArea(Orientation orientation) {
    const Rect safeArea = GetSafeArea();
    const float band = m_bBelowOverlay ? s_fOverlayBand : 0;
    // The late frame calls this too, so unchanged values must end here. The stored size starts at
    // 0, which lets the first call with a real screen through.
    if (safeArea == m_currentSafeArea && Screen::Size() == m_ScreenSize && band == m_fBandLeft) return;
    m_currentSafeArea = safeArea;
    m_ScreenSize = Screen::Size();
    m_fBandLeft = band;

    const Rect anchors = PixelToAnchor(safeArea);
    Vector2 anchorMin = anchors.Min();
    Vector2 anchorMax = anchors.Max();
    ApplyBorder(orientation, anchorMin, anchorMax);
    // The band is measured from the top of the screen, not from the safe area, so it overlaps a
    // cutout there instead of adding to it: 100 pixels of 2000 cap the upper anchor at 0.95, and
    // one already at 0.93 stays. It is never put below the lower anchor.
    anchorMax.y = std::max(anchorMin.y, std::min(anchorMax.y, 1 - band / std::max(Screen::Size().y, 1.0f)));
    ApplySafeArea(anchorMin, anchorMax);
}

// A child taller than the area, as a dialog's panel can be once the band is left free, is scaled about its pivot until
// it fits with a margin at each end; a child that fits keeps its own scale.
void UICanvasSafeArea::FitBelowOverlay() {
    constexpr float Margin = 16;
    for (Engine::RectTransform* rect : m_arrRectTransforms) {
        if (!rect) continue;
        // A rectangle 1000 high leaves 968, so a child 1210 high gets a scale of 0.8.
        const float room = rect->Size().y - 2 * Margin;
        for (Engine::SceneObject* child : rect->Owner().Children()) {
            const float height = Engine::RectTransform::Of(*child).Size().y;
            const float fit = height > room && height > 0 ? room / height : 1;
            // The scale is 1 for a child that fits, so one that was shrunk returns to full size
            // once there is room again.
            if (child->LocalScale().x != fit) child->SetLocalScale({fit, fit, 1});
        }
    }
}

void UICanvasSafeArea::ApplyBorder(Orientation orientation, Vector2& anchorMin, Vector2& anchorMax) {
    Rect border;
    if (orientation == Orientation::Portrait) border = anchorPortrait();
    if (orientation == Orientation::LandscapeLeft) border = anchorLandscape();
    // The border's Rect holds right and top in its width and height, so Min moves the lower anchor
    // in and Size the upper one: 0.1 at left and right turns 0 to 1 into 0.1 to 0.9.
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
    d.Field("m_bBelowOverlay", m_bBelowOverlay);
    d.Field("m_bPixel", m_bPixel);
    d.Field("m_borderPortrait", m_borderPortrait);
    d.Field("m_borderLandscape", m_borderLandscape);
}

void UICanvasSafeArea::OnStart() {
    UIEventManager::onScreenOrientation.AddObserver({this, &UICanvasSafeArea::OnScreenOrientation}, true);
    UIEventManager::onScreenResolution.AddObserver({this, &UICanvasSafeArea::OnScreenResolution}, false);
}

void UICanvasSafeArea::OnEnable() {
    // OnDisable takes this back under the same condition, so the flag must not change while the
    // component is enabled, or the shared count stays wrong.
    if (m_bBelowOverlay) ++s_iBelowOverlayOnShow;
}

void UICanvasSafeArea::OnDisable() {
    if (m_bBelowOverlay) --s_iBelowOverlayOnShow;
}

// A phone that is turned right round moves its cutout, and neither the size nor the folded orientation changes.
void UICanvasSafeArea::OnLateFrame() {
    ApplySafeArea(UIEventManager::orientation());
    // Runs even when ApplySafeArea returned early, because a child can change its height while the
    // area stays the same.
    if (m_bBelowOverlay) FitBelowOverlay();
}

void UICanvasSafeArea::OnDestroy() {
    UIEventManager::onScreenOrientation.DelObserver({this, &UICanvasSafeArea::OnScreenOrientation});
    UIEventManager::onScreenResolution.DelObserver({this, &UICanvasSafeArea::OnScreenResolution});
}

void UICanvasSafeArea::OnScreenResolution(Vector2) {
    ApplySafeArea(UIEventManager::orientation());
}

void UICanvasSafeBannerArea::ApplySafeArea(Orientation orientation) {
    // Anchors 0 and 1 span the whole parent, so cutout, band and border are all passed over.
    if (m_bUseBorderOnly) return ApplySafeArea(Vector2(0), Vector2(1));
    // The base calls ApplyBorder virtually and reaches the empty override here, so the cutout and
    // the band count but no border does.
    UICanvasSafeArea::ApplySafeArea(orientation);
}

void UICanvasSafeBannerArea::Describe(Engine::Description& d) {
    UICanvasSafeArea::Describe(d);
    d.Field("m_bUseBorderOnly", m_bUseBorderOnly);
}

}  // namespace Zentri
