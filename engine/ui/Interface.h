#pragma once

namespace Engine {

// Draws every canvas, then the immediate-mode widgets, over what is there.
void DrawInterface();

// Lets scene data name the interface's components.
void RegisterInterfaceComponents();

}  // namespace Engine
