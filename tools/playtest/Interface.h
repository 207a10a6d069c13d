#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tools/playtest/Driver.h"

// The interface as a player sees it. Paths start at the top-level object "UI", which is itself ".".
namespace Playtest {

// Throws when there is no such object.
Engine::SceneObject& FindInterface(const std::string& path);
// False also when there is no such object.
bool IsOnShow(const std::string& path);

}  // namespace Playtest
