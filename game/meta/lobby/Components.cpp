/*
 * Registers the component types of the lobby with the engine in a single call, so a new lobby
 * component has to be added to one of its lists.
 */
#include "game/Components.h"

#include "game/meta/lobby/AchievementWindow.h"
#include "game/meta/lobby/ClassSelectWindow.h"
#include "game/meta/lobby/CurtainWindows.h"
#include "game/meta/lobby/LobbyWindow.h"
#include "game/meta/lobby/Logo.h"
#include "game/meta/lobby/OptionWindow.h"
#include "game/meta/lobby/Popup_WelcomeGift.h"
#include "game/meta/lobby/PriceTag.h"
#include "game/meta/lobby/PrologueWindow.h"
#include "game/meta/lobby/ResearchWindow.h"
#include "game/meta/lobby/TrialPopups.h"

namespace Tessary {

void RegisterLobbyComponents() {
    Engine::Register<Logo, LobbyWindow, PriceTag, OptionWindow, PrologueWindow>();
    Engine::Register<ClassSelectButton, ClassSelectWindow, StartWindow, ResearchButton, ResearchWindow>();
    // CurtainWindow is not in the list, as it only serves as the base of ClassProgressWindow and
    // ResearchSuccessWindow.
    Engine::Register<ClassProgressWindow, ResearchClassProgressWindow, ResearchSuccessWindow>();
    Engine::Register<AchievementWindow, Content_Achievement>();
    Engine::Register<Popup_ExperienceAI, Popup_OpenAI, Popup_WelcomeGift>();
}

}  // namespace Tessary
