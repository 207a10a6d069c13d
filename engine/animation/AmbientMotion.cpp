/*
 * Moves an object round its resting placement by a formula of time, without keys. OnCreate stores
 * the placement, OnFrame advances the clock, and Pose works out the whole result from those two,
 * so errors do not build up from frame to frame.
 */
#include "engine/animation/AmbientMotion.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/Loader.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace Engine {

template <>
struct Codec<AmbientMotion::Rate> {
    static void Read(const Data& data, AmbientMotion::Rate& value, SceneObject*) {
        value.degrees = ReadEulerAngles(data);
    }
};

void AmbientMotion::Describe(Description& d) {
    d.Field("Spin", m_Spin);
    d.Field("Bob", m_Bob);
    d.Field("Pulse", m_Pulse);
    d.Field("Period", m_Period);
    d.Field("RealTime", m_RealTime);
    d.Field("RandomStart", m_RandomStart);
}

void AmbientMotion::Validate() const {
    // Pose divides by the period.
    Require(m_Period > 0, "expected a Period above 0");
}

void AmbientMotion::OnCreate() {
    constexpr float latestStart = 60;
    m_Rest = Owner().Local();
    // Copies of one template thus start out of step with one another.
    if (m_RandomStart) m_Time = Random::Cosmetic().Range(0.0f, latestStart);
}

void AmbientMotion::OnEnable() {
    Pose();
}

void AmbientMotion::OnFrame() {
    m_Time += m_RealTime ? Time::RealDelta() : Time::Delta();
    Pose();
}

// What is not asked for is left to others.
void AmbientMotion::Pose() {
    // Only the fraction of the period reaches the sine, which keeps it exact after hours. With a
    // Period of 2, a time of 4.5 gives 0.25, and so the peak of 1.
    const float wave = std::sin(2 * Pi * static_cast<float>(glm::fract(m_Time / m_Period)));
    if (m_Bob != Vector3(0)) Owner().SetLocalPosition(m_Rest.position + m_Bob * wave);
    if (m_Pulse != 0) Owner().SetLocalScale(m_Rest.scale * (1 + m_Pulse * wave));
    if (m_Spin.degrees != Vector3(0)) {
        // Reduced in double precision for the same reason: 90 degrees a second for 10 seconds is
        // 900, and so 180.
        Owner().SetLocalRotation(m_Rest.rotation * FromEuler(glm::mod(glm::dvec3(m_Spin.degrees) * m_Time, 360.0)));
    }
}

}  // namespace Engine
