#include "game/Components.h"

#include "game/meta/lobby/LobbyWindow.h"

namespace Tessary {

void RegisterLobbyComponents() {
    Engine::Register<LobbyWindow>();
}

}  // namespace Tessary
