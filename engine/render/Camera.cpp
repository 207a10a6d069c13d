/*
 * Keeps the list of enabled cameras, converts points between world and screen, and works out the
 * shake's offset from the clock. Both conversions use the viewport's centre in pixels and one
 * scale for the point's distance, so each undoes the other at any distance but 0.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Borrowed pointers, so a camera has to leave in OnDisable before it is destroyed.
std::vector<Camera*> s_Cameras;

}  // namespace

void Camera::Describe(Description& d) {
    d.Field("FieldOfView", FieldOfView);
    d.Field("Viewport", Viewport);
    d.Field("Background", Background);
    d.Field("VisibleLayers", VisibleLayers);
}

void Camera::Validate() const {
    // PixelsPerUnitAt divides by the tangent of half this angle, which is 0 at 0 degrees and grows
    // without bound towards 180.
    Require(FieldOfView > 0 && FieldOfView < 180, "FieldOfView must be between 0 and 180");
}

void Camera::OnEnable() {
    s_Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(s_Cameras, this);
}

Camera* Camera::Main() {
    return s_Cameras.empty() ? nullptr : s_Cameras.front();
}

const std::vector<Camera*>& Camera::All() {
    return s_Cameras;
}

Rect Camera::PixelRect() const {
    const Vector2 screen = Screen::Size();
    return {Viewport.x * screen.x, Viewport.y * screen.y, Viewport.width * screen.x, Viewport.height * screen.y};
}

Vector3 Camera::WorldToScreen(const Vector3& world) const {
    // The conjugate undoes a rotation only while the quaternion has unit length.
    const Vector3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    return {PixelRect().Center() + Vector2(seen) * PixelsPerUnitAt(seen.z), seen.z};
}

Vector3 Camera::ScreenToWorld(const Vector3& screen) const {
    const Vector3 seen((Vector2(screen) - PixelRect().Center()) / PixelsPerUnitAt(screen.z), screen.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

float Camera::PixelsPerUnitAt(float distance) const {
    // At 60 degrees, a view 1080 pixels high shows 11.55 units at distance 10, so a unit takes
    // about 93.5 pixels.
    return PixelRect().height / (2 * std::tan(FieldOfView * DegreesToRadians / 2) * distance);
}

void CameraShake::Describe(Description& d) {
    d.Field("Duration", Duration);
    d.Field("Strength", Strength);
    d.Field("Frequency", Frequency);
}

void CameraShake::Validate() const {
    Require(Duration > 0, "Duration must be above 0");
}

void CameraShake::Play() {
    // Playing again during a shake starts it over at full strength.
    m_EndTime = Time::PreciseRealNow() + Duration;
    m_Angle = Random::Cosmetic().Range(0.0f, 360.0f);
}

// Swings along a slowly turning line, and dies away.
Vector2 CameraShake::Offset() const {
    const auto left = static_cast<float>(m_EndTime - Time::PreciseRealNow());
    if (left <= 0 || !IsActiveAndEnabled()) return Vector2(0);
    const float swings = (Duration - left) * Frequency;
    // The line turns 70 degrees with each swing. With the default values, 5.5 swings fit in, and
    // the last factor falls evenly from 1 to 0.
    return DirectionOf(m_Angle + swings * 70) * std::cos(swings * 2 * Pi) * Strength * (left / Duration);
}

void MotionBlur::Describe(Description& d) {
    d.Field("Strength", Strength);
}

}  // namespace Engine
