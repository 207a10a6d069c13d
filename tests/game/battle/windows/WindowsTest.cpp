/*
 * Plays the battle's windows the way a player does, by clicks, taps and the back key, and checks
 * what each leaves behind: levels, energy, artifacts, points, and whether time is held. Each test
 * starts inside a quiet run begun by the fixture. Many windows can hold time at once, so the tests
 * keep asking whether play resumes exactly when the last of them has gone. Some call a window's
 * handlers directly, to reach it while it is closed or its button is hidden. The later tests
 * follow a result into the account, including results left uncollected.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "engine/ui/Image.h"
#include "framework/services/cloud/CloudManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/VirtualInput.h"
#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/ArtifactViews.h"
#include "game/battle/windows/GameOverWindow.h"
#include "game/battle/windows/PauseWindow.h"
#include "game/battle/windows/Popup_Message.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/meta/account/AccountManager.h"
#include "tests/game/battle/BattleInterfaceTest.h"

namespace Testing {
namespace {

using namespace Tessary;
using Platform::Key;

class WindowsTest : public BattleInterfaceTest {
protected:
    WindowsTest() { StartQuietRun(); }

    static AccountManager& Account() { return *AccountManager::instance(); }
    static ArtifactManager& Inventory() { return *ArtifactManager::instance(); }
    static StageManager& Stage() { return *StageManager::instance(); }
    static void Die() { Hero().OnDamaged(1'000'000); }

    // Kills are only counted, without any enemy. Throughout these tests 40 kills are worth 10
    // points and 7 are worth 1.
    static void Kill(int count) {
        for (int kill = 0; kill < count; ++kill) Battle().IncreaseKillCount();
    }

    // Raises the first skill that has properties until its card leads to them, and offers that card alone.
    static SkillBase& OfferPropertyCard() {
        const auto hasProperties = [](const SkillBase& skill) { return !skill.PropertyLevel_Step.empty(); };
        SkillBase& skill = *Battle().GetSkill(std::ranges::find_if(Battle().Skills(), hasProperties)->Kind);
        skill.SetLevel(skill.PropertyLevel_Step.front());
        Ui().SkillSelectWindow()->Open({&skill}, false);
        return skill;
    }

    // Text may shrink to fit its box, but not below 70% of its set size: 30 may become 21 and no
    // less.
    static void ExpectTextsFit(const std::string& window) {
        for (const Engine::Text* text : Find("UI/" + window).GetComponentsInChildren<Engine::Text>()) {
            EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.7f) << text->GetText();
        }
    }
};

TEST_F(WindowsTest, LevelUpsFollowOneAnotherWhileTheEnergyLasts) {
    // The first level costs 300 and the second 360, so this pays for two levels and leaves 100.
    Battle().ObtainMP(300 + 360 + 100);
    // Buttons count from 0 and card names from 1, so this is the skill on Card_2.
    const SkillBase& picked = *Battle().GetSkill(Ui().SkillSelectWindow()->LevelUpButtons[1].Kind);
    const int level = picked.Level;

    Click(Cards, "Card_2");
    EXPECT_EQ(picked.Level, level + 1);
    EXPECT_EQ(Battle().Level, 2);
    EXPECT_TRUE(IsShown(Cards) && IsHeld());

    Click(Cards, "Skip");
    EXPECT_EQ(Battle().Level, 2);
    // Skipping gives back half the price of the level and does not raise it: 100 + 180 = 280.
    EXPECT_EQ(Battle().MP, 100 + 360 / 2);
    EXPECT_TRUE(IsRunningFreely());

    // These calls go past the buttons, as a late click might. A closed window must neither pick a
    // skill nor refund a second time.
    Ui().SkillSelectWindow()->OnClickSkill_2();
    Ui().SkillSelectWindow()->OnClickNoSelect();
    EXPECT_EQ(Battle().MP, 280) << "a closed window was answered";
}

TEST_F(WindowsTest, AFreePickCannotBeSkipped) {
    Battle().AskLevelUp(true);
    EXPECT_FALSE(Part(Cards, "Skip").IsActive());
    // Hiding the button is not enough, so the handler itself must refuse as well.
    Ui().SkillSelectWindow()->OnClickNoSelect();
    EXPECT_TRUE(IsShown(Cards) && IsHeld());
}

TEST_F(WindowsTest, TheWayToThePropertiesAndBackKeepsTheCardsAndTheHold) {
    // The energy is set directly, because obtaining this much would open a level-up of its own.
    Battle().MP.SetValue(1000);
    const SkillBase& skill = OfferPropertyCard();
    RunFrames();
    const std::string cards = TextsOf(Part(Cards, "Column"));

    Click(Cards, "Card_1");
    EXPECT_TRUE(IsShown(Properties) && !IsShown(Cards) && IsHeld());
    Click(Properties, "Back");
    EXPECT_TRUE(IsShown(Cards) && !IsShown(Properties) && IsHeld());
    // Going back must show the same cards. Drawing new ones would let the player look for better
    // ones for free.
    EXPECT_EQ(TextsOf(Part(Cards, "Column")), cards);

    Click(Cards, "Card_1");
    Click(Properties, "Card_2");
    EXPECT_EQ(skill.Properties[1].Level, 1);
    // The property costs 300. The 700 left would pay for another level, yet none is offered after
    // a property.
    EXPECT_EQ(Battle().MP, 700);
    EXPECT_TRUE(IsRunningFreely()) << "a property does not ask for the next level";
}

TEST_F(WindowsTest, ASteeringThumbPicksNoCard) {
    GainLevel();
    RunSeconds(1);
    // The card's place is noted while the window is open, so that the thumb can rest there before
    // the next one opens.
    const Engine::Vector2 card = CentreOf(Part(Cards, "Card_1"));
    Click(Cards, "Skip");

    // The thumb goes down during play and comes up on the card a second after the window opened. A
    // release without a press inside the window must not pick.
    Press(card);
    GainLevel();
    RunSeconds(1);
    Release();
    EXPECT_EQ(Battle().Level, 1) << "it was down before the window opened";

    Ui().CloseChoices();
    Battle().AskLevelUp(false);
    // A tap 0.15 s after the opening is still ignored, and one 0.5 s later is taken. The same
    // place is tapped both times, so only the timing differs.
    RunSeconds(0.15);
    Tap(card);
    EXPECT_EQ(Battle().Level, 1) << "it came down as the window opened";

    RunSeconds(0.5);
    Tap(card);
    EXPECT_EQ(Battle().Level, 2);
}

TEST_F(WindowsTest, EachOfFourCardsRaisesItsOwnSkill) {
    std::vector<const SkillBase*> cards;
    for (const Skill_Kind kind : {Skill_Kind::Laser, Skill_Kind::Meteor, Skill_Kind::Tornado, Skill_Kind::FireBall}) {
        SkillBase& skill = *Battle().GetSkill(kind);
        // Without property steps a card raises its skill at once instead of leading to the
        // properties.
        skill.PropertyLevel_Step.clear();
        cards.push_back(&skill);
    }
    for (int card = 0; card < 4; ++card) {
        Ui().SkillSelectWindow()->Open(cards, false);
        Click(Cards, "Card_" + std::to_string(card + 1));
        for (int other = 0; other < 4; ++other) {
            // Levels add up over the passes. After the second card they are 1, 1, 0, 0, so a card
            // wired to the wrong skill shows up at once.
            EXPECT_EQ(cards[other]->Level, other <= card ? 1 : 0) << "card " << card + 1;
        }
    }
}

TEST_F(WindowsTest, ChoicesOfOneStepAreAnsweredInTurnWithTimeStopped) {
    // Three choices are raised before any is answered. Both artifacts come first, although the
    // level was gained between them, and the cards follow.
    Inventory().ObtainArtifact();
    GainLevel();
    Inventory().ObtainArtifact();
    const float start = Engine::Time::Now();

    Click(Artifacts, "EquipButton");
    Click(Artifacts, "Slot_2");
    // The second click on the same slot takes the selection back, so the next equip has no target.
    Click(Artifacts, "Slot_2");
    Click(Artifacts, "EquipButton");
    EXPECT_TRUE(Inventory().ArtifactInventory[1].IsEmpty()) << "no slot was selected";
    Click(Artifacts, "Slot_2");
    Click(Artifacts, "EquipButton");
    EXPECT_FALSE(Inventory().ArtifactInventory[1].IsEmpty());

    Click(Artifacts, "DiscardButton");
    EXPECT_TRUE(IsShown(Cards) && IsHeld());
    // Game time must not move even between two windows, or play would slip on for a moment.
    EXPECT_EQ(Engine::Time::Now(), start);
    Click(Cards, "Card_1");
    EXPECT_TRUE(IsRunningFreely());
}

// With no grade left to draw from, an artifact is dropped at once, also one that waited behind a choice.
TEST_F(WindowsTest, AnArtifactWithNothingToDrawIsDroppedAndHoldsNothing) {
    ArtifactManager& artifacts = Inventory();
    const std::array<float, 4> rates{artifacts.Rate_Normal, artifacts.Rate_Magic, artifacts.Rate_Rare,
                                     artifacts.Rate_Unique};
    // Rates of 0 leave no grade that could be drawn.
    artifacts.Rate_Normal = artifacts.Rate_Magic = artifacts.Rate_Rare = artifacts.Rate_Unique = 0;
    artifacts.ObtainArtifact();
    EXPECT_FALSE(IsShown(Artifacts));
    EXPECT_TRUE(IsRunningFreely());

    // The open cards make the two artifacts wait. They are found to be empty only when their turn
    // comes, and must then be dropped without holding time.
    GainLevel();
    artifacts.ObtainArtifact();
    artifacts.ObtainArtifact();
    Click(Cards, "Skip");
    EXPECT_FALSE(IsShown(Artifacts));
    EXPECT_TRUE(IsRunningFreely());

    std::tie(artifacts.Rate_Normal, artifacts.Rate_Magic, artifacts.Rate_Rare, artifacts.Rate_Unique) =
        std::tuple(rates[0], rates[1], rates[2], rates[3]);
    // With the rates back, one discard must be enough. An artifact kept from before would open the
    // window again.
    artifacts.ObtainArtifact();
    Click(Artifacts, "DiscardButton");
    EXPECT_FALSE(IsShown(Artifacts)) << "a dropped artifact came back";
    EXPECT_TRUE(IsRunningFreely());
}

TEST_F(WindowsTest, TheSlotsOverThePauseEquipNothingAndLeaveTheGameHeld) {
    Inventory().ObtainArtifact();
    // The offer is discarded beforehand, so a window that still remembered it would equip it in
    // the calls below.
    Click(Artifacts, "DiscardButton");
    ClickPause();
    Click(Pause, "ArtifactButton");
    Click(Artifacts, "Slot_1");
    // The list opened from the pause is only for looking, so even a direct call must not equip
    // anything.
    Ui().ArtifactInventoryWindow()->OnClickEquip();
    EXPECT_TRUE(Inventory().ArtifactInventory[0].IsEmpty());

    Click(Artifacts, "CloseButton");
    EXPECT_TRUE(IsShown(Pause) && IsHeld());
}

TEST_F(WindowsTest, ThePauseAndItsListShowTheRunSoFarHoweverOftenTheyOpen) {
    const SkillBase& bolt = *Battle().GetSkill(Skill_Kind::BaseProjectile);
    SkillBase& laser = *Battle().GetSkill(Skill_Kind::Laser);
    const ArtifactManager::ArtifactInfo& artifact = Inventory().ArtifactInfos.front();
    laser.SetLevel(2);
    // Slots count from 0, so the artifact goes into the second one, and the pause must light up
    // that slot alone.
    Inventory().EquipArtifact(artifact.ID, 1);
    Kill(3);

    ClickPause();
    EXPECT_EQ(TextsOf(Part(Pause, "Counts")), "Level : 1|Kill : 3|");
    EXPECT_EQ(TextsOf(Part(Pause, "Content")), ClassManager::instance()->GetSelectedClass()->Name + "|Class|" +
                                                   bolt.Name_Eng + "|Lv 1|" + laser.Name_Eng + "|Lv 2|");
    for (const int slot : {0, 1, 2}) EXPECT_EQ(Ui().PauseWindow()->ArtifactSlots[slot]->Owner().IsActive(), slot == 1);

    SkillWindow& list = *Ui().SkillWindow();
    // Opening twice without closing would double the rows if the old ones were not cleared. Three
    // must remain: the class and the two skills that have a level.
    for (int time = 0; time < 2; ++time) list.Open_MySkill();
    EXPECT_EQ(list.Owner().GetComponentsInChildren<Content_Skill>().size(), 3u);
    const auto artifacts = list.Owner().GetComponentsInChildren<AcquireArtifactSlot>();
    ASSERT_EQ(artifacts.size(), 1u);
    EXPECT_EQ(artifacts[0]->Name->GetText(), artifact.Name_Eng);
}

TEST_F(WindowsTest, PlayResumesASecondAfterThePauseAndNothingCutsIn) {
    ClickPause();
    EXPECT_TRUE(IsHeld());
    Click(Pause, "ContinueButton");
    // The run is waiting to resume. Neither the pause button nor the back key may open a window in
    // this second, or play would resume under it.
    ClickPause();
    HitKey(Key::Escape);
    // The wait runs on although the time scale is 0. At 0.8 s time is still held, and at 1.0 s
    // play is back.
    RunSeconds(0.8);
    EXPECT_FALSE(Ui().IsOpenedFloatingWindow());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(IsRunningFreely());
}

TEST_F(WindowsTest, TheBackKeyTogglesTheQuitPopupOverWhateverGoesOn) {
    for (const bool isPaused : {false, true}) {
        if (isPaused) ClickPause();
        HitKey(Key::Escape);
        EXPECT_TRUE(IsShown(Quit));
        EXPECT_EQ(Engine::Time::Scale(), 0);
        HitKey(Key::Escape);
        EXPECT_FALSE(IsShown(Quit));
        // Closing the popup may end only its own hold. In the second pass the pause is still open,
        // so the scale stays 0.
        EXPECT_EQ(Engine::Time::Scale(), isPaused ? 0 : 1);
    }
}

TEST_F(WindowsTest, TheQuitPopupsButtonEndsTheGame) {
    HitKey(Key::Escape);
    Click(Quit, "QuitButton");
    EXPECT_TRUE(m_Application->IsQuitting());
}

TEST_F(WindowsTest, HoldsThatOverlapEndWithTheLast) {
    // The quit popup and a choice overlap in both orders: first the popup goes before the choice,
    // then the choice goes before the popup. Time may run only after the second of the two has
    // gone.
    HitKey(Key::Escape);
    GainLevel();
    HitKey(Key::Escape);
    EXPECT_TRUE(IsHeld()) << "a choice opened under the quit popup";

    HitKey(Key::Escape);
    Ui().CloseChoices();
    EXPECT_EQ(Engine::Time::Scale(), 0) << "a choice closed under the quit popup";
    HitKey(Key::Escape);
    EXPECT_TRUE(IsRunningFreely());

    ClickPause();
    Inventory().ObtainArtifact();
    Click(Artifacts, "DiscardButton");
    EXPECT_TRUE(IsHeld()) << "an offer was answered over the pause";

    Battle().AskLevelUp(false);
    Click(Pause, "ContinueButton");
    // Two seconds are longer than the wait of one second after a pause, so by now only the open
    // choice holds time.
    RunSeconds(2);
    EXPECT_TRUE(IsHeld()) << "the pause ended over a choice";
    Click(Cards, "Card_1");
    EXPECT_TRUE(IsRunningFreely());
}

TEST_F(WindowsTest, AClearTakesThePauseDownAndItsSlowMotionCannotBeInterrupted) {
    ClickPause();
    Stage().SetClearStage();
    // A clear reached from the pause must not leave the sound muted.
    EXPECT_FALSE(IsMuted());
    HitKey(Key::Escape);
    ClickPause();
    EXPECT_FALSE(Ui().IsOpenedFloatingWindow());

    Click(Result, "CollectButton");
    // The lock on the pause belongs to the run that was cleared. Entering the next one has to lift
    // it.
    Play().EnterGame(1, false, ClassManager::Kind_Class::Count);
    ClickPause();
    EXPECT_TRUE(IsShown(Pause)) << "the last run's clear must not lock the next count-down";
}

TEST_F(WindowsTest, GivingUpAsksFirstAndPaysNothing) {
    // These kills would pay 10 points in a finished run, so the zeros at the end mean something.
    Kill(40);
    ClickPause();
    Click(Pause, "QuitButton");
    Click(Message, "CancelButton");
    EXPECT_TRUE(IsShown(Pause) && IsHeld());

    Click(Pause, "QuitButton");
    Click(Message, "OKButton");
    EXPECT_EQ(Play().CurrentStep(), PlayManager::STEP::LOBBY);
    // Leaving through the pause must not start the wait that leads back into play.
    EXPECT_FALSE(Ui().VirtualInput()->IsPlayWaiting());
    EXPECT_EQ(Account().Point(), 0);
    EXPECT_EQ(Account().GetTotalKill(), 0);
}

TEST_F(WindowsTest, NothingOfARunSurvivesTheLobby) {
    Account().SetReceiveWelcomeGift(true);  // or the lobby would open a window of its own
    // Each entry leaves something open, queued or under way. The lobby has to clear it, and the
    // run started after it has to be free of it and serves as the start of the next entry.
    const std::pair<const char*, std::function<void()>> situations[] = {
        {"cards", GainLevel},
        {"properties", [&] { OfferPropertyCard(), Click(Cards, "Card_1"); }},
        {"offers", [] { Inventory().ObtainArtifact(), Inventory().ObtainArtifact(), GainLevel(); }},
        {"skill list", [&] { ClickPause(), Click(Pause, "SkillButton"); }},
        {"question", [&] { ClickPause(), Click(Pause, "QuitButton"); }},
        {"get-ready wait", [&] { ClickPause(), Click(Pause, "ContinueButton"); }},
        {"result", [&] { Die(), RunUntil([] { return IsShown(Result); }); }},
    };
    for (const auto& [name, arrange] : situations) {
        SCOPED_TRACE(name);
        arrange();
        Play().EnterLobby(0, false);
        EXPECT_EQ(Engine::Time::Scale(), 1);
        StartQuietRun();
        EXPECT_TRUE(IsRunningFreely());
    }
}

TEST_F(WindowsTest, ADefeatIsCountedUpAndPaidOnce) {
    Kill(7);
    Die();
    // The button becomes active only when the counting up is over, so the texts are read at their
    // final values.
    RunUntil([] { return Part(Result, "CollectButton").IsActiveInHierarchy(); });
    EXPECT_EQ(TextsOf(Part(Result, "Panel")), "Enemies defeated|7|Battle reward|+1|Clear bonus|+0|Total points|1|");

    Click(Result, "CollectButton");
    GameOverWindow& window = *Ui().GameOverWindow();
    // Every way out of the result is tried again after it was collected. The point, the kills and
    // the count of plain collects must stay as the first collect left them.
    window.OnClickCollect();
    window.OnClickCollectx2();
    window.OnClickClose();
    EXPECT_EQ(Account().Point(), 1);
    EXPECT_EQ(Account().GetTotalKill(), 7);
    EXPECT_EQ(Account().NoViewCount_CollectRV(), 1);
    EXPECT_FALSE(Account().IsClearedStage(1));
}

TEST_F(WindowsTest, AClearPaysItsBonusAndOpensTheNextStageIfThereIsOne) {
    for (const int stage : {1, 2}) {
        // The fixture has already started stage 1. Stage 2 can follow because the first pass
        // cleared it.
        if (stage == 2) StartQuietRun(stage);
        // Doubling covers the clear bonus as well as the 10 points for 40 kills.
        const std::int64_t expected = Account().Point() + 2 * (10 + Stage().CurrentStageInfo()->ClearBonus);
        Kill(40);
        Stage().SetClearStage();
        RunUntil([] { return Part(Result, "CollectButton").IsActiveInHierarchy(); });
        EXPECT_EQ(Part(Result, "NewStage").IsActive(), stage == 1);

        Ui().GameOverWindow()->OnClickCollectx2();
        EXPECT_EQ(Account().Point(), expected);
        EXPECT_TRUE(Account().IsClearedStage(stage));
        // Clearing stage 1 selects stage 2. Clearing stage 2 selects nothing further, as there is
        // no third.
        EXPECT_EQ(Stage().SelectedStageID(), 2);
    }
}

// Until a result is collected the account keeps what a plain collect pays, and a start pays that. A collect, plain or
// doubled, forgets it as it pays.
TEST_F(WindowsTest, AResultIsPaidOnceWhetherItIsCollectedOrTheGameEndsOnIt) {
    const auto collect = [] { Ui().GameOverWindow()->OnClickCollect(); };
    const auto collectDouble = [] { Ui().GameOverWindow()->OnClickCollectx2(); };
    // Doing nothing leaves the result uncollected, as when the game ends on the result window.
    const auto endGame = [] {};
    // The defeats have to come before the clears. A cleared stage stays cleared, and a defeat
    // after it would fail the checks on the cleared and the selected stage.
    const std::tuple<const char*, bool, std::function<void()>, int> cases[] = {
        {"defeat, game ended", false, endGame, 1}, {"defeat, collect x2", false, collectDouble, 2},
        {"clear, collect", true, collect, 1},      {"clear, collect x2", true, collectDouble, 2},
        {"clear, game ended", true, endGame, 1},
    };
    for (bool first = true; const auto& [name, isClear, end, multiple] : cases) {
        SCOPED_TRACE(name);
        if (!std::exchange(first, false)) StartQuietRun();
        const std::int64_t points = Account().Point();
        const int runs = Account().PlayEndCount();
        const std::int64_t kills = Account().GetTotalKill();
        Kill(40);
        isClear ? Stage().SetClearStage() : Die();
        RunUntil([] { return Part(Result, "CollectButton").IsActiveInHierarchy(); });
        end();
        // Loading stands for a start of the game. The first one pays what is still uncollected,
        // and the second shows that nothing is paid twice.
        for (int start = 0; start < 2; ++start) Zentri::CloudManager::LoadLocal();

        const int bonus = isClear ? Stage().StageInfos[0].ClearBonus : 0;
        // An uncollected clear pays 10 plus the bonus, just as a plain collect does. Only the
        // doubled collect pays twice that.
        EXPECT_EQ(Account().Point(), points + multiple * (10 + bonus));
        EXPECT_EQ(Account().PlayEndCount(), runs + 1);
        EXPECT_EQ(Account().GetTotalKill(), kills + 40);
        EXPECT_EQ(Stage().GetBestKill(1), 40);
        EXPECT_EQ(Account().IsClearedStage(1), isClear);
        EXPECT_EQ(Stage().SelectedStageID(), isClear ? 2 : 1);
        Play().EnterLobby(0, false);  // where the next start would be
    }
}

TEST_F(WindowsTest, AKeptResultThatPlayCouldNotHaveHadIsDropped) {
    const RunResult fair{.StageID = 1, .KillCount = 40, .PlayTime = 30, .Point = 10};
    // Each result differs from the fair one in a single field, so each check is tried on its own.
    const std::pair<const char*, RunResult> results[] = {
        {"no such stage", {.StageID = 99, .KillCount = 40, .PlayTime = 30, .Point = 10}},
        {"kills below 0", {.StageID = 1, .KillCount = -1, .PlayTime = 30, .Point = 10}},
        {"points below 0", {.StageID = 1, .KillCount = 40, .PlayTime = 30, .Point = -10}},
        {"time below 0", {.StageID = 1, .KillCount = 40, .PlayTime = -30, .Point = 10}},
        {"time no number", {.StageID = 1, .KillCount = 40, .PlayTime = std::nanf(""), .Point = 10}},
    };
    for (const auto& [name, result] : results) {
        SCOPED_TRACE(name);
        AccountManager::SetUncollectedResult(result);
        Zentri::CloudManager::LoadLocal();
        EXPECT_EQ(Account().Point(), 0);
        EXPECT_EQ(Account().GetTotalKill(), 0);
        // A rejected result must also be forgotten, not only left unpaid, or it would come up
        // again at each start.
        EXPECT_EQ(AccountManager::UncollectedResult(), std::nullopt);
    }
    // The fair result comes last, since it changes the account that the loop expects at 0. That it
    // pays shows the others were dropped for their one bad field.
    AccountManager::SetUncollectedResult(fair);
    Zentri::CloudManager::LoadLocal();
    EXPECT_EQ(Account().Point(), 10);
}

TEST_F(WindowsTest, AMessagesCallbackMayOpenTheNextMessage) {
    Popup_Message& popup = *Ui().Popup_Message();
    int calls = 0;
    popup.Open("Title", "First", Popup_Message::Type::YES_OR_NO, [&] {
        // The callback reuses the popup that is just closing. The first message must be finished
        // before the callback runs, or closing it would take the second one down too.
        popup.Open("", "Second", Popup_Message::Type::OK, nullptr);
        ++calls;
    });
    Click(Message, "OKButton");
    EXPECT_EQ(TextsOf(popup.Owner()), "Second|OK|");
    Click(Message, "OKButton");
    // The second message has no callback. A count of 2 would mean that the first one's callback
    // had been kept and run again.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsRunningFreely());
}

TEST_F(WindowsTest, EveryTextOfTheTablesIsLegibleOnItsCardInBothLanguages) {
    for (const Engine::SystemLanguage language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Korean}) {
        Account().SetCurrentLanguage(static_cast<int>(language));
        // Each skill is copied, so clearing its steps and changing its level here do not touch the
        // skills of the run.
        for (SkillBase skill : Battle().Skills()) {
            skill.PropertyLevel_Step.clear();
            // A skill at level 0 is offered as new and one at level 1 as a raise, so both kinds of
            // card are measured.
            for (const int level : {0, 1}) {
                skill.Level = level;
                Ui().SkillSelectWindow()->Open({&skill}, false);
                ExpectTextsFit(Cards);
            }
            const std::vector<const SkillProperty*> properties = skill.GetCanLevelUpProperties();
            Ui().SkillPropertySelectWindow()->Open(skill.Kind, properties, false);
            ExpectTextsFit(Properties);
            for (std::size_t i = 0; i < properties.size(); ++i) {
                // The buttons must follow the order of the properties they were opened with, or an
                // icon would stand beside another property's text.
                EXPECT_EQ(Ui().SkillPropertySelectWindow()->LevelUpButtons[i].Icon->GetSprite(), properties[i]->Icon)
                    << properties[i]->Name_Eng;
            }
        }
        for (const ArtifactManager::ArtifactInfo& artifact : Inventory().ArtifactInfos) {
            // The artifact is put into the first slot as well as on offer, so its texts are
            // measured in both places.
            Inventory().ArtifactInventory[0].ArtifactID = artifact.ID;
            Ui().ArtifactInventoryWindow()->SetAcquireInfo({&artifact});
            Ui().ArtifactInventoryWindow()->Open(true, false);
            ExpectTextsFit(Artifacts);
        }
    }
}

}  // namespace
}  // namespace Testing
