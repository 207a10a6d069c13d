#pragma once

#include "framework/core/components/CachedComponent.h"
#include "framework/core/routines/RoutineRunner.h"

namespace Zentri {

// Moves, scales and turns its object over game time, each on its own. A motion that the next of its kind cuts short
// still reports its end; one that is stopped does not.
class MoveBehaviour : public CachedComponent {
public:
    bool isMoving() const { return RoutineRunnerExtension::IsRunning(m_coMove); }

    void MoveFor(const Engine::Vector3& posDest, float fDuration, EventEx::On<> onFinished = nullptr);
    void MoveFor(Engine::SceneObject* tranDest, float fDuration, EventEx::On<> onFinished = nullptr);
    void MoveFor(Engine::SceneObject* tranDest, const Engine::Vector3& offset, float fDuration,
                 EventEx::On<> onFinished = nullptr);
    void ScaleFor(float fScale, float fDuration, EventEx::On<> onFinished = nullptr);
    void RotateFor(const Engine::Vector3& vRotate, float fDuration, EventEx::On<> onFinished = nullptr);
    void RotateFor(const Engine::Quaternion& argRotate, float fDuration, EventEx::On<> onFinished = nullptr);

    void StopMove() { RoutineRunnerExtension::SafeStopCo(*this, m_coMove, false); }
    void StopScale() { RoutineRunnerExtension::SafeStopCo(*this, m_coScale, false); }
    void StopRotate() { RoutineRunnerExtension::SafeStopCo(*this, m_coRotate, false); }

private:
    void Replace(Engine::Handle<RoutineRunner>& slot, Engine::Routine motion, EventEx::On<> onFinished);

    Engine::Handle<RoutineRunner> m_coMove;
    Engine::Handle<RoutineRunner> m_coScale;
    Engine::Handle<RoutineRunner> m_coRotate;
};

}  // namespace Zentri
