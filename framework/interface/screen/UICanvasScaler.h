#pragma once

#include <vector>

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// Keeps the whole reference layout on the screen: the canvas scaler on this object matches the height of a screen that
// is wider than the reference, and the width of any other.
class UICanvasScaler : public Engine::Component {
public:
    // An aspect ratio is height over width. The reference is that of the scaler created last.
    static float GetAspectRatio(Engine::Vector2 argResolution) { return argResolution.y / argResolution.x; }
    static float GetReverseAspectRatio(Engine::Vector2 argResolution) { return argResolution.x / argResolution.y; }
    static float GetReferenceAspectRatio() { return GetAspectRatio(s_referenceResolution); }
    static float GetReferenceReverseAspectRatio() { return GetReverseAspectRatio(s_referenceResolution); }
    // Canvas units for each pixel.
    static float GetAspectRatioMultiplier();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool MatchesHeight(Engine::Vector2 resolution) {
        return s_fReferenceAspectRatio > GetAspectRatio(resolution);
    }
    void OnScreenResolution(Engine::Vector2 argResolution);

    static inline Engine::Vector2 s_referenceResolution{0};
    static inline float s_fReferenceAspectRatio = 1;
    Engine::Handle<Engine::CanvasScaler> m_canvasScaler;
};

// For a landscape layout: gives its scalers another match on a portrait screen.
class UIWideScreenScaler : public Engine::Component {
public:
    static inline EventEx::Type<> onChangedOrientation;
    // A swap of width and height is no change.
    static inline EventEx::Type<> onChangedResolution;

    float defaultWidth = 1280;
    float defaultHeight = 720;
    float portraitMatch = 0.25f;

    void ScalePortraitScreen() const;
    // Matches the height of a screen that is wider than the default.
    void ScaleWideScreen() const;

    void Describe(Engine::Description& d) override;
    void OnStart() override { CheckScreen(); }
    void OnFrame() override { CheckScreen(); }

private:
    void CheckScreen();
    void SetMatch(float match) const;

    std::vector<Engine::Handle<Engine::CanvasScaler>> m_arrCanvasScaler;
    Engine::Orientation m_curOrientation = Engine::Orientation::Unknown;
    Engine::Vector2 m_curResolution{0};
};

}  // namespace Zentri
