/*
 * Converts between angles, directions and quaternions. Turns within the x-y plane have short forms
 * of their own, while FromEuler, ToEuler and LookRotation handle all three axes.
 */
#include "engine/scene/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

Quaternion FromEuler(const Vector3& degrees) {
    if (degrees.x == 0 && degrees.y == 0) return FromAngle(degrees.z);
    const Vector3 radians = degrees * DegreesToRadians;
    // The rightmost factor acts first, which gives the order z, x, y. ToEuler takes the matrix
    // apart on that assumption.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           FromAngle(degrees.z);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // These two elements are cosX times the sine and cosine of z, so their length is cosX. It is
    // never negative, which keeps x within a quarter turn either way.
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vector3 angles(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // At a quarter turn about x the other two axes coincide, and y takes their sum.
    if (cosX < 1e-4f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};

    angles *= RadiansToDegrees;
    // -90 becomes 270, but a rounding error just below zero becomes 0 rather than almost 360.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::fmax(angles[i], 0.0f);
    return angles;
}

Quaternion FromAngle(float degrees) {
    const float half = degrees * DegreesToRadians / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

// The half angle's direction lies midway between this one and the x axis, which spares the crowd the trigonometry.
Quaternion FromDirection(Vector2 direction) {
    const float length = glm::length(direction);
    // Two forms of the same half angle, chosen so that the sum never cancels out. (0, 1) gives (1,
    // 1), half of 90 degrees; (-1, 0) gives (0, 2), where the first form would give zero.
    const Vector2 half =
        direction.x >= 0 ? Vector2(length + direction.x, direction.y) : Vector2(direction.y, length - direction.x);
    const float size = glm::length(half);
    return size > 0 ? Quaternion(half.x / size, 0, 0, half.y / size) : Quaternion(1, 0, 0, 0);
}

float AngleOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

Vector2 DirectionOf(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return FromAngle(0);
    Vector3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` the cross product vanishes, so another axis that cannot
    // be parallel stands in. Looking along (0, 1, 0) gives x = (1, 0, 0).
    if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vector3(0, 0, -1) : Vector3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Engine
