#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace Engine {

class Rigidbody;

// An area on its object's layer that follows the object's place, turn and world scale. A solid one pushes other solid
// ones; a trigger lets everything through and causes OnTrigger. Changes count from the next physics step.
class Collider : public Component {
public:
    void Describe(Description& d) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }

    // The nearest enabled body at or above this object, or null.
    Rigidbody* AttachedBody() const;
    virtual Shape WorldShape() const = 0;

protected:
    Vector2 WorldCenter() const;

private:
    friend class Physics;
    friend class Solver;

    bool m_IsTrigger = false;
    Vector2 m_Offset{0};

    // New each time the collider is switched on, so that its overlaps are new too; 0 while it is off.
    std::uint64_t m_Serial = 0;
    std::size_t m_Slot = 0;

    // What the solver holds for a solid collider. The shape is measured from the body.
    b2Fixture* m_Fixture = nullptr;
    Rigidbody* m_FixtureBody = nullptr;
    int m_FixtureLayer = 0;
    Shape m_FixtureShape;
};

// The radius grows with the larger of the world scale's x and y.
class CircleCollider final : public Collider {
public:
    void Describe(Description& d) override;
    void Validate() const override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    Shape WorldShape() const override;

private:
    float m_Radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    void Describe(Description& d) override;
    void Validate() const override;

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    Shape WorldShape() const override;

private:
    Vector2 m_Size{1};
};

}  // namespace Engine
