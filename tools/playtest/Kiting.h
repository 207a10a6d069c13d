#pragma once

#include "engine/scene/Math.h"

namespace Playtest {

// The way to walk for the next moment, or zero to stand: away from what would hit, towards what can be picked up, and
// otherwise where the enemies can still catch up to be shot. Only what the camera shows counts.
Engine::Vector2 ChooseHeading(Engine::Vector2 current);

}  // namespace Playtest
