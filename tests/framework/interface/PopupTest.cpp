/*
 * Builds small scenes from YAML text, opens and closes popups, focus windows and sounds in them,
 * and reads back what happened. A static request only reaches a popup that is already in the
 * scene, so a popup loaded from YAML gets a frame to set itself up before it is asked for.
 * Callbacks made by Note add a word to m_Heard, and the order of those words shows which callback
 * ran and when.
 */
#include "engine/ui/Button.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "framework/interface/focus/UIPopup.h"
#include "framework/interface/popups/UIOptionBase.h"
#include "framework/interface/popups/UIPopupPause.h"
#include "framework/interface/popups/UIPopupYesNo.h"
#include "framework/interface/screen/UIEventManager.h"
#include "framework/interface/sound/SoundManager.h"
#include "framework/services/video/AdManager.h"
#include "tests/framework/interface/InterfaceTest.h"

namespace Zentri {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Popups = Testing::InterfaceTest;
using Focus = Testing::InterfaceTest;

TEST_F(Popups, ARequestTellsWhetherAnyoneAnswered) {
    EXPECT_EQ(UIPopupOk::RequestOpen("Title", "Message", nullptr), nullptr);
    EXPECT_FALSE(UIPopupLanguage::RequestOpen(nullptr));
    Load("- {name: Ok, UIPopupOk: {m_txtMessage: Message}, children: [{name: Message, Text: {}}]}");
    RunFrames();
    EXPECT_FALSE(Find("Ok").IsActive());

    EXPECT_EQ(UIPopupOk::RequestOpen("Title", "First", Note("first")), &Get<UIPopupOk>("Ok"));
    // A request to a popup that is already open replaces both its text and its callback, so the
    // first callback is dropped.
    UIPopupOk::RequestOpen("Title", "Second", Note("second"));
    RunFrames();
    EXPECT_EQ(TextOf("Ok/Message"), "Second");
    EXPECT_FALSE(UIPopupYesNo::RequestClose());
    EXPECT_TRUE(UIPopupOk::RequestClose());
    UIPopupOk::RequestClose();
    EXPECT_THAT(m_Heard, ElementsAre("second"));
}

TEST_F(Popups, EachHoldsOnePauseUntilItClosesOrEnds) {
    Load(R"(
- {name: Ok, UIPopupOk: {m_bPauseOnOpen: true}}
- {name: Language, UIPopupLanguage: {m_bPauseOnOpen: true}})");
    RunFrames();
    UIPopupLanguage::RequestOpen(nullptr);
    UIPopupOk::RequestOpen("", "", nullptr);
    // Opening it again takes no second hold, or the single close below would leave the game
    // paused. The callback notes the pause state while it runs, so free also shows that the hold
    // is given back first.
    UIPopupOk::RequestOpen("", "", [this] { m_Heard.push_back(TimeManager::isGamePaused() ? "held" : "free"); });

    // Destroying an open popup has to return its hold and drop its registration. The game stays
    // paused here only because the other popup still holds.
    Engine::Destroy(&Find("Language"));
    RunFrames();
    EXPECT_TRUE(TimeManager::isGamePaused());
    EXPECT_EQ(UIPopupLanguage::GetPopup(), nullptr);
    UIPopupOk::RequestClose();
    EXPECT_THAT(m_Heard, ElementsAre("free"));
}

TEST_F(Popups, OnlyItsButtonsAnswerAQuestion) {
    auto& popup = *Load("- {name: Ask, UIPopupYesNo: {}}").GetComponent<UIPopupYesNo>();
    RunFrames();
    // Each round leaves by one way and then presses yes on the closed popup. The two buttons give
    // yes and no, the two ways of closing give nothing, and the late press adds nothing.
    for (const char* way : {"OnClickYes", "Close", "OnClickNo", "CloseSilently"}) {
        UIPopupYesNo::RequestOpen("", "", Note("yes"), Note("no"));
        popup.Owner().SendMessage(way);
        popup.OnClickYes();
        EXPECT_FALSE(popup.isOpend());
    }
    EXPECT_THAT(m_Heard, ElementsAre("yes", "no"));
}

TEST_F(Popups, ThePausePopupGreetsAReturnButNotFromAVideo) {
    const auto& popup = *Load("- {name: Pause, UIPopupPause: {m_bPauseOnOpen: true}}").GetComponent<UIPopupPause>();
    RunFrames();
    TimeManager::onTimeOut.Call();
    EXPECT_TRUE(popup.isOpend() && TimeManager::isGamePaused());
    AdManager::onClosedVideo.Call();
    EXPECT_FALSE(popup.isOpend() || TimeManager::isGamePaused());
}

// Passes itself as the first template argument, so the static RequestOpen looks for an Offer. The
// arguments travel from there into the virtual OpenArg, which records them in shown before the
// base opens the popup.
struct Offer : UIPopupGlobalArg2<Offer, int, std::string> {
    std::string shown;

