/*
 * Drives the lobby and the windows reached from it by clicks, drags and waits, and compares what
 * they show with the account, class, research and achievement managers. LogoTest loads the main
 * scene itself, while the other tests build on LobbyTest, whose paths and accessors lead to the
 * windows and to the shared manager instances. A test typically sets points or levels first, then
 * clicks, then checks texts, dots and the balance. Timed steps need seconds run between them;
 * where a check follows a call directly, the change has to happen within that call.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/services/cloud/CloudManager.h"
#include "game/battle/common/UIButtonShareTessary.h"
#include "game/battle/sound/PlaySoundObject.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/AchievementWindow.h"
#include "game/meta/lobby/ClassSelectWindow.h"
#include "game/meta/lobby/CurtainWindows.h"
#include "game/meta/lobby/LobbyWindow.h"
#include "game/meta/lobby/OptionWindow.h"
#include "game/meta/lobby/Popup_WelcomeGift.h"
#include "game/meta/lobby/PriceTag.h"
#include "game/meta/lobby/PrologueWindow.h"
#include "game/meta/lobby/ResearchWindow.h"
#include "game/meta/lobby/TrialPopups.h"
#include "tests/game/WindowTest.h"

namespace Testing {
namespace {

using namespace Tessary;
using Kind_Class = ClassManager::Kind_Class;
using ResearchKind = ResearchManager::ResearchKind;
using testing::HasSubstr;

using LogoTest = EngineTest;

TEST_F(LogoTest, HoldsTheScreenUntilTheDataIsLoadedAndTheLobbyStillFollowsTheAccount) {
    App::RegisterComponents();
    Engine::Scene::Load(SourcePath("assets/scene/Main.yaml"));
    auto& cloud = Get<Zentri::CloudManager>("Services/CloudManager");
    auto& lobby = Get<LobbyWindow>("UI/Lobby/LobbyWindow");
    // With the cloud off the loading cannot finish, so five seconds, far more than the 0.7 that
    // suffice below, must still leave the logo opaque and the lobby closed.
    cloud.SetEnabled(false);
    RunSeconds(5);
    EXPECT_FALSE(lobby.IsOpen());
    EXPECT_EQ(Get<Engine::Image>("UI/Lobby/Logo/Picture").GetColor().a, 1);

    // The lobby has to open between 0.5 and 0.7 seconds after the cloud comes on, and the logo is
    // inactive by then.
    cloud.SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_FALSE(lobby.IsOpen());
    RunSeconds(0.2);
    EXPECT_TRUE(lobby.IsOpen());
    EXPECT_FALSE(Find("UI/Lobby/Logo").IsActive());

    EXPECT_FALSE(lobby.ResearchRedPointObj->IsActive());
    // No frame runs between the payment and the check, so the dot must follow the account's change
    // itself and not wait for a later refresh.
    AccountManager::instance()->AddPoint(10000);
    EXPECT_TRUE(lobby.ResearchRedPointObj->IsActive());
}

class LobbyTest : public WindowTest {
protected:
    using WindowTest::WindowTest;

    // These paths begin below the "UI/" that the full scene paths in LogoTest carry. Click and
    // Part take one of them together with the name of an object beneath it.
    static constexpr char Home[] = "Lobby/LobbyWindow";
    static constexpr char ClassRow[] = "Lobby/LobbyWindow/Safe/Controls/Classes";
    static constexpr char Classes[] = "Lobby/WindowRoot/ClassSelectWindow";
    static constexpr char Research[] = "Lobby/WindowRoot/ResearchWindow";
    static constexpr char Awards[] = "Lobby/WindowRoot/AchievementWindow";
    static constexpr char Options[] = "Lobby/WindowRoot/OptionWindow";

    static LobbyWindow& Lobby() { return *Ui().LobbyWindow(); }
    static AccountManager& Account() { return *AccountManager::instance(); }
    static ClassManager::User_Class& Class(Kind_Class kind) { return *ClassManager::instance()->GetClass(kind); }

    // Joins the names in child order with a space after each one, the last included, so two rows
    // read "Stages Kills " and an expected string needs that final space.
    static std::string ChildNames(const Engine::SceneObject& parent) {
        std::string names;
        for (const Engine::SceneObject* child : parent.Children()) names += child->Name() + ' ';
        return names;
    }
};

TEST_F(LobbyTest, ShowsEachStagesRecordsAndStartsNothingWithoutARow) {
    // The time is cut to hundredths and not rounded: 83.456 seconds is 1 minute and 23.456
    // seconds, shown as 01:23.45, where rounding would give 01:23.46.
    Account().SetBestTime(2, 83.456f);
    Account().SetBestKill(2, 417);
    Click(Home, "NextButton");
    EXPECT_THAT(TextsOf(Lobby().Owner()), HasSubstr("Time 01:23.45|Kill 417|"));
    EXPECT_EQ(Lobby().BattleButtonText->GetText(), "STAGE 2");
    // A plain tap on the button's place must leave stage 2 selected. The handlers are then called
    // directly, which gets past whatever the button itself would hold back.
    Tap(CentreOf(Part(Home, "NextButton")));
    EXPECT_EQ(Lobby().SelectedStageID(), 2);

    Lobby().OnClickNextStage();
    Lobby().OnClickStart();
    Lobby().OnClickPreStage();
    // Count is one past the last class and has no row. Neither this start nor the one after
    // OnClickNextStage may count as a play, and the stored choice stays Rookie.
    Lobby().SelectClass(Kind_Class::Count);
    Lobby().OnClickStart();
    EXPECT_EQ(Account().PlayCount(), 0);
    EXPECT_EQ(AccountManager::SelectedClassKind(), Kind_Class::Rookie);
}

TEST_F(LobbyTest, SellsAClassLevelOnlyAtItsFullPriceUpToMastery) {
    ClassManager::User_Class& rookie = Class(Kind_Class::Rookie);
    const Engine::SceneObject& dot = *Part(ClassRow, "Rookie").GetComponent<ClassSelectButton>()->RedPointObj;
    // One point below the price is the nearest miss: the click must leave level 1, and the price
    // tag must show that the points are short.
    Account().SetPoint(rookie.CurrentPrice() - 1);
    Click(Home, "LevelUpButton");
    EXPECT_EQ(rookie.Level(), 1);
    EXPECT_TRUE(Lobby().ClassLevelUpTag->ShortObj->IsActive());

    // What is left pays the old price again, but not the new one.
    Account().SetPoint(2 * rookie.CurrentPrice());
    EXPECT_FALSE(Lobby().ClassLevelUpTag->ShortObj->IsActive());
    // The dot means that a level can be paid for now. Twice the price lights it; the purchase
    // leaves one old price, which is less than the price of the next level, so it goes out.
    EXPECT_TRUE(dot.IsActive());
    Click(Home, "LevelUpButton");
    EXPECT_EQ(Lobby().ClassLevelText->GetText(), "Lv.2/6");
    EXPECT_FALSE(dot.IsActive());

    Account().SetPoint(1'000'000);
    // Four clicks lead from level 2 to 6, the maximum in "Lv.2/6". At the top the button and the
    // dot both go, and the mastery text takes its own colour.
    for (int level = 2; level < 6; ++level) Click(Home, "LevelUpButton");
    EXPECT_FALSE(Lobby().ClassLevelUpButtonObj->IsActive());
    EXPECT_FALSE(dot.IsActive());
    EXPECT_EQ(Lobby().ClassMasterExplanationText->GetColor(), Lobby().MasterColor);
    // One child means that the purchases have not piled up further models under the root.
    EXPECT_EQ(Lobby().CharacterRootTransform->ChildCount(), 1);
}

TEST_F(LobbyTest, TheClassWindowsChoiceIsShownAndPlayed) {
    Class(Kind_Class::Witch).SetLevel(1);
    // The choice is made in the lobby's row first, so that opening and closing the class window
    // without choosing has something to preserve.
    Click(ClassRow, "Astronomer");
    Click(Home, "ClassWindowButton");
    Click(Classes, "CloseButton");
    EXPECT_EQ(Lobby().SelectClassKind(), Kind_Class::Astronomer) << "a mere look changes nothing";

    Click(Home, "ClassWindowButton");
    Click(Classes, "Witch");
    Click(Classes, "NextButton");
    Click("Lobby/WindowRoot/StartWindow", "PrimaryButton");
    // A handle is held here instead of a reference because it can be tested after its object is
    // gone. Clicking the class already on show must keep this very model, so the handle must still
    // be valid afterwards.
    const Engine::Handle<Engine::SceneObject> model = Lobby().CurrentPlayerObj();
    EXPECT_EQ(model->Name(), "Witch");
    Click(ClassRow, "Witch");
    EXPECT_TRUE(model) << "the class on show is not rebuilt";

    Click(Home, "StartButton");
    // The skill shows that the run really uses the class picked in the window, not merely that the
    // lobby displays it.
    EXPECT_EQ(Battle().GetSkill(Skill_Kind::FireBall)->Level, 1);
}

TEST_F(LobbyTest, TheClassWindowWaitsForAChoiceAndItsListIsBoundOnceItHasOpened) {
    ClassSelectWindow& window = *Ui().ClassSelectWindow();
    AccountManager::SetSelectedClassKind(Kind_Class::Count);
    // The second round proves that closing resets the list: each opening has to start unrestricted
    // and turn elastic within half a second.
    for (int opening = 0; opening < 2; ++opening) {
        window.Open();
        EXPECT_EQ(window.ScrollRect->MovementType, Engine::ScrollView::Movement::Unrestricted);
        RunSeconds(0.5);
        EXPECT_EQ(window.ScrollRect->MovementType, Engine::ScrollView::Movement::Elastic);
        // With no class chosen the button only asks for one. The window must stay open, or the
        // close click that follows would have nothing to act on.
        Click(Classes, "NextButton");
        EXPECT_THAT(TextsOf(window.Owner()), HasSubstr("Choose a class"));
        ASSERT_TRUE(window.IsOpen());
        Click(Classes, "CloseButton");
    }
    EXPECT_EQ(Lobby().SelectClassKind(), Kind_Class::Count);
}

TEST_F(LobbyTest, TheMasteryNoteOpensAndCloses) {
    const Engine::SceneObject& note = Part(Home, "Note");
    Click(Home, "MasteryButton");
    // The note is closed by a click on itself. The test waits for it to become inactive instead of
    // asking at once, so the closing may take several frames.
    Click(Home, "Note");
    RunUntil([&] { return !note.IsActive(); });
}

TEST_F(LobbyTest, ADragTurnsTheModelAboutTheUpright) {
    Engine::SceneObject& root = *Lobby().CharacterRootTransform;
    const Engine::Quaternion before = root.LocalRotation();
    Press({200, 600});
    Move({300, 600});
    Release();
    // This move comes after the release and must not count. Only the 100 units from x 200 to 300
    // turn the model; counting this one too would double the angle.
    Move({400, 600});
    const Engine::Quaternion expected = Engine::FromEuler({0, 100 * Lobby().DragRate, 0}) * before;
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1
    // and its size is what counts. Putting the turn to the left of the old rotation makes it a
    // turn about the parent's upright axis, whatever way the model faced.
    EXPECT_NEAR(std::abs(glm::dot(root.LocalRotation(), expected)), 1, 1e-4);
}

TEST_F(LobbyTest, ResearchListsItsRowsAndItsDotsAreRightAfterAPurchase) {
    // Two rows with known prices replace the table. The health row costs 100 for its first level
    // and 100 + 50 = 150 for its second; the free skill costs 900, beyond every balance set below.
    auto& rows = ResearchManager::instance()->ResearchInfos;
    rows = {{.Kind = ResearchKind::FreeSkill, .MaxLevel = 1, .StartPrice = 900},
            {.Kind = ResearchKind::HPMax,
             .Explanation_Eng = "+{0}%",
             .MaxLevel = 2,
             .Value = 5,
             .StartPrice = 100,
             .Price_Gap = 50}};
    ResearchWindow& window = *Ui().ResearchWindow();
    const auto buttons = [&] { return window.ButtonRootTransform->GetComponentsInChildren<ResearchButton>(); };
    // Opened this way, the window puts the free skill first. The plain opening that follows puts
    // health first, and the count of two shows that the buttons of the first opening are not kept
    // beside the new ones.
    window.Open_FreeSkill();
    EXPECT_EQ(buttons().front()->Kind, ResearchKind::FreeSkill);
    Account().SetPoint(200);
    window.Open();
    ASSERT_EQ(buttons().size(), 2u);
    EXPECT_FALSE(window.RootSelectResearchInfo->IsActive());

    const ResearchButton& health = *buttons().front();
    Click(Research, "ResearchButton");
    EXPECT_TRUE(health.RedPointObj->IsActive());
    // 200 points pay 100 for level 1, which reads +5% from a Value of 5. The remaining 100 are
    // short of 150, so both dots go out and the next click on the button buys nothing.
    Click(Research, "BuyButton");
    EXPECT_THAT(TextsOf(*window.RootSelectResearchInfo), HasSubstr("Lv.1/2|+5%|"));
    EXPECT_FALSE(health.RedPointObj->IsActive());
    EXPECT_FALSE(Lobby().ResearchRedPointObj->IsActive());
    Click(Research, "BuyButton");
    EXPECT_EQ(Account().Point(), 100);

    // Exactly the price is enough: 150 points buy the second and last level and leave 0, after
    // which the row shows its maximum and the buy button is hidden.
    Account().SetPoint(150);
    Click(Research, "BuyButton");
    EXPECT_EQ(Account().Point(), 0);
    EXPECT_TRUE(health.MaxLvObj->IsActive());
    EXPECT_FALSE(window.BuyButtonObj->IsActive());
    // The first click on this row opened its details; a click on the same row again puts them
    // away.
    Click(Research, "ResearchButton");
    EXPECT_FALSE(window.RootSelectResearchInfo->IsActive());
}

TEST_F(LobbyTest, AchievementsPayAStepAtATimeAndSortTheirRows) {
    using enum AchievementManager::Achievement_Kind;
    // Each pair is the amount to reach and the points paid for it, so the kills pay 50 at 100 and
    // 70 at 500, and the stages pay 10 and then 20.
    AchievementManager::instance()->Achievements = {{1, Total_Kill, {{100, 50}, {500, 70}}},
                                                    {2, Clear_Stage, {{1, 10}, {2, 20}}}};
    AchievementWindow& window = *Ui().AchievementWindow();
    AccountManager::AchievementRecord().Step_TotalKill = -7;  // as a damaged save might have it
    // 650 kills cover both kill steps, while clearing stage 1 covers just the first stage step.
    // The step of -7 has to be read as the first one, or the payments below would not add up.
    Account().AddTotalKill(650);
    Account().ClearStage(1);
    Lobby().UpdateInfo();
    EXPECT_TRUE(Lobby().AchievementRedPointObj->IsActive());
    Click(Home, "AchievementButton");
    EXPECT_EQ(ChildNames(*window.SlotRoot), "Stages Kills ");

    // The name occurs in both rows and the click reaches the first, Stages, which pays 10. Its
    // next step needs stage 2, so the row with a reward still waiting moves ahead of it.
    Click(Awards, "RewardButton");
    EXPECT_EQ(Account().Point(), 10);
    EXPECT_EQ(ChildNames(*window.SlotRoot), "Kills Stages ");

    auto& kills = *Part(Awards, "Kills").GetComponent<Content_Achievement>();
    // This way of claiming pays three times the step: 10 + 3 * 50 = 160. The next step then shows
    // 650/500, since progress may exceed its goal while a reward is waiting.
    kills.OnClickReward_RV();
    EXPECT_EQ(Account().Point(), 160);
    EXPECT_EQ(kills.Progress->GetText(), "650/500");
    kills.OnClickReward();
    // The first call pays the last step, 160 + 70 = 230, and the second must pay nothing. A
    // finished row shows its goal as reached, 500/500 and not 650/500, and sinks below the
    // unfinished one.
    kills.OnClickReward();
    EXPECT_EQ(Account().Point(), 230);
    EXPECT_EQ(kills.Progress->GetText(), "500/500");
    EXPECT_TRUE(kills.CompleteRoot->IsActive());
    EXPECT_EQ(ChildNames(*window.SlotRoot), "Stages Kills ");
    Click(Awards, "CloseButton");
    EXPECT_FALSE(Lobby().AchievementRedPointObj->IsActive());
}

TEST_F(LobbyTest, TheOptionsShowTheirSwitchesAndHideLinksWithoutAnAddress) {
    OptionWindow& window = *Ui().OptionWindow();
    Click(Home, "OptionButton");
    Click(Options, "SoundButton");
    EXPECT_EQ(window.SoundButtonImage->GetSprite(), window.SoundOff);
    EXPECT_EQ(window.VibrationButtonText->GetColor(), window.OnColor);
    Click(Options, "VibrationButton");
    EXPECT_FALSE(AccountManager::VibrationOnOff());
    EXPECT_EQ(window.VibrationButtonText->GetColor(), window.OffColor);
    Click(Options, "KoreanButton");
    EXPECT_EQ(window.KoreanImage->GetColor(), window.SelectedLanguageColor);
    // The lobby's own text changes language while the options are still open over it, without
    // being opened anew.
    EXPECT_THAT(Lobby().ClassMasterExplanationText->GetText(), HasSubstr("(모든 AI에 적용)"));
    EXPECT_FALSE(window.OtherGamesButtonObj->IsActive() || window.ShareButtonObj->IsActive());
}

TEST_F(LobbyTest, TheOpenOptionsMarkTheLanguageThatARestoreBrings) {
    OptionWindow& window = *Ui().OptionWindow();
    // Saving needs a finished sign-in. The save is made before Korean is chosen, so the cloud copy
    // still holds English and loading it has to change the language back.
    RunUntil(Zentri::CloudManager::isSignedIn);
    Zentri::CloudManager::SaveCloud(nullptr);
    Click(Home, "OptionButton");
    Click(Options, "KoreanButton");
    Zentri::CloudManager::LoadCloud(nullptr);
    // The load finishes some time after the call, so the account's language is awaited before the
    // mark in the open window is checked.
    RunUntil([] { return Account().CurrentLanguage() == static_cast<int>(Engine::SystemLanguage::English); });
    EXPECT_EQ(window.EnglishImage->GetColor(), window.SelectedLanguageColor);
}

TEST_F(LobbyTest, EnglishChosenAfterKoreanIsMarkedAndSpokenAgain) {
    OptionWindow& window = *Ui().OptionWindow();
    const std::string explanation = Lobby().ClassMasterExplanationText->GetText();
    Click(Home, "OptionButton");
    Click(Options, "KoreanButton");
    // Without a real change to Korean the comparison with the first text at the end would prove
    // nothing, so the test stops here if there was none.
    ASSERT_NE(Lobby().ClassMasterExplanationText->GetText(), explanation);
    Click(Options, "EnglishButton");
    EXPECT_EQ(Account().CurrentLanguage(), static_cast<int>(Engine::SystemLanguage::English));
    EXPECT_EQ(window.EnglishImage->GetColor(), window.SelectedLanguageColor);
    EXPECT_EQ(window.KoreanImage->GetColor(), window.NoSelectedLanguageColor);
    EXPECT_EQ(Lobby().ClassMasterExplanationText->GetText(), explanation);
    EXPECT_THAT(TextsOf(window.Owner()), HasSubstr("|Language|"));
}

// The options are the only way to the prologue, and a skip must leave the lobby as a normal close does.
TEST_F(LobbyTest, TheOptionsReplayThePrologueAndASkipLeavesTheLobbyAsItWas) {
    PrologueWindow& prologue = *Ui().PrologueWindow();
    const PlaySoundObject& music = *prologue.SoundObj->GetComponent<PlaySoundObject>();
    Click(Home, "OptionButton");
    Click(Options, "PrologueButton");
    EXPECT_TRUE(prologue.IsOpen() && prologue.Root_3DUI->IsActive());
    EXPECT_FALSE(IsShown("Lobby"));
    // Four seconds let the music start. It must be playing here, or finding no source after the
    // skip would not show that the skip stopped it.
    RunSeconds(4);
    ASSERT_NE(music.PlayAudioSource(), nullptr);

    // A press anywhere, even on the skip button, doubles the speed while it is held. The release
    // then both skips and must put the speed back to 1, or the game would go on at double pace.
    Press(CentreOf(Part("Other/PrologueWindow", "SkipButton")));
    RunFrames();
    EXPECT_EQ(Engine::Time::Scale(), 2);
    Release();
    EXPECT_FALSE(prologue.IsOpen() || prologue.Root_3DUI->IsActive());
    EXPECT_TRUE(IsShown(Options));
    EXPECT_EQ(music.PlayAudioSource(), nullptr);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    Press({270, 300});
    RunSeconds(1);
    EXPECT_EQ(Engine::Time::Scale(), 1) << "a closed prologue still speeds the game up";
    Release();
}

TEST_F(LobbyTest, TheGiftLeadsToNoTutorialOnceTheFreeSkillIsBought) {
    // With the free skill already bought, accepting the gift still pays its points but must not go
    // on to open the research window.
    ResearchManager::instance()->GetResearchInfo(ResearchKind::FreeSkill)->SetLevel(1);
    Ui().Popup_WelcomeGift()->Open();
    Ui().Popup_WelcomeGift()->OnClickOK();
    EXPECT_EQ(Account().Point(), Ui().Popup_WelcomeGift()->WelcomeGiftPoint);
    EXPECT_FALSE(Ui().ResearchWindow()->IsOpen());
}

TEST_F(LobbyTest, AReplayedPrologueRunsItsWholeLengthAndFasterWhileHeld) {
    PrologueWindow& prologue = *Ui().PrologueWindow();
    prologue.MoveDuration = prologue.MoveDuration_Title = 5;
    prologue.Open(false);
    EXPECT_FALSE(IsShown("Lobby"));
    // Six seconds outlast one move of five. The title opaque again and the text back at its origin
    // show that the replay starts over instead of going on from there.
    RunSeconds(6);
    prologue.OnClickReplay();
    RunSeconds(1);
    EXPECT_EQ(prologue.TitleUIText->GetColor().a, 1);
    EXPECT_EQ(prologue.TextTransform->LocalPosition(), Engine::Vector3(0));

    Press({270, 600});
    // While the press is held the prologue has to end between 3.6 and 3.9 seconds from here.
    RunSeconds(3.6);
    EXPECT_TRUE(prologue.IsOpen());
    RunSeconds(0.3);
    EXPECT_FALSE(prologue.IsOpen());
    EXPECT_TRUE(IsShown(Home));
    // The press has not been released, so the closing itself has to restore the normal speed.
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(LobbyTest, TheTrialOfferDescribesTheLevelThatTheTrialGives) {
    ClassManager::User_Class& witch = Class(Kind_Class::Witch);
    for (const int level : {0, 1}) {
        witch.SetLevel(level);
        Ui().Popup_ExperienceAI()->Open(witch.Class, 1, Kind_Class::Rookie, true);
        // Index 4 is level 5, the level that a trial plays at. The text must be the same whether
        // the class is unlearned or already at level 1.
        EXPECT_EQ(Ui().Popup_ExperienceAI()->Explanation->GetText(), witch.LevelInfos[4].Explanatoin_Eng);
    }
}

TEST_F(LobbyTest, RevealsLeadThroughTheClassProgressBackToTheLobby) {
    ResearchSuccessWindow& reveal = *Ui().ResearchSuccessWindow();
    ClassProgressWindow& progress = *Ui().ClassProgressWindow();
    Account().SetPoint(1'000'000);
    Class(Kind_Class::Rookie).SetProgress(100);
    StartQuietRun();

    reveal.Open(2);
    for (const int learned : {2, 3}) {
        // Each close learns a class within the call, so the count goes from Rookie alone to 2 and
        // then 3. The waits around the click let the curtain finish before the next step.
        reveal.Close(true);
        EXPECT_EQ(ClassManager::instance()->GetLearnClassCount(), learned) << "not while the curtain rises";
        RunSeconds(0.6);
        Click("InGame/ResearchSuccessWindow", "PrimaryButton");
        RunSeconds(0.6);
    }
    EXPECT_FALSE(reveal.IsOpen());
    progress.Close(true);
    // The label still shows the old level right after the close and reaches the new one within 1.5
    // seconds.
    EXPECT_EQ(progress.Level->GetText(), "Lv. 1");
    RunSeconds(1.5);
    EXPECT_EQ(progress.Level->GetText(), "Lv. 2");
    Click("InGame/ClassProgressWindow", "PrimaryButton");
    RunUntil([] { return IsShown(Home); });

    // With nothing to reveal and a mastered class, both windows pass straight on.
    Class(Kind_Class::Rookie).SetLevel(6);
    Lobby().OnClickStart();
    ASSERT_FALSE(IsShown(Home));
    // The lobby must be back without a frame being run: zero reveals lead straight to the progress
    // window, and a class at level 6 has no progress left to show.
    reveal.Open(0);
    EXPECT_TRUE(IsShown(Home));
}

// Leaving a run closes its windows, and these two go on somewhere when they close.
TEST_F(LobbyTest, LeavingARunUnderAnOpenRevealEndsInTheLobbyWithNothingBought) {
    Account().SetPoint(1'000'000);
    StartQuietRun();
    Ui().ResearchSuccessWindow()->Open(3);
    Play().EnterLobby(0, false);
    // Rookie and one more: of the three reveals only one has added a class. A million points rule
    // out that the rest failed for want of money.
    EXPECT_EQ(ClassManager::instance()->GetLearnClassCount(), 2);
    EXPECT_FALSE(Ui().ResearchSuccessWindow()->IsOpen() || Ui().ClassProgressWindow()->IsOpen());
}

// With the addresses that the shipped settings leave empty.
class LinkedLobbyTest : public LobbyTest {
protected:
    static constexpr char Store[] = "https://example.com/tessary";
    static constexpr char Games[] = "https://example.com/games";

    // The pairs are setting names and values, handed to the constructor that LobbyTest inherits,
    // so they are in place before the test body runs.
    LinkedLobbyTest() : LobbyTest({{"marketUrl", Store}, {"developerUrl", Games}}) {}

    // Reads a file in the test's own folder, where texts copied and links opened during the test
    // are recorded.
    std::string Written(const std::string& file) const { return ReadFile(m_Folder.Path() + '/' + file); }
};

TEST_F(LinkedLobbyTest, TheOptionsShareInTheLanguageOfTheMomentAndLeadToTheOtherGames) {
    const auto& share = *Part(Options, "ShareButton").GetComponent<UIButtonShareTessary>();
    Click(Home, "OptionButton");
    Click(Options, "ShareButton");
    Click(Options, "KoreanButton");
    Click(Options, "ShareButton");
    // The file keeps both shares in order. Each is a message, a line break, the store address and
    // another line break; the language is taken at the click, so English comes first and Korean
    // second.
    EXPECT_EQ(Written("clipboard.txt"), share.Message_Eng + '\n' + Store + '\n' + share.Message + '\n' + Store + '\n');

    Click(Options, "OtherGamesButton");
    EXPECT_EQ(Written("links.txt"), std::string(Games) + '\n');
}

// The settings file is anyone's to write.
class HostileLinkLobbyTest : public LobbyTest {
protected:
    HostileLinkLobbyTest() : LobbyTest({{"developerUrl", "file:///bin/sh"}}) {}
};

TEST_F(HostileLinkLobbyTest, TheOtherGamesOpenNoProgram) {
    Click(Home, "OptionButton");
    Click(Options, "OtherGamesButton");
    // The same click records an https address in LinkedLobbyTest. Here the address names a local
    // program, so nothing may be handed on and the record stays empty.
    EXPECT_EQ(ReadFile(m_Folder.Path() + "/links.txt"), "");
}

}  // namespace
}  // namespace Testing
