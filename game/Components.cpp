/*
 * Registers the components of the whole game by calling each group's function in turn. A new group
 * must be added here too.
 */
#include "game/Components.h"

namespace Tessary {

void RegisterComponents() {
    RegisterAccountComponents();
    RegisterActorComponents();
    RegisterCommonComponents();
    RegisterEffectComponents();
    RegisterFlowComponents();
    RegisterHudComponents();
    RegisterLobbyComponents();
    RegisterProgressComponents();
    RegisterSkillComponents();
    RegisterSoundComponents();
    RegisterWindowComponents();
}

}  // namespace Tessary
