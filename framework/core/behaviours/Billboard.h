#pragma once

#include "engine/render/Camera.h"
#include "framework/core/components/CachedComponent.h"

namespace Zentri {

// Keeps its object turned towards a camera.
class Billboard : public CachedComponent {
public:
    enum class Axis { up, down, left, right, forward, back };

    Engine::Handle<Engine::Camera> referenceCamera;  // the main camera when unset
    bool reverseFace = false;
    Axis axis = Axis::up;  // the camera's axis that becomes the object's up

    static Engine::Vector3 GetAxis(Axis refAxis);

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    bool FindCamera();
};

}  // namespace Zentri