    using UIPopupGlobalArg2::OpenArg;
    // An override named OpenArg hides the base overloads of that name, so the using declaration is
    // needed to keep them callable.
    void OpenArg(const int& count, const std::string& item, EventEx::On<> onClose) override {
        shown = std::to_string(count) + item;
        UIPopupGlobalArg2::OpenArg(count, item, std::move(onClose));
    }
};

TEST_F(Popups, ArgumentsReachTheOverride) {
    Offer& offer = Engine::Scene::Create("Offer").AddComponent<Offer>();
    EXPECT_TRUE(Offer::RequestOpen(3, " keys", Note("two")));
    EXPECT_EQ(offer.shown, "3 keys");
    offer.Close();
    EXPECT_TRUE(Offer::RequestOpen(3, Note("one")));
    offer.Close();
    EXPECT_THAT(m_Heard, ElementsAre("two", "one"));
}

TEST_F(Popups, TheOptionsFollowTheSwitches) {
    Load(R"(
- name: Options
  UIOptionBase: {m_togMusic: {m_objOn: Music}, m_togFrame: {m_objOn: Low}}
  children: [{name: Music}, {name: Low}])");
    RunFrames();
    auto& options = Get<UIOptionBase>("Options");
    options.OnClickMusic();
    EXPECT_FALSE(Find("Options/Music").IsActive());
    EXPECT_TRUE(SoundObjectBase::IsOn(SoundObjectBase::TYPE::SOUNDS));

    // Below 60 the click goes up to 60, and from 60 or above it drops to 30, so 45 gives 60 and
    // 120 gives 30. The mark Low is shown only at the lower rate.
    for (const auto& [from, to] : {std::pair{45, 60}, {60, 30}, {120, 30}}) {
        FrameRateManager::currentFrameRate.SetValue(from);
        options.OnClickFrameRate();
        EXPECT_EQ(FrameRateManager::currentFrameRate.value(), to);
        EXPECT_EQ(Engine::Screen::TargetFrameRate, to);
        EXPECT_EQ(Find("Options/Low").IsActive(), to < 60);
    }
}

TEST_F(Focus, ItGoesToTheWindowInFrontAndComesBack) {
    Load(R"(
- name: Top
  children:
    - {name: A, active: false, UIFocusWindow: {m_bCloseAll: false}}
    - {name: B, UIFocusWindow: {}})");
    auto& a = Get<UIFocusWindow>("Top/A");
    auto& b = Get<UIFocusWindow>("Top/B");
    UIFocusWindow::onWindowFocused.Add({&a, [&](UIFocusWindow* w) { m_Heard.push_back("+" + w->Owner().Name()); }});
    UIFocusWindow::onWindowUnfocused.Add({&a, [&](UIFocusWindow* w) { m_Heard.push_back("-" + w->Owner().Name()); }});

    // Becoming active behind B brings no focus. It takes OpenWindow, which also moves A to the
    // last place among its siblings, index 1 of two.
    a.Owner().SetActive(true);
    EXPECT_THAT(m_Heard, IsEmpty());
    a.OpenWindow();
    EXPECT_EQ(a.Owner().SiblingIndex(), 1);
    b.OpenWindow();
    // B closes and hands the focus back. A has m_bCloseAll off, so it stays open and ends up
    // focused, which gives the last pair -B, +A.
    UIFocusWindow::CloseAllWindow();
    EXPECT_THAT(m_Heard, ElementsAre("-B", "+A", "-A", "+B", "-B", "+A"));
    EXPECT_TRUE(a.isFocused());
    UIFocusWindow::ClearFocusedUI();
}

struct FocusCounter : UIWindowComponent {
    int held = 0;

