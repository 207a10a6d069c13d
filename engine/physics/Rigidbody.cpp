/*
 * Checks a body's settings and keeps it in the physics step while enabled.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace Engine {

void Rigidbody::Describe(Description& d) {
    d.Field("Type", m_Type);
    d.Field("Velocity", m_Velocity);
    d.Field("Mass", m_Mass);
    d.Field("Damping", m_Damping);
}

void Rigidbody::Validate() const {
    Require(m_Mass > 0, "expected a Mass above 0");
    Require(m_Damping >= 0, "expected a Damping of 0 or more");
}

void Rigidbody::OnEnable() {
    Physics::Add(*this);
}

void Rigidbody::OnDisable() {
    Physics::Remove(*this);
}

void Rigidbody::SetType(BodyType type) {
    m_Type = type;
    // Applied again so that a body turned static loses its velocity.
    SetVelocity(m_Velocity);
}

void Rigidbody::SetVelocity(Vector2 velocity) {
    // The squared length tests both parts at once; a finite velocity whose square overflows also
    // becomes zero.
    m_Velocity = m_Type != BodyType::Static && std::isfinite(SqrLength(velocity)) ? velocity : Vector2(0);
}

}  // namespace Engine
