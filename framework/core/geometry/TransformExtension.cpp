/*
 * Moves, scales, turns and resizes objects over several frames, and sets layers down a hierarchy.
 * The timed routines share CoDrive: each hands it one function that reads the start value and
 * another that applies a state for a given progress. CoDrive tests the handles before it calls
 * either, so those functions dereference them without a test of their own. Blend and JumpPosition
 * treat a progress of 1 apart, which puts the last step on the target itself.
 */
#include "framework/core/geometry/TransformExtension.h"

#include <glm/ext/quaternion_geometric.hpp>

#include "engine/scene/Time.h"
#include "framework/core/geometry/GeometryExtensions.h"
#include "framework/core/geometry/UtilPhysics.h"

namespace Zentri::TransformExtension {
namespace {

using Engine::Quaternion;
using Engine::Routine;
using Engine::Vector2;
using Engine::Vector3;

// Calls `apply(start, k)` in each frame after this one, with k rising to exactly 1, for as long as both objects live.
template <class Read, class Apply>
Routine CoDrive(Engine::Handle<Engine::Object> driven, Engine::Handle<Engine::Object> followed, float duration,
                Read read, Apply apply) {
    if (!driven || !followed) co_return;
    // Read once, after the handle test, so that every later step blends from the same start and
    // rounding does not build up.
    const auto start = read();
    const double startTime = Engine::Time::PreciseNow();
    // A duration of 0 or less skips both the wait and the division below, and goes straight to the
    // final step.
    while (duration > 0) {
        co_await Engine::NextFrame();
        // Either object may have been destroyed during the wait, so the handles are tested again
        // before each use.
        if (!driven || !followed) co_return;
        const auto k = static_cast<float>((Engine::Time::PreciseNow() - startTime) / duration);
        // Leaves the loop before applying, so the final state is set once, in this same frame.
        if (k >= 1) break;
        apply(start, Engine::Clamp01(k));
    }
    apply(start, 1.0f);
}

template <class Read, class Apply>
Routine CoDrive(Engine::Handle<Engine::Object> driven, float duration, Read read, Apply apply) {
    return CoDrive(driven, driven, duration, read, apply);
}

// Unlike a plain blend, this ends on `to` without a rounding error.
template <class Vector>
Vector Blend(const Vector& from, const Vector& to, float k) {
    return k < 1 ? Engine::Lerp(from, to, k) : to;
}

// By the shorter way round.
Quaternion Blend(const Quaternion& from, const Quaternion& to, float k) {
    // A quaternion and its negative are the same rotation, and a negative dot product means that
    // the blend would go the long way, so the target's sign is flipped. The linear blend loses
    // unit length, which normalize restores.
    return k < 1 ? glm::normalize(Engine::Lerp(from, glm::dot(from, to) < 0 ? -to : to, k)) : to;
}

Vector3 JumpPosition(const Vector3& start, const Vector3& destination, const JumpData& jump, float k) {
    // A timed hop keeps its starting z to the end, while one without a duration goes to the full
    // destination, z included. Returning here also keeps a zero duration out of the divisions in
    // GetThrowSpeed.
    if (k >= 1) return jump.duration() > 0 ? Vector3Extensions::NewSetZ(destination, start.z) : destination;
    float gravity = 0;
    // Solved again at each step from the same inputs, so the arc does not change; `gravity` is
    // filled in by this call.
    const Vector2 velocity = UtilPhysics::GetThrowSpeed(jump, destination - start, gravity);
    return start + Vector3(UtilPhysics::GetThrowPosition(k * jump.duration(), gravity, velocity), 0);
}

}  // namespace

Routine CoMoveFor(ObjectHandle transform, Vector3 destination, float duration) {
    return CoDrive(
        transform, duration, [=] { return transform->Position(); },
        [=](Vector3 start, float k) { transform->SetPosition(Blend(start, destination, k)); });
}

Routine CoMoveFor(ObjectHandle transform, ObjectHandle destination, float duration, Vector3 offset) {
    // The destination is read anew at each step but the start stays fixed, so the path bends as
    // the target moves.
    return CoDrive(
        transform, destination, duration, [=] { return transform->Position(); },
        [=](Vector3 start, float k) { transform->SetPosition(Blend(start, destination->Position() + offset, k)); });
}

Routine CoMoveTo(ObjectHandle transform, Vector3 destination, float speed) {
    // Needed here because the position is read before CoMoveFor makes its own test.
    if (!transform) co_return;
    // The distance is measured once: 10 units at speed 4 take 2.5 seconds. A speed of 0 or less
    // gives no duration, so the object arrives at once.
    const float duration = speed > 0 ? glm::distance(transform->Position(), destination) / speed : 0;
    co_await CoMoveFor(transform, destination, duration);
}

Routine CoJumpFor(ObjectHandle transform, Vector3 destination, JumpData jumpData) {
    return CoDrive(
        transform, jumpData.duration(), [=] { return transform->Position(); },
        [=](Vector3 start, float k) { transform->SetPosition(JumpPosition(start, destination, jumpData, k)); });
}

Routine CoScaleFor(ObjectHandle transform, float fScale, float duration) {
    return CoScaleFor(transform, Vector3(fScale), duration);
}

Routine CoScaleFor(ObjectHandle transform, Vector3 destScale, float duration) {
    return CoDrive(
        transform, duration, [=] { return transform->LocalScale(); },
        [=](Vector3 start, float k) { transform->SetLocalScale(Blend(start, destScale, k)); });
}

Routine CoRotateFor(ObjectHandle transform, Vector3 destRotation, float duration) {
    // A start of 350 degrees is read as -10, so a target of 90 sweeps 100 degrees upwards instead
    // of 260 back.
    return CoDrive(
        transform, duration, [=] { return Vector3Extensions::MakeMinAngle(transform->LocalEulerAngles()); },
        [=](Vector3 start, float k) { transform->SetLocalEulerAngles(Blend(start, destRotation, k)); });
}

Routine CoRotateFor(ObjectHandle transform, Quaternion destRotation, float duration) {
    return CoDrive(
        transform, duration, [=] { return transform->LocalRotation(); },
        [=](Quaternion start, float k) { transform->SetLocalRotation(Blend(start, destRotation, k)); });
}

Routine CoSizingFor(Engine::Handle<Engine::RectTransform> transform, Vector3 destSize, float duration) {
    return CoDrive(
        transform, duration, [=] { return transform->SizeDelta(); },
        [=](Vector2 start, float k) { transform->SetSizeDelta(Blend(start, Vector2(destSize), k)); });
}

void SetChildLayer(const Engine::SceneObject& source, int argLayer) {
    for (Engine::SceneObject* child : source.Children()) {
        child->SetLayer(argLayer);
        // The call leaves out the object it is given, which is why the child's own layer is set
        // first.
        SetChildLayer(*child, argLayer);
    }
}

}  // namespace Zentri::TransformExtension