    void OnFocused() override { ++held; }
    void OnUnfocused() override { --held; }
};

TEST_F(Focus, AComponentThatJoinsLateHearsOfTheFocusOnce) {
    FocusCounter& counter = Load("- {name: Window, UIFocusWindow: {}}").AddComponent<FocusCounter>();
    EXPECT_EQ(counter.held, 1);
    counter.EscapeWindow();
    EXPECT_EQ(counter.held, 0);
    counter.OpenWindow();
    counter.OpenWindow();
    EXPECT_EQ(counter.held, 1);
}

TEST_F(Focus, TheBackKeyGoesToTheNewestTakerAndThenToEveryone) {
    Load(R"(
- {name: Hub, UIEventManager: {}}
- {name: Old, UIFocusObject: {onEscapeKey: {Call: SetActive, With: false}}}
- {name: New, UIFocusObject: {onEscapeKey: {Call: SetActive, With: false}}}
- {name: Deaf, UIFocusObject: {}})");
    // New was loaded after Old and takes the first press, Old the second. Deaf is newer still but
    // has no onEscapeKey action, so it is passed over. With no taker left active, the third press
    // reaches onInputEscape.
    UIEventManager::onInputEscape.Add(Note("escape"));
    HitKey(Platform::Key::Escape);
    EXPECT_FALSE(Find("New").IsActive());
    EXPECT_TRUE(Find("Old").IsActive());
    HitKey(Platform::Key::Escape);
    EXPECT_THAT(m_Heard, IsEmpty());
    HitKey(Platform::Key::Escape);
    EXPECT_THAT(m_Heard, ElementsAre("escape"));
}

TEST_F(Focus, ANamedPopupIsMadeOnceAndClearedBeforeItsCallback) {
    AddResource("Single.yaml", R"(
UIFocusWindow: {}
UIPopupSingle: {m_uiPopup: {m_txtMessage: Message}, m_uiButton: {m_txtButton: Ok, m_btnOK: Ok}}
children: [{name: Message, Text: {}}, {name: Ok, Text: {}, Button: {}}])");
    Engine::SceneObject& ui = Load("- {name: UI, Canvas: {}}");
    // The callback adds the label's text to its message at the moment it runs. Hearing plain one,
    // not oneone, shows that the label was cleared first.
    const auto show = [&](const std::string& message) {
        return UIPopupSingle::CreatePopup(*Engine::Resources::LoadTemplate("Single"), &ui, "Note", "", message,
                                          [=, this] { m_Heard.push_back(message + TextOf("UI/Single/Message")); });
    };

    const Engine::Handle<UIPopupSingle> popup = show("one");
    RunFrames();
    EXPECT_EQ(TextOf("UI/Single/Ok"), "OK");
    Tap({100, 100});
    EXPECT_FALSE(UIPopup::IsPopupOpened("Note"));
    EXPECT_EQ(show("two"), popup);
    EXPECT_TRUE(popup->isFocused());
    Tap({100, 100});
    EXPECT_THAT(m_Heard, ElementsAre("one", "two"));

    Engine::Destroy(&popup->Owner());
    RunFrames();
    EXPECT_NE(show("three"), nullptr);
    EXPECT_EQ(UIPopup::InitPopup<UIPopup>(Engine::Scene::Create("Bare"), "Other", &ui), nullptr);
}

class Sounds : public Testing::InterfaceTest {
protected:
    using enum SoundObjectBase::TYPE;

    Sounds() {
        Load(R"(
- name: S
  SoundManager:
    {m_soundMusic: Music, m_soundEffect: Effect, m_soundEffectGroup: Group, m_audioFxClose: Sound/Button,
     m_fMinAudioDistance: 2, m_fMaxAudioDistance: 10}
  children:
    - {name: Music, AudioSource: {}, SoundObject: {m_eType: MUSIC}}
    - {name: Effect, AudioSource: {}, SoundObject: {}}
    - {name: Group, AudioSource: {}, SoundObjectGroup: {}, children: [{name: Second, AudioSource: {}}]}
    - {name: Popup, UIPopupBase: {}})");
    }

