/*
 * Gives the game one object to ask for its windows and to stop and resume play. The getters only
 * hand out handles that are filled when the manager is created, so they are of no use before that.
 * Two kinds of state are kept apart: the floating windows are a stored list that windows must
 * enter and leave, while a hold is worked out from the open windows each time it is asked for.
 */
#pragma once

#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "framework/core/events/EventEx.h"
#include "game/battle/flow/PlayManager.h"

namespace Tessary {

// Names are enough here, because the getters only pass handles on. A file that calls into one of
// these windows has to include that window's own header.
class AchievementWindow;
class ArtifactInventoryWindow;
class BaseWindow;
class ClassProgressWindow;
class ClassSelectWindow;
class ClearMessage;
class ContinuePanel;
class CoolRoot;
class GameOverWindow;
class LobbyWindow;
class OptionWindow;
class PauseWindow;
class Popup_ExperienceAI;
class Popup_Message;
class Popup_OpenAI;
class Popup_Quit;
class Popup_WelcomeGift;
class PrologueWindow;
class ResearchClassProgressWindow;
class ResearchSuccessWindow;
class ResearchWindow;
class SkillPropertySelectWindow;
class SkillSelectWindow;
class SkillWindow;
class StageStartCountText;
class StartWindow;
class Timer;
class VirtualInput;

// The root of the interface. It finds every window by its path, switches between the lobby's branch and the run's,
// answers the back key, and settles who holds the game.
class UIManager : public Zentri::SceneSingleton<UIManager> {
public:
    using cbUI = Zentri::EventEx::On<>;
    using cbUI_Window = Zentri::EventEx::On<BaseWindow*>;

    // Just before the window shows.
    cbUI_Window onOpenWindow;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnLateFrame() override;

    // Called by OnCreate. Running it again looks up each path afresh.
    void FindWindows();
    // Attached to the play manager's onChangeStep in OnCreate, so a step change arrives here by
    // itself.
    void OnChangeStep(PlayManager::STEP step);
    void OnGameOver();
    // Raises onOpenWindow with the window's address. It neither shows the window nor lists it as
    // floating.
    void OnWindowOpen(BaseWindow& openedWindow);

    // The open floating windows, the latest first.
    void AddFloatingUI(BaseWindow& window);
    // Drops one entry per call, so a window that was listed twice needs two calls.
    void RemoveFloatingUI(BaseWindow& window);
    // Skips the test for a window that is already listed, so the same window can stand in the list
    // more than once.
    void AddFloatingUIForSameWindow(BaseWindow& window);
    // Needs no code of its own: one removal drops one entry, which undoes one call of the function
    // above.
    void RemoveFloatingUIForSameWindow(BaseWindow& window) { RemoveFloatingUI(window); }
    // Counts entries, not windows that still exist. An entry whose handle is null also makes this
    // true, which is why BackStep tests the front handle as well.
    bool IsOpenedFloatingWindow() const { return !m_listFloatingUI.empty(); }
    void BackStep();

    // Holds can overlap, since a tap, a level-up and the end of the run may share a frame. A window lets go after it
    // has closed, and time and sound come back only with the last one.
    void HoldGame();
    // Does nothing while a choice or the pause is open, so a window that calls it before closing
    // would block its own release.
    void ReleaseGame();
    // Worked out on each call, so there is no count that could get out of step. The quit popup is
    // not part of it: a release under that popup hands the scale to the popup instead.
    bool IsGameHeld() const { return IsChoiceOpen() || IsPauseOpen(); }
    // While the quit popup is open, this is the scale that it will restore.
    void SetBaseTimeScale(float scale);

    // The level-up cards, the properties or an artifact's offer.
    bool IsChoiceOpen() const;
    // The artifact window counts only while it is open as a single offer. Opened in any other way,
    // it neither counts as a choice nor holds the game.
    bool IsArtifactOfferOpen() const;
    // Closes them unanswered.
    void CloseChoices();

    Engine::Handle<Engine::SceneObject> InGameRootObj() const { return m_InGameRootObj; }
    Engine::Handle<Engine::SceneObject> LobbyRootObj() const { return m_LobbyRootObj; }
    // This object is a child of the InGame object, but OnChangeStep switches it separately as
    // well.
    Engine::Handle<Engine::SceneObject> ScreenRootObj() const { return m_ScreenRootObj; }

    // The types are written with Tessary:: because each getter bears the name of its type, which
    // hides that type inside the class.
    Engine::Handle<Tessary::VirtualInput> VirtualInput() const { return m_VirtualInput; }
    Engine::Handle<Tessary::CoolRoot> CoolRoot() const { return m_CoolRoot; }
    Engine::Handle<Tessary::Timer> Timer() const { return m_Timer; }
    Engine::Handle<Tessary::ContinuePanel> ContinuePanel() const { return m_ContinuePanel; }
    Engine::Handle<Tessary::StageStartCountText> StageStartCountText() const { return m_StageStartCountText; }
    Engine::Handle<Tessary::ClearMessage> ClearMessage() const { return m_ClearMessage; }
    Engine::Handle<Tessary::GameOverWindow> GameOverWindow() const { return m_GameOverWindow; }
    Engine::Handle<Tessary::PauseWindow> PauseWindow() const { return m_PauseWindow; }
    Engine::Handle<Tessary::SkillSelectWindow> SkillSelectWindow() const { return m_SkillSelectWindow; }
    Engine::Handle<Tessary::SkillPropertySelectWindow> SkillPropertySelectWindow() const { return m_PropertyWindow; }
    Engine::Handle<Tessary::ArtifactInventoryWindow> ArtifactInventoryWindow() const { return m_ArtifactWindow; }

