/*
 * Solves motion at constant acceleration for its distance, speed, time or acceleration, and joins
 * the results into throws in the x-y plane. GetThrowSpeed finds the velocity and gravity that a
 * throw needs, and GetThrowPosition takes that pair and gives the offset from the start at a given
 * time. Gravity is added along y, so a downward pull is negative.
 */
#pragma once

#include <limits>

#include "engine/scene/Math.h"
#include "framework/core/data/JumpData.h"

// Motion at constant acceleration.
namespace Zentri::UtilPhysics {

inline float GetDistance(float time, float speed) {
    return time * speed;
}

inline float GetAccelDistance(float time, float accel, float speed) {
    return speed * time + accel * 0.5f * time * time;
}

inline float GetSpeed(float time, float distance) {
    // Without this test, a distance of 0 in no time would give NaN.
    return time == 0 ? std::numeric_limits<float>::infinity() : distance / time;
}

inline float GetTime(float distance, float speed) {
    return speed == 0 ? std::numeric_limits<float>::infinity() : distance / speed;
}

inline float GetAccel(float speed, float time, float distance) {
    // The time must not be 0, as it is squared in the divisor.
    return 2 * (distance - speed * time) / (time * time);
}

// The starting speed that covers the distance.
inline float GetAccelSpeed(float time, float accel, float distance) {
    return (distance - accel * 0.5f * time * time) / time;
}

inline Engine::Vector2 GetThrowPosition(float time, Engine::Vector2 accel, Engine::Vector2 speed) {
    return {GetAccelDistance(time, accel.x, speed.x), GetAccelDistance(time, accel.y, speed.y)};
}

inline Engine::Vector2 GetThrowPosition(float time, float gravity, Engine::Vector2 speed) {
    return GetThrowPosition(time, Engine::Vector2(0, gravity), speed);
}

// The velocity and the gravity with which a throw that leaves upwards at `power` covers the distance in that time.
inline Engine::Vector2 GetThrowSpeed(float time, float power, Engine::Vector2 distance, float& gravity) {
    // Only y is accelerated, so x needs just an even speed. Time 2, power 4 and distance (6, 0)
    // give gravity -4 and velocity (3, 4); at time 1 the throw is at (3, 2).
    gravity = GetAccel(power, time, distance.y);
    return {GetSpeed(time, distance.x), power};
}

inline Engine::Vector2 GetThrowSpeed(const JumpData& jumpData, Engine::Vector2 distance, float& gravity) {
    return GetThrowSpeed(jumpData.duration(), jumpData.power(), distance, gravity);
}

}  // namespace Zentri::UtilPhysics
