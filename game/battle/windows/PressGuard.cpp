/*
 * Switches pointer blocking off on the CanvasGroup for Duration, then on again. Validate insists
 * on the group because CoGuard uses it unchecked.
 */
#include "game/battle/windows/PressGuard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tessary {

void PressGuard::Describe(Engine::Description& d) {
    d.Field("Duration", Duration);
}

void PressGuard::Validate() const {
    Engine::Require(Owner().GetComponent<Engine::CanvasGroup>(), "expected a CanvasGroup beside the PressGuard");
}

Engine::Routine PressGuard::CoGuard() {
    const Engine::Handle<Engine::CanvasGroup> group = Owner().GetComponent<Engine::CanvasGroup>();
    group->BlocksPointer = false;
    // Real time, since the window being guarded may have stopped game time.
    co_await Engine::RealSeconds(Duration);
    group->BlocksPointer = true;
}

}  // namespace Tessary
