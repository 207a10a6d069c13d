#include "engine/physics/Solver.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 2;
// Box2D pads each shape's bounds by 0.1 m, and tracks every pair whose padded bounds meet. At this scale a crowd of
// small bodies has far fewer such pairs. A power of two converts without rounding.
constexpr float MetresPerUnit = 2;

b2Vec2 ToSolver(Vector2 vector) {
    return {vector.x * MetresPerUnit, vector.y * MetresPerUnit};
}

Vector2 FromSolver(b2Vec2 vector) {
    return Vector2(vector.x, vector.y) / MetresPerUnit;
}

b2BodyType ToSolver(Rigidbody::BodyType type) {
    if (type == Rigidbody::BodyType::Dynamic) return b2_dynamicBody;
    return type == Rigidbody::BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Bodies never turn in the solver, so the turn of a box is part of its outline.
void Outline(const Shape& shape, b2Shape& outline) {
    if (shape.IsCircle()) {
        outline.m_radius = shape.radius * MetresPerUnit;
        static_cast<b2CircleShape&>(outline).m_p = ToSolver(shape.center);
    } else {
        static_cast<b2PolygonShape&>(outline).SetAsBox(shape.halfSize.x * MetresPerUnit,
                                                       shape.halfSize.y * MetresPerUnit, ToSolver(shape.center),
                                                       AngleOf(shape.axis) * DegreesToRadians);
    }
}

// Box2D's own masks hold 16 layers, so a fixture carries the number of its layer as its group instead.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerMatrix& matrix) : m_Matrix(matrix) {}

    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
        return m_Matrix.Meet(one->GetFilterData().groupIndex, other->GetFilterData().groupIndex);
    }

private:
    const LayerMatrix& m_Matrix;
};

}  // namespace

Solver::Solver(const LayerMatrix& matrix)
    : m_Filter(std::make_unique<LayerFilter>(matrix)), m_World(std::make_unique<b2World>(b2Vec2(0, 0))) {
    m_World->SetContactFilter(m_Filter.get());
    m_World->SetContinuousPhysics(false);
    m_World->SetAllowSleeping(false);
    m_World->SetAutoClearForces(false);
    const b2BodyDef ground;
    m_Ground = m_World->CreateBody(&ground);
}

Solver::~Solver() = default;

void Solver::Step(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders) {
    for (Rigidbody* body : bodies) Push(*body);
    for (Collider* collider : colliders) collider->IsTrigger() ? Release(*collider) : Push(*collider);
    m_World->Step(Time::StepLength, VelocityIterations, PositionIterations);
    for (Rigidbody* body : bodies) Pull(*body);
}

void Solver::Release(Rigidbody& body) {
    if (!body.m_Body) return;
    for (b2Fixture* fixture = body.m_Body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        reinterpret_cast<Collider*>(fixture->GetUserData().pointer)->m_Fixture = nullptr;
    }
    m_World->DestroyBody(std::exchange(body.m_Body, nullptr));
}

// A body leaves Box2D with its last solid collider, since one that touches nothing only coasts, and Box2D would still
// solve it as an island of its own in every step: a crowd's dying members would cost as much as its living ones.
void Solver::Release(Collider& collider) {
    if (!collider.m_Fixture) return;
    b2Body* body = collider.m_Fixture->GetBody();
    // Box2D works out a new mass from the fixtures that are left, which have no density.
    const b2MassData mass{body->GetMass(), {0, 0}, 0};
    body->DestroyFixture(std::exchange(collider.m_Fixture, nullptr));
    if (auto* owner = reinterpret_cast<Rigidbody*>(body->GetUserData().pointer); owner && !body->GetFixtureList()) {
        body->GetWorld()->DestroyBody(std::exchange(owner->m_Body, nullptr));
        return;
    }
    body->SetMassData(&mass);
}

void Solver::Push(Rigidbody& body) {
    const Vector2 position = body.Owner().Position();
    body.m_PositionBeforeStep = position;
    if (!body.m_Body) return;

    b2Body& solved = *body.m_Body;
    if (solved.GetType() != ToSolver(body.m_Type)) solved.SetType(ToSolver(body.m_Type));
    if (solved.GetType() == b2_dynamicBody && solved.GetMass() != body.m_Mass) {
        const b2MassData mass{body.m_Mass, {0, 0}, 0};
        solved.SetMassData(&mass);
    }
    if (position != FromSolver(solved.GetPosition())) solved.SetTransform(ToSolver(position), 0);
    solved.SetLinearVelocity(ToSolver(body.m_Velocity));
    solved.SetLinearDamping(body.m_Damping);
}

b2Body& Solver::Admit(Rigidbody& body) {
    if (!body.m_Body) {
        b2BodyDef definition;
        definition.fixedRotation = true;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        body.m_Body = m_World->CreateBody(&definition);
        Push(body);
    }
    return *body.m_Body;
}

void Solver::Push(Collider& collider) {
    // No body can be nearer than one on the same object, which spares the crowd the search.
    Rigidbody* body = collider.m_Fixture ? collider.m_FixtureBody : nullptr;
    if (!body || &body->Owner() != &collider.Owner()) body = collider.AttachedBody();

    Shape shape = collider.WorldShape();
    if (body) shape.center -= body->m_PositionBeforeStep;

    if (!collider.m_Fixture || body != collider.m_FixtureBody || collider.Owner().Layer() != collider.m_FixtureLayer ||
        shape.IsCircle() != collider.m_FixtureShape.IsCircle()) {
        CreateFixture(collider, body, shape);
    } else if (shape != collider.m_FixtureShape) {
        Outline(shape, *collider.m_Fixture->GetShape());
        // Placing a body where it is makes the broad phase measure its fixtures again.
        b2Body& solved = *collider.m_Fixture->GetBody();
        solved.SetTransform(solved.GetPosition(), 0);
        collider.m_FixtureShape = shape;
    }
}

void Solver::CreateFixture(Collider& collider, Rigidbody* body, const Shape& shape) {
    Release(collider);
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& outline = shape.IsCircle() ? static_cast<b2Shape&>(circle) : box;
    Outline(shape, outline);

    b2FixtureDef definition;
    definition.shape = &outline;
    definition.friction = 0;
    definition.filter.groupIndex = static_cast<int16>(collider.Owner().Layer());
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.m_Fixture = (body ? Admit(*body) : *m_Ground).CreateFixture(&definition);
    collider.m_FixtureBody = body;
    collider.m_FixtureLayer = collider.Owner().Layer();
    collider.m_FixtureShape = shape;
}

// As Box2D moves a body that touches nothing.
Vector2 Solver::Coast(Rigidbody& body) {
    if (body.m_Type == Rigidbody::BodyType::Static) body.m_Velocity = Vector2(0);
    if (body.m_Type == Rigidbody::BodyType::Dynamic) body.m_Velocity /= 1 + Time::StepLength * body.m_Damping;
    return body.m_PositionBeforeStep + body.m_Velocity * Time::StepLength;
}

void Solver::Pull(Rigidbody& body) {
    if (body.m_Body) body.m_Velocity = FromSolver(body.m_Body->GetLinearVelocity());
    const Vector2 solved = body.m_Body ? FromSolver(body.m_Body->GetPosition()) : Coast(body);
    if (solved == body.m_PositionBeforeStep) return;

    // A body below another may have been carried along by it already.
    const Vector3 position = body.Owner().Position();
    const Vector2 carried = Vector2(position) - body.m_PositionBeforeStep;
    body.Owner().SetPosition(Vector3(solved + carried, position.z));
}

}  // namespace Engine
