/*
 * Places circles in a ring around the origin and steers them at a circling point, so that Box2D's
 * work on the crush can be timed alone.
 */
#include "bench/BareCrowd.h"

#include "engine/scene/Math.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace Bench {

// Speed over angular speed gives the radius of the path: at a pointSpeed of 3, 3 / 1.57 (90
// degrees in radians) is about 1.91.
BareCrowd::BareCrowd(int count, float radius, float speed, float pointSpeed)
    : m_Speed(speed), m_PathRadius(pointSpeed / (TurnRate * Engine::DegreesToRadians)) {
    m_World.SetContinuousPhysics(false);
    // The fixed seed gives the same places on each run.
    Engine::RandomStream random(1);
    b2CircleShape circle;
    circle.m_radius = radius;
    for (int i = 0; i < count; ++i) {
        // The ring in which enemies appear.
        const Engine::Vector2 direction = Engine::DirectionOf(random.Range(0.0f, 360.0f));
        const Engine::Vector2 place = direction * random.Range(6.8f, 7.8f);
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.position = {place.x, place.y};
        m_Bodies.push_back(m_World.CreateBody(&body));
        m_Bodies.back()->CreateFixture(&circle, 1);
    }
}

void BareCrowd::RunSecond() {
    constexpr float Step = Engine::Time::StepLength;
    for (int step = 0; step < 50; ++step, m_Time += Step) {
        const Engine::Vector2 target = Engine::DirectionOf(m_Time * TurnRate) * m_PathRadius;
        for (b2Body* body : m_Bodies) {
            b2Vec2 direction = b2Vec2(target.x, target.y) - body->GetPosition();
            // A body that sits on the target gets a velocity of about zero, since Normalize leaves
            // such a short vector as it is.
            direction.Normalize();
            body->SetLinearVelocity(m_Speed * direction);
        }
        m_World.Step(Step, 4, 2);
    }
}

}  // namespace Bench
