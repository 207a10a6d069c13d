#pragma once

#include <vector>

#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Zentri {

// Anchors rectangles whose parents cover the screen to what no cutout hides, less a border for each orientation.
// A border is written as [left, bottom, right, top]. One that lies below the overlay, as a window's does, also leaves
// free the band at the top of the screen where the overlay shows what the player must know, and shrinks what it holds
// to fit the rest, so that the overlay covers nothing of it.
class UICanvasSafeArea : public Engine::Component {
public:
    // The band's height in pixels from the top of the screen; 0 while the overlay shows nothing there.
    static void SetOverlayBand(float pixels) { s_fOverlayBand = pixels; }
    // While one is on show, the overlay shows in the band and not over the game.
    static bool IsBelowOverlayOnShow() { return s_iBelowOverlayOnShow > 0; }

    // In pixels from the screen's lower left.
    static Engine::Rect GetSafeArea();
    static Engine::Rect PixelToAnchor(const Engine::Rect& argRectPixel);

    // In fractions of the screen.
    Engine::Rect anchorPortrait() const { return m_bPixel ? PixelToAnchor(m_borderPortrait) : m_borderPortrait; }
    Engine::Rect anchorLandscape() const { return m_bPixel ? PixelToAnchor(m_borderLandscape) : m_borderLandscape; }

    // Does nothing while the safe area and the screen's size stay the same, even for a new orientation.
    virtual void ApplySafeArea(Engine::Orientation orientation);
    virtual void ApplyBorder(Engine::Orientation orientation, Engine::Vector2& anchorMin, Engine::Vector2& anchorMax);
    void ApplySafeArea(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) const;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    static inline float s_fOverlayBand = 0;
    static inline int s_iBelowOverlayOnShow = 0;

private:
    void OnScreenOrientation(Engine::Orientation orientation) { ApplySafeArea(orientation); }
    void OnScreenResolution(Engine::Vector2 resolution);
    void FitBelowOverlay();

    std::vector<Engine::Handle<Engine::RectTransform>> m_arrRectTransforms;
    Engine::Rect m_currentSafeArea;
    Engine::Vector2 m_ScreenSize{0};
    float m_fBandLeft = 0;
    bool m_bPixel = false;
    bool m_bBelowOverlay = false;
    Engine::Rect m_borderPortrait;
    Engine::Rect m_borderLandscape;
};

// The form without a border, which can also ignore the cutout.
class UICanvasSafeBannerArea : public UICanvasSafeArea {
public:
    using UICanvasSafeArea::ApplySafeArea;
    void ApplySafeArea(Engine::Orientation orientation) override;
    void ApplyBorder(Engine::Orientation, Engine::Vector2&, Engine::Vector2&) override {}

    void Describe(Engine::Description& d) override;

private:
    bool m_bUseBorderOnly = false;
};

}  // namespace Zentri