    static bool Plays(const std::string& name) { return Get<SoundObject>("S/" + name).isPlaying(); }
};

TEST_F(Sounds, ASwitchSilencesItsOwnTypeAndOnlyMusicComesBack) {
    SoundManager::ReqPlayMusic(Engine::Resources::Load<Engine::AudioClip>("Sound/LobbyMusic"));
    SoundManager::ReqPlayEffect("Sound/Button");
    SoundObjectBase::SetOn(MUSIC, false);
    EXPECT_FALSE(Plays("Music"));
    EXPECT_TRUE(Plays("Effect"));

    SoundObjectBase::SetOn(MUSIC, true);
    SoundObjectBase::ManualSetting(false);
    EXPECT_FALSE(Plays("Music"));
    SoundObjectBase::RestoreSetting();
    EXPECT_TRUE(Plays("Music"));
    EXPECT_FALSE(Plays("Effect"));

    SoundObjectBase::SetOn(SOUNDS, false);
    Restart();
    EXPECT_FALSE(SoundObjectBase::IsOn(SOUNDS));
    EXPECT_TRUE(SoundObjectBase::IsOn(MUSIC));
}

TEST_F(Sounds, AGroupLendsEachSourceOnce) {
    // Borrows sources until one is refused, so a call also uses up the free ones. The limit of 9
    // keeps a group that never refuses from looping forever.
    const auto countFree = [] {
        int count = 0;
        while (count < 9 && SoundManager::ReqPlayEffectGroup("Sound/Button")) ++count;
        return count;
    };
    EXPECT_EQ(SoundManager::ReqPlayEffectGroup("Sound/Missing"), nullptr);
    // The group object and its child Second each bring one AudioSource, hence two. The failed
    // request for a missing clip took neither.
    EXPECT_EQ(countFree(), 2);
    RunSeconds(2);
    EXPECT_EQ(countFree(), 2);
    SoundObjectBase::SetOn(SOUNDS, false);
    EXPECT_EQ(countFree(), 0);
    // No time passes between the switches, so turning sounds off must itself have released the two
    // busy sources.
    SoundObjectBase::SetOn(SOUNDS, true);
    EXPECT_EQ(countFree(), 2);
}

TEST_F(Sounds, APopupClosesWithTheDefaultSoundUnlessSilently) {
    auto& popup = Get<UIPopupBase>("S/Popup");
    popup.CloseSilently();
    popup.Open();
    EXPECT_FALSE(Plays("Effect"));
    popup.Close();
    EXPECT_TRUE(Plays("Effect"));
}

TEST_F(Sounds, APopupsOwnClipIsDelayedOnlyThroughTheManager) {
    Load(R"(
- {name: Player, AudioSource: {}, SoundObject: {}}
- {name: Own, active: false, UIPopupBase: {m_audioOpen: Sound/Button, m_fOpenSoundDelay: 3, m_soundObject: Player}}
- {name: Late, active: false, UIPopupBase: {m_audioOpen: Sound/Button, m_fOpenSoundDelay: 3}})");
    const auto& player = Get<SoundObject>("Player");
    Get<UIPopupBase>("Own").Open();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(Plays("Effect"));

    // Late has no source of its own and goes through the manager, which honours the delay of 3. At
    // 2.9 a delayed clip would still count as playing, so the silent Player shows that Own ignored
    // its delay.
    Get<UIPopupBase>("Late").Open();
    RunSeconds(2.9);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(Plays("Effect")) << "a source that waits counts as playing";
}

TEST_F(Sounds, TheVolumeFallsWithDistanceAndIsNeverNaN) {
    // Full up to the minimum of 2 and zero from the maximum of 10, falling evenly between: at 6 it
    // is 1 - (6 - 2) / (10 - 2) = 0.5.
    for (const auto& [distance, volume] : {std::pair{1.0f, 1.0f}, {6, 0.5f}, {12, 0}}) {
        EXPECT_EQ(SoundManager::Instance()->GetVolume(distance), volume);
    }
    EXPECT_EQ(SoundManager().GetVolume(0), 1);
}

}  // namespace
}  // namespace Zentri
