/*
 * Turns a collider's settings and its object's transform into a shape in the world, and keeps the
 * collider in the physics lists while it is enabled. The shape is worked out afresh at each call,
 * so nothing has to be updated when an object moves.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Collider::Describe(Description& d) {
    d.Field("IsTrigger", m_IsTrigger);
    d.Field("Offset", m_Offset);
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

Rigidbody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>();
        // A disabled body is passed over, and the search goes on to the parents.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Vector2 Collider::WorldCenter() const {
    return m_Offset == Vector2(0) ? Owner().Position() : Owner().TransformPoint(Vector3(m_Offset, 0));
}

void CircleCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("Radius", m_Radius);
}

void CircleCollider::Validate() const {
    Require(m_Radius > 0, "expected a Radius above 0");
}

Shape CircleCollider::WorldShape() const {
    // A mirrored scale counts by its size: scale (-2, 1) and radius 0.5 give (1, 0.5), so the
    // radius is 1.
    const Vector2 radii = glm::abs(Vector2(Owner().WorldScale()) * m_Radius);
    return {.center = WorldCenter(), .radius = std::max(radii.x, radii.y)};
}

void BoxCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("Size", m_Size);
}

void BoxCollider::Validate() const {
    Require(m_Size.x > 0 && m_Size.y > 0, "expected a Size above 0");
}

Shape BoxCollider::WorldShape() const {
    const Vector2 axis = Normalized(Vector2(Owner().Rotation() * Vector3(1, 0, 0)));
    // A box whose x axis vanishes in the plane still needs a direction, so it takes (1, 0).
    return {.center = WorldCenter(),
            .halfSize = glm::abs(Vector2(Owner().WorldScale()) * m_Size) / 2.0f,
            .axis = axis == Vector2(0) ? Vector2(1, 0) : axis};
}

}  // namespace Engine
