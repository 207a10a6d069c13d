#pragma once

#include <vector>

#include "framework/core/components/SceneSingleton.h"

namespace Engine {
class CameraShake;
class MotionBlur;
}  // namespace Engine

namespace Tessary {

// Follows the player, and keeps the ground under the view.
class MainCamera : public Zentri::SceneSingleton<MainCamera> {
public:
    float OffsetZ = -10;
    Engine::Handle<Engine::CameraShake> IngameShake;
    std::vector<Engine::Handle<Engine::SceneObject>> GroundPlanes;
    float GroundPlanePosZ = 0;
    Engine::Handle<Engine::MotionBlur> MotionBlur;

    void Describe(Engine::Description& d) override;
    void OnFrame() override;

    Engine::SceneObject& CameraTransform() const { return Owner(); }
    void Shake();
    void SetActiveMotionBlur(bool active);
};

}  // namespace Tessary
