#include "app/Components.h"

#include "engine/scene/Application.h"

namespace App {

void RegisterComponents() {
    Engine::RegisterComponents();
}

}  // namespace App
