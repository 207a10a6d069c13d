/*
 * Copies the camera's orientation in each late frame, and pays no heed to its position. Billboards
 * that share a camera and settings therefore stay parallel to one another wherever they stand. The
 * main camera is looked up again for as long as no camera is set.
 */
#include "framework/core/behaviours/Billboard.h"

namespace Zentri {

Engine::Vector3 Billboard::GetAxis(Axis refAxis) {
    switch (refAxis) {
        case Axis::down: return {0, -1, 0};
        case Axis::left: return {-1, 0, 0};
        case Axis::right: return {1, 0, 0};
        case Axis::forward: return {0, 0, 1};
        case Axis::back: return {0, 0, -1};
        // This is also the case for Axis::up.
        default: return {0, 1, 0};
    }
}

void Billboard::Describe(Engine::Description& d) {
    d.Field("referenceCamera", referenceCamera);
    d.Field("reverseFace", reverseFace);
    d.Field("axis", axis);
}

void Billboard::OnCreate() {
    FindCamera();
}

void Billboard::OnLateFrame() {
    if (!FindCamera()) return;
    const Engine::Quaternion view = referenceCamera->Owner().Rotation();
    // The object's forward runs along the camera's back axis, or along its forward axis when
    // reversed.
    const Engine::Vector3 facing = view * GetAxis(reverseFace ? Axis::forward : Axis::back);
    transform().SetRotation(Engine::LookRotation(facing, view * GetAxis(axis)));
}

// The main camera may be created after this object.
bool Billboard::FindCamera() {
    if (!referenceCamera) referenceCamera = Engine::Camera::Main();
    return referenceCamera;
}

}  // namespace Zentri
