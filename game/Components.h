#pragma once

namespace Tessary {

// Lets scene data name the game's components.
void RegisterComponents();

// One for each sub-folder, defined there in a Components.cpp.
void RegisterAccountComponents();
void RegisterActorComponents();
void RegisterCommonComponents();
void RegisterEffectComponents();
void RegisterFlowComponents();
void RegisterProgressComponents();
void RegisterSkillComponents();
void RegisterSoundComponents();
void RegisterHudComponents();
void RegisterWindowComponents();
void RegisterLobbyComponents();

}  // namespace Tessary
