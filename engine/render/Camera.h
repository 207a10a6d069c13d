#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

// A perspective view along its object's z axis. Cameras draw in the order in which they were enabled.
class Camera : public Component {
public:
    float FieldOfView = 60;     // degrees from the bottom to the top
    Rect Viewport{0, 0, 1, 1};  // in fractions of the screen
    Color Background = Color::Black;
    LayerMask VisibleLayers{~(1u << Layers::UI)};

    void Describe(Description& d) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    // The first that is active and enabled, or null.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    Rect PixelRect() const;
    // Pixels from the screen's lower left, and the distance in front of the camera.
    Vector3 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(const Vector3& screen) const;

private:
    float PixelsPerUnitAt(float distance) const;
};

// Shakes the picture of the camera on its object. The object itself stays where it is.
class CameraShake : public Component {
public:
    float Duration = 0.25f;  // real seconds, so that a window that stops the game does not hold the shake
    float Strength = 0.12f;  // units
    float Frequency = 22;    // swings a second

    void Describe(Description& d) override;
    void Validate() const override;

    void Play();
    Vector2 Offset() const;

private:
    double m_EndTime = 0;
    float m_Angle = 0;
};

// While enabled, streaks the picture of the camera on its object away from the centre.
class MotionBlur : public Component {
public:
    float Strength = 0.06f;  // the length of a streak over its distance from the centre

    void Describe(Description& d) override;
};

}  // namespace Engine
