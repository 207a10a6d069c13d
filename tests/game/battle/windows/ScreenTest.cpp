/*
 * Runs the game in a headless window and checks how it answers to its surroundings: the shape of
 * the window, a cutout, and the player going away and coming back. The tests of the greeting also
 * put it on top of other things that hold time or take the back key, to show that each hold ends
 * on its own.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/time/TimeManager.h"
#include "game/battle/hud/ContinuePanel.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "platform/desktop/HeadlessWindow.h"
#include "tests/game/GameTest.h"

namespace Tessary {
namespace {

using Engine::Time;

class GameScreen : public Testing::GameTest {
protected:
    static constexpr char Greeting[] = "Other/Popup_Return/Root";

    // The whole absence passes as one undrawn frame between the pause and the resume, so ten
    // minutes cost no real waiting.
    void LeaveFor(double seconds) {
        Post(Platform::Event::Kind::Pause);
        m_Application->Frame(seconds, Engine::Application::Drawing::Off);
        Post(Platform::Event::Kind::Resume);
        RunFrames();
    }
};

TEST_F(GameScreen, TheDisplayStaysClearOfACutoutAndTheLayoutFitsAWideWindow) {
    StartQuietRun();
    m_Window->Resize(1200, 640);
    m_Window->SetCutout({.left = 50, .top = 40});
    RunFrames();

    // The layout keeps a height of 1280 units, here two to a pixel. On the screen y grows upwards,
    // so staying below a cutout of 40 means ending at 640 - 40 = 600.
    EXPECT_NEAR(Engine::RectTransform::Of(Find("UI")).Size().y, 1280, 0.01);
    for (const Engine::Button* button : Find("UI").GetComponentsInChildren<Engine::Button>()) {
        const Engine::Rect place = Engine::RectTransform::Of(button->Owner()).ScreenRect();
        EXPECT_GE(place.x, 50) << button->Owner().Path();
        EXPECT_LE(place.Max().y, 600) << button->Owner().Path();
    }
}

TEST_F(GameScreen, OnlyALongAbsenceIsGreetedAndInThePlayersLanguage) {
    AccountManager::instance()->SetCurrentLanguage(static_cast<int>(Engine::SystemLanguage::Korean));
    // The two absences lie one second either side of ten minutes.
    LeaveFor(599);
    EXPECT_FALSE(IsShown(Greeting));
    LeaveFor(601);
    ASSERT_TRUE(IsShown(Greeting));
    EXPECT_EQ(Get<Engine::Text>("UI/Other/Popup_Return/Root/Safe/Panel/Title").GetText(), "돌아오셨군요");
}

TEST_F(GameScreen, TheGreetingHoldsTimeAgainstTheIdlePanelAndTakesTheBackKey) {
    StartQuietRun();
    UIManager::instance()->ContinuePanel()->Show();
    LeaveFor(601);
    const float stoppedAt = Time::Now();
    RunSeconds(5);
    EXPECT_EQ(Time::Now(), stoppedAt);

    // The back key must close only the greeting. If it also reached the game, the quit popup would
    // open.
    UIManager::instance()->ContinuePanel()->Hide();
    HitKey(Platform::Key::Escape);
    EXPECT_FALSE(IsShown(Greeting));
    EXPECT_FALSE(IsShown("Other/Popup_Quit"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameScreen, ClosingTheGreetingLeavesAWindowsHoldInPlace) {
    StartQuietRun();
    HitKey(Platform::Key::Escape);
    LeaveFor(601);
    // This press closes the greeting alone. The quit popup beneath still holds time until the next
    // press closes it.
    HitKey(Platform::Key::Escape);
    EXPECT_TRUE(IsShown("Other/Popup_Quit"));
    EXPECT_EQ(Time::Scale(), 0);
    HitKey(Platform::Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Tessary