    Engine::Handle<Tessary::LobbyWindow> LobbyWindow() const { return m_LobbyWindow; }
    Engine::Handle<Tessary::StartWindow> StartWindow() const { return m_StartWindow; }
    Engine::Handle<Tessary::ClassSelectWindow> ClassSelectWindow() const { return m_ClassSelectWindow; }
    Engine::Handle<Tessary::OptionWindow> OptionWindow() const { return m_OptionWindow; }
    Engine::Handle<Tessary::ResearchWindow> ResearchWindow() const { return m_ResearchWindow; }
    Engine::Handle<Tessary::AchievementWindow> AchievementWindow() const { return m_AchievementWindow; }
    Engine::Handle<Tessary::Popup_OpenAI> Popup_OpenAI() const { return m_Popup_OpenAI; }
    Engine::Handle<Tessary::Popup_WelcomeGift> Popup_WelcomeGift() const { return m_Popup_WelcomeGift; }
    Engine::Handle<Tessary::Popup_ExperienceAI> Popup_ExperienceAI() const { return m_Popup_ExperienceAI; }
    Engine::Handle<Tessary::PrologueWindow> PrologueWindow() const { return m_PrologueWindow; }
    Engine::Handle<Tessary::ClassProgressWindow> ClassProgressWindow() const { return m_ClassProgressWindow; }
    Engine::Handle<Tessary::ResearchSuccessWindow> ResearchSuccessWindow() const { return m_ResearchSuccessWindow; }
    Engine::Handle<Tessary::ResearchClassProgressWindow> ResearchClassProgressWindow() const {
        return m_ResearchProgress;
    }

    // This window and the two popups after it lie outside the lobby's and the run's branches, so
    // they can open in either.
    Engine::Handle<Tessary::SkillWindow> SkillWindow() const { return m_SkillWindow; }
    Engine::Handle<Tessary::Popup_Message> Popup_Message() const { return m_Popup_Message; }
    Engine::Handle<Tessary::Popup_Quit> Popup_Quit() const { return m_Popup_Quit; }

private:
    // Defined in the .cpp file, which is enough while only that file calls it. A call from another
    // file would find no definition to link to.
    template <class T>
    void Find(Engine::Handle<T>& window, std::string_view path);
    // Besides counting as a hold, this tells CloseRunWindows that an open message is the pause's
    // question.
    bool IsPauseOpen() const;
    // Asked only before opening the quit popup. Closing it needs no permission.
    bool CanAskToQuit() const;
    // Expects the run's branch to be still active, so OnChangeStep calls it before switching that
    // branch off.
    void CloseRunWindows();

    // New entries go in at the front, so the first one is what BackStep closes.
    std::vector<Engine::Handle<BaseWindow>> m_listFloatingUI;
    // Set by the escape event and taken back by the next OnLateFrame.
    bool m_BackKeyDue = false;

    // Validate requires the paths of these three, and OnChangeStep relies on them without a test.
    Engine::Handle<Engine::SceneObject> m_InGameRootObj;
    Engine::Handle<Engine::SceneObject> m_LobbyRootObj;
    Engine::Handle<Engine::SceneObject> m_ScreenRootObj;

    Engine::Handle<Tessary::VirtualInput> m_VirtualInput;
    Engine::Handle<Tessary::CoolRoot> m_CoolRoot;
    Engine::Handle<Tessary::Timer> m_Timer;
    Engine::Handle<Tessary::ContinuePanel> m_ContinuePanel;
    // This handle, the next one and m_PrologueWindow come from Describe and not from a path.
    Engine::Handle<Tessary::StageStartCountText> m_StageStartCountText;
    Engine::Handle<Tessary::ClearMessage> m_ClearMessage;
    Engine::Handle<Tessary::GameOverWindow> m_GameOverWindow;
    Engine::Handle<Tessary::PauseWindow> m_PauseWindow;
    Engine::Handle<Tessary::SkillSelectWindow> m_SkillSelectWindow;
    Engine::Handle<Tessary::SkillPropertySelectWindow> m_PropertyWindow;
    Engine::Handle<Tessary::ArtifactInventoryWindow> m_ArtifactWindow;

    Engine::Handle<Tessary::LobbyWindow> m_LobbyWindow;
    Engine::Handle<Tessary::StartWindow> m_StartWindow;
    Engine::Handle<Tessary::ClassSelectWindow> m_ClassSelectWindow;
    Engine::Handle<Tessary::OptionWindow> m_OptionWindow;
    Engine::Handle<Tessary::ResearchWindow> m_ResearchWindow;
    Engine::Handle<Tessary::AchievementWindow> m_AchievementWindow;
    Engine::Handle<Tessary::Popup_OpenAI> m_Popup_OpenAI;
    Engine::Handle<Tessary::Popup_WelcomeGift> m_Popup_WelcomeGift;
    Engine::Handle<Tessary::Popup_ExperienceAI> m_Popup_ExperienceAI;
    Engine::Handle<Tessary::PrologueWindow> m_PrologueWindow;
    Engine::Handle<Tessary::ClassProgressWindow> m_ClassProgressWindow;
    Engine::Handle<Tessary::ResearchSuccessWindow> m_ResearchSuccessWindow;
    Engine::Handle<Tessary::ResearchClassProgressWindow> m_ResearchProgress;

    Engine::Handle<Tessary::SkillWindow> m_SkillWindow;
    Engine::Handle<Tessary::Popup_Message> m_Popup_Message;
    // SetBaseTimeScale asks this popup first, so holding and releasing the game both depend on its
    // having been found.
    Engine::Handle<Tessary::Popup_Quit> m_Popup_Quit;
};

}  // namespace Tessary
