#include "app/Components.h"

#include "engine/scene/Application.h"
#include "framework/core/CoreComponents.h"

namespace App {

void RegisterComponents() {
    Engine::RegisterComponents();
    Zentri::RegisterCoreComponents();
}

}  // namespace App
