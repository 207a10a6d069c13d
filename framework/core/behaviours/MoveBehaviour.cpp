/*
 * Moves, scales and turns its object over time by means of routines. Each of the three kinds of
 * motion has its own slot, so a move can run beside a scaling and a turn, while a new motion takes
 * the place of a running one of its kind. The public methods build the routine and leave the
 * exchange to Replace.
 */
#include "framework/core/behaviours/MoveBehaviour.h"

#include "framework/core/geometry/TransformExtension.h"

namespace Zentri {

void MoveBehaviour::MoveFor(const Engine::Vector3& posDest, float fDuration, EventEx::On<> onFinished) {
    Replace(m_coMove, TransformExtension::CoMoveFor(transform(), posDest, fDuration), std::move(onFinished));
}

void MoveBehaviour::MoveFor(Engine::SceneObject* tranDest, float fDuration, EventEx::On<> onFinished) {
    // Without an offset the object heads for the target itself.
    MoveFor(tranDest, Engine::Vector3(0), fDuration, std::move(onFinished));
}

void MoveBehaviour::MoveFor(Engine::SceneObject* tranDest, const Engine::Vector3& offset, float fDuration,
                            EventEx::On<> onFinished) {
    Replace(m_coMove, TransformExtension::CoMoveFor(transform(), tranDest, fDuration, offset), std::move(onFinished));
}

void MoveBehaviour::ScaleFor(float fScale, float fDuration, EventEx::On<> onFinished) {
    Replace(m_coScale, TransformExtension::CoScaleFor(transform(), fScale, fDuration), std::move(onFinished));
}

void MoveBehaviour::RotateFor(const Engine::Vector3& vRotate, float fDuration, EventEx::On<> onFinished) {
    Replace(m_coRotate, TransformExtension::CoRotateFor(transform(), vRotate, fDuration), std::move(onFinished));
}

void MoveBehaviour::RotateFor(const Engine::Quaternion& argRotate, float fDuration, EventEx::On<> onFinished) {
    Replace(m_coRotate, TransformExtension::CoRotateFor(transform(), argRotate, fDuration), std::move(onFinished));
}

// The old motion is stopped first, since two routines of one kind would otherwise both drive the
// same position, scale or rotation. The new routine has been made by then, as the caller passes it
// in.
void MoveBehaviour::Replace(Engine::Handle<RoutineRunner>& slot, Engine::Routine motion, EventEx::On<> onFinished) {
    RoutineRunnerExtension::SafeStopCo(*this, slot, true);
    RoutineRunnerExtension::SafeStartCo(*this, slot, std::move(motion), std::move(onFinished));
}

}  // namespace Zentri
