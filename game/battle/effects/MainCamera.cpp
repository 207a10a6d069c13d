/*
 * Moves the camera object with the current player each frame and switches its shake and motion
 * blur. Without a player the view stays where it was.
 */
#include "game/battle/effects/MainCamera.h"

#include "engine/render/Camera.h"
#include "game/battle/actors/Player.h"
#include "game/battle/flow/PlayManager.h"

namespace Tessary {

void MainCamera::Describe(Engine::Description& d) {
    d.Field("OffsetZ", OffsetZ);
    // This and MotionBlur are declared as required, since Shake and SetActiveMotionBlur use them
    // without a null check.
    d.Required("IngameShake", IngameShake);
    d.Field("GroundPlanes", GroundPlanes);
    d.Field("GroundPlanePosZ", GroundPlanePosZ);
    d.Required("MotionBlur", MotionBlur);
}

void MainCamera::OnFrame() {
    const Player* player = PlayManager::instance()->CurrentPlayer();
    if (!player) return;
    // The drawn position, or the player would tremble against the view between physics steps.
    const Engine::Vector3 position = player->Owner().DrawnPosition() + Engine::Vector3(0, 0, OffsetZ);
    Owner().SetPosition(position);
    // The planes share the camera's x and y but keep their own depth.
    for (const auto& plane : GroundPlanes) plane->SetPosition({position.x, position.y, GroundPlanePosZ});
}

void MainCamera::Shake() {
    IngameShake->Play();
}

void MainCamera::SetActiveMotionBlur(bool active) {
    MotionBlur->SetEnabled(active);
}

}  // namespace Tessary
