/*
 * Registers the component types of the engine, the framework, the game and the app in one call,
 * which Host makes before it loads a scene that names them.
 */
#include "app/Components.h"

#include "app/OverlayPresenter.h"
#include "engine/scene/Application.h"
#include "framework/core/CoreComponents.h"
#include "framework/interface/InterfaceComponents.h"
#include "framework/services/ServiceComponents.h"
#include "game/Components.h"

namespace App {

void RegisterComponents() {
    Engine::RegisterComponents();
    Zentri::RegisterCoreComponents();
    Zentri::RegisterInterfaceComponents();
    Zentri::RegisterServiceComponents();
    Tessary::RegisterComponents();
    Engine::Register<OverlayPresenter, OverlayScoreRow>();
}

}  // namespace App
