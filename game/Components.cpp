#include "game/Components.h"

namespace Tessary {

void RegisterComponents() {
    RegisterAccountComponents();
    RegisterSkillComponents();
    RegisterSoundComponents();
    RegisterHudComponents();
    RegisterWindowComponents();
    RegisterLobbyComponents();
}

}  // namespace Tessary
