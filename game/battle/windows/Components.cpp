/*
 * Makes the window components known to the engine, grouped by the part of the game they serve.
 * BaseWindow is registered as a component in its own right, whereas the shared bases ArtifactView,
 * LevelUpWindow and RunSummaryWindow are not in these lists, only types derived from them.
 */
#include "game/Components.h"

#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/ArtifactViews.h"
#include "game/battle/windows/GameOverWindow.h"
#include "game/battle/windows/PauseWindow.h"
#include "game/battle/windows/Popup_Message.h"
#include "game/battle/windows/Popup_Quit.h"
#include "game/battle/windows/Popup_Return.h"
#include "game/battle/windows/PressGuard.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void RegisterWindowComponents() {
    Engine::Register<UIManager, BaseWindow, PressGuard, Popup_Message, Popup_Quit, Popup_Return>();
    Engine::Register<SkillSelectWindow, SkillPropertySelectWindow, SkillWindow, Content_Skill>();
    Engine::Register<PauseWindow, PauseButton, GameOverWindow>();
    Engine::Register<ArtifactInventoryWindow, ArtifactSlotButton, AcquireArtifactSlot, Content_Artifact>();
}

}  // namespace Tessary
