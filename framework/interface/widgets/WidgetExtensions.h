#pragma once

#include <functional>
#include <string>

#include "engine/scene/Math.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

// All skip a missing widget. The listeners that scene data bound are never removed.
namespace Zentri {
namespace ButtonEx {

void AddListnerOnClick(Engine::Button* button, std::function<void()> onClick, bool bRemoveOtherListeners);
// For every state but the selected one.
void SetColor(Engine::Button* button, const Engine::Color& c);

}  // namespace ButtonEx

namespace InputFieldEx {

// An edit that ends in any way but by Return does not submit.
void AddListnerOnEnter(Engine::InputField* input, std::function<void(const std::string&)> submitEvent,
                       bool bRemoveOtherListeners);

}  // namespace InputFieldEx
}  // namespace Zentri
