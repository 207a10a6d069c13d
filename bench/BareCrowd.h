#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace Bench {

// The yardstick: nothing but Box2D, with circles that press on a moving point.
class BareCrowd {
public:
    BareCrowd(int count, float radius, float speed);

    void RunSecond();

private:
    b2World m_World{b2Vec2(0, 0)};
    std::vector<b2Body*> m_Bodies;
    float m_Speed;
    float m_Time = 0;
};

}  // namespace Bench
