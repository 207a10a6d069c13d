#pragma once

#include <memory>
#include <span>

#include "engine/scene/Math.h"

class b2Body;
class b2ContactFilter;
class b2World;

namespace Engine {

class Collider;
class Rigidbody;
struct LayerMatrix;
struct Shape;

// Moves the bodies and keeps solid colliders apart, through Box2D. The components hold the truth, and each step
// begins by passing on what has changed in them. Triggers never enter Box2D, and a body enters it only with its
// first solid collider, so projectiles cost next to nothing.
class Solver {
public:
    explicit Solver(const LayerMatrix& matrix);
    ~Solver();

    void Step(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders);

    // Both drop the solver's counterpart. The next step makes a new one for a component that is still enabled.
    void Release(Rigidbody& body);
    static void Release(Collider& collider);

private:
    static void Push(Rigidbody& body);
    void Push(Collider& collider);
    b2Body& Admit(Rigidbody& body);
    void CreateFixture(Collider& collider, Rigidbody* body, const Shape& shape);
    static Vector2 Coast(Rigidbody& body);
    static void Pull(Rigidbody& body);

    std::unique_ptr<b2ContactFilter> m_Filter;
    std::unique_ptr<b2World> m_World;
    // Carries the solid colliders that have no body.
    b2Body* m_Ground;
};

}  // namespace Engine
