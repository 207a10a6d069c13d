#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tools/playtest/Driver.h"

// The interface as a player sees it. Paths start at the top-level object "UI", which is itself ".".
namespace Playtest {

// Throws when there is no such object.
Engine::SceneObject& FindInterface(const std::string& path);
// False also when there is no such object.
bool IsOnShow(const std::string& path);

// The rest look at `root` and everything below it, in hierarchy order.
std::vector<std::string> TextsOnShow(const Engine::SceneObject& root);
// The active buttons, toggles and other click listeners that are bound to `handler`.
std::vector<Engine::SceneObject*> FindButtons(const Engine::SceneObject& root, std::string_view handler);

// What the player could press, read or watch that the graphics on show under `cover` lie over: the active buttons,
// texts and gauges (filled images) in front of the frontmost scrim, by path, each once.
std::vector<std::string> CoveredBy(const Engine::SceneObject& cover);

// Presses and releases the pointer on the button's centre. Throws when that stays off screen or covered.
void Tap(Driver& driver, Engine::SceneObject& button);

}  // namespace Playtest
