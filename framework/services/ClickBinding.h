#pragma once

#include <string_view>

namespace Engine {
class Button;
class Component;
}  // namespace Engine

namespace Zentri {

enum class OtherListeners { Keep, Remove };

// Makes a click call the named handler for as long as `target` lives, and only once where the scene binds it as well.
// A missing button is ignored.
void BindClick(Engine::Button* button, Engine::Component& target, std::string_view handler, OtherListeners others);

}  // namespace Zentri
