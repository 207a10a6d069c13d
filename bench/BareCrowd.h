#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace Bench {

// The yardstick: nothing but Box2D, with circles that press on a moving point.
class BareCrowd {
public:
    // The point goes round in a circle at this many degrees a second, and so does the player in the game.
    static constexpr float TurnRate = 90;

    BareCrowd(int count, float radius, float speed, float pointSpeed);

    void RunSecond();

private:
    b2World m_World{b2Vec2(0, 0)};
    std::vector<b2Body*> m_Bodies;
    float m_Speed;
    float m_PathRadius;
    float m_Time = 0;
};

}  // namespace Bench
