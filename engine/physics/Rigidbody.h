#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

// Moves its object through the plane in each physics step. Setting the object's position teleports it, and its
// rotation and depth are left alone.
class Rigidbody final : public Component {
public:
    // Solid colliders push only dynamic bodies. A static body has no velocity.
    enum class BodyType { Dynamic, Kinematic, Static };

    void Describe(Description& d) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    BodyType Type() const { return m_Type; }
    void SetType(BodyType type);
    // In units a second. One that is not finite counts as zero.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity);
    float Mass() const { return m_Mass; }
    // How fast a dynamic body loses speed: to about a third in 1 / damping seconds.
    float Damping() const { return m_Damping; }

private:
    friend class Physics;
    friend class Solver;

    BodyType m_Type = BodyType::Dynamic;
    Vector2 m_Velocity{0};
    float m_Mass = 1;
    float m_Damping = 0;

    Vector2 m_PositionBeforeStep{0};
    b2Body* m_Body = nullptr;
    std::size_t m_Slot = 0;
};

}  // namespace Engine
