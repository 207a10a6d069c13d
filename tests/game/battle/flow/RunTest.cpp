/*
 * Follows runs from their start to a clear, a death or the lobby, and checks what they leave
 * behind in energy, cards, records and class progress. Goals and research are set before the run
 * starts; damage, kills and energy then drive it. The time scale shows whether the clear's slow
 * motion is in force or play is back to normal. Windows are worked by calling their click handlers
 * directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "game/battle/flow/RootTransformManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/windows/GameOverWindow.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/progress/ResearchManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Tessary;
using Kind_Class = ClassManager::Kind_Class;

constexpr char Result[] = "InGame/GameOverWindow";
constexpr char Cards[] = "InGame/SkillSelectWindow";

class RunFlow : public Testing::GameTest {
protected:
    static StageManager& Stage() { return *StageManager::instance(); }
    static SkillBase& Skill(Skill_Kind kind) { return *Battle().GetSkill(kind); }

    static void SetGoal(StageManager::StageClearCondition condition, int value) {
        Stage().StageInfos[0].ClearCondition = condition;
        Stage().StageInfos[0].ClearValue = value;
    }

    static std::set<Skill_Kind> OfferedKinds() {
        std::set<Skill_Kind> kinds;
        for (const auto& card : UIManager::instance()->SkillSelectWindow()->LevelUpButtons) kinds.insert(card.Kind);
        // Count stands for no skill and is dropped, so the size of the set is the number of
        // different skills on offer.
        kinds.erase(Skill_Kind::Count);
        return kinds;
    }
};

TEST_F(RunFlow, TheSceneSetsSixtyFramesASecondAndARestoreKeepsThem) {
    using Zentri::FrameRateManager;
    EXPECT_EQ(FrameRateManager::currentFrameRate.value(), 60);
    StartRun();
    FrameRateManager::RestoreFrameRate();
    EXPECT_EQ(Engine::Screen::TargetFrameRate, 60);
    EXPECT_EQ(Engine::Screen::VSyncCount, 0);
}

TEST_F(RunFlow, ADeadPlayerWhoWaitsIsNotPaidAClearAndKeepsTheTimeOfTheDeath) {
    SetGoal(StageManager::StageClearCondition::Time, 3);
    StartQuietRun();
    Enemy& late = Spawn(1, {5, 0});
    RunSeconds(2.5);
    Hero().OnDamaged(1000);
    late.Death(true);
    // Carries the clock far past the goal of 3 seconds, which would clear the stage if time still
    // counted after the death at 2.5.
    RunSeconds(20);
    EXPECT_TRUE(Play().IsGameOver());
    EXPECT_FALSE(Stage().IsClearStage());

    UIManager::instance()->GameOverWindow()->OnClickCollect();
    EXPECT_EQ(AccountManager::instance()->Point(), 0);
    EXPECT_EQ(AccountManager::instance()->PlayEndCount(), 0);
    EXPECT_NEAR(Stage().GetBestTime(1), 2.5, 0.1);
    EXPECT_EQ(Stage().GetBestKill(1), 0) << "a shot that outlived the player was counted";
}

TEST_F(RunFlow, TheLastKillClearsInSlowMotionEvenWhenItAlsoFillsTheEnergy) {
    SetGoal(StageManager::StageClearCondition::KillCount, 1);
    StartQuietRun();
    Enemy& last = Spawn(1, {3, 0});
    const Engine::Handle<Enemy> bystander = Spawn(1, {-3, 0});
    last.ObtainMP = 10'000;
    RunFrames();
    last.Death(true);
    ASSERT_TRUE(IsShown(Cards));

    RunFrames(2);
    // The energy opened the choice within the kill itself; two frames later the clear has closed
    // it.
    EXPECT_FALSE(IsShown(Cards));
    EXPECT_TRUE(bystander->IsDead());
    EXPECT_NEAR(Engine::Time::Scale(), 0.1, 0.02);
    Battle().ObtainMP(1);
    Hero().OnDamaged(5000);

    // The scale climbs from 0.1 to 1 by a third per real second, so the slow motion lasts 0.9 * 3
    // = 2.7 seconds and the result appears between 2.6 and 2.8. The energy and the damage given
    // meanwhile must have no effect.
    RunSeconds(2.6);
    EXPECT_FALSE(IsShown(Result) || IsShown(Cards));
    RunSeconds(0.2);
    EXPECT_TRUE(IsShown(Result));
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_EQ(Battle().KillCount(), 1);
}

TEST_F(RunFlow, AnEnemyMadeInTheFrameOfTheClearFallsWithTheRest) {
    StartQuietRun();
    const Enemy& newcomer = Spawn(1, {3, 0});
    // No frame runs between the spawn and the clear, so the clear meets an enemy that has not yet
    // lived through one.
    Stage().SetClearStage();
    RunFrames();
    EXPECT_TRUE(newcomer.IsDead());
}

TEST_F(RunFlow, NinePanelsFollowThePlayerAndTheLobbySweepsTheField) {
    // Blocks are 40 wide and centred on the origin, and a border belongs to the block farther out
    // on both sides: 20 / 40 = 0.5 rounds to 1, -0.5 to -1, and 59.9 / 40 = 1.4975 to 1.
    const std::pair<float, int> blocks[] = {{19.9f, 0}, {20, 1}, {-19.9f, 0}, {-20, -1}, {59.9f, 1}, {60, 2}};
    for (const auto& [coordinate, block] : blocks) EXPECT_EQ(StageManager::BlockOf(coordinate), block) << coordinate;

    StartRun();
    const RootTransformManager& roots = *RootTransformManager::instance();
    const Engine::Handle<Engine::SceneObject> kept = roots.Root_BG->Find("0_1");
    const Engine::Handle<Engine::SceneObject> left = roots.Root_BG->Find("-1_1");
    // At x = 21 the player stands in block 1, so the columns needed are 0 to 2: column -1 goes and
    // 2 comes, while the panel in column 0 stays the same object.
    Hero().Owner().SetPosition({21, 0, 0});
    RunSeconds(0.3);
    EXPECT_TRUE(kept && !left && roots.Root_BG->Find("2_-1"));
    EXPECT_EQ(roots.Root_BG->ChildCount(), 9);

    RunSeconds(5);
    Play().EnterLobby(0, false);
    RunFrames();
    for (const auto& root : {roots.Root_Player, roots.Root_Enemy, roots.Root_BG, roots.Root_Item, roots.Root_FX}) {
        EXPECT_EQ(root->ChildCount(), 0) << root->Name();
    }
}

TEST_F(RunFlow, SeveralKillsInOneStepOpenOneChoiceAndPicksChainWhileTheEnergyLasts) {
    StartQuietRun();
    Battle().ObtainMP(300);
    const std::set<Skill_Kind> first = OfferedKinds();
    for (int i = 0; i < 4; ++i) Battle().ObtainMP(100);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(OfferedKinds(), first);

    SkillSelectWindow& window = *UIManager::instance()->SkillSelectWindow();
    window.OnClickSkill(0);
    // The first level costs 300 of the 700. The next costs 360, which 400 still covers, so the
    // choice opens again. Passing it up takes half, 180, which leaves 220 and the level at 2.
    EXPECT_EQ(Battle().MP, 400);
    EXPECT_TRUE(IsShown(Cards));
    window.OnClickNoSelect();
    EXPECT_EQ(Battle().MP, 220);
    EXPECT_EQ(Battle().Level, 2);
    EXPECT_FALSE(IsShown(Cards));
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(RunFlow, TheFirstCardIsAKnownSkillAndNoCardIsDeadOrRepeated) {
    StartQuietRun();
    Skill(Skill_Kind::Laser).SetLevel(1);
    // At its last level, with a property pick that it can never reach.
    SkillBase& stuck = Skill(Skill_Kind::Meteor);
    stuck.PropertyLevel_Step = {stuck.MaxLevel + 1};
    stuck.SetLevel(stuck.MaxLevel);

    for (int draw = 0; draw < 300; ++draw) {
        const std::vector<const SkillBase*> cards = Battle().GetCanLevelUpRandomSkills(4);
        ASSERT_EQ(std::set(cards.begin(), cards.end()).size(), 4u);
        // The first card must be a skill the player already has. The stuck one has a level too but
        // cannot rise, which leaves these two.
        ASSERT_THAT(cards[0]->Kind, testing::AnyOf(Skill_Kind::BaseProjectile, Skill_Kind::Laser));
        ASSERT_THAT(cards, testing::Not(testing::Contains(&stuck)));
    }
}

TEST_F(RunFlow, AScholarIsOfferedAFourthCardAndResearchAddsToEachGain) {
    using enum ResearchManager::ResearchKind;
    for (const auto kind : {HPMax, HealingPower, MpObtainRate}) {
        ResearchManager::ResearchInfo& research = *ResearchManager::instance()->GetResearchInfo(kind);
        research.UseValue = 0.5f;
        research.SetLevel(1);
    }
    ClassManager::instance()->GetClass(Kind_Class::Scholar)->SetLevel(1);
    ClassManager::instance()->SetSelectedClass(Kind_Class::Scholar);
    StartQuietRun();

    Hero().OnDamaged(1000);
    Battle().HealToPlayer(100);
    EXPECT_EQ(Battle().HP, 1500 - 1000 + 150);
    Battle().ObtainMP(200);
    EXPECT_GT(Hero().GetMpObtainRate_Passive(), 0);
    // The research rate and the passive one are added before multiplying. The 200 thus grow to
    // more than 300, enough to open the cards.
    EXPECT_FLOAT_EQ(Battle().MP, 200 * (1.5f + Hero().GetMpObtainRate_Passive()));
    EXPECT_EQ(OfferedKinds().size(), 4u);
}

TEST_F(RunFlow, FreePicksAddUpAndEndWhenNoCardIsLeft) {
    ClassManager::instance()->GetClass(Kind_Class::Rookie)->SetLevel(6);
    ResearchManager::instance()->GetResearchInfo(ResearchManager::ResearchKind::FreeSkill)->SetLevel(1);
    for (int kind = 0; kind < SkillCount; ++kind) Skill(static_cast<Skill_Kind>(kind)).PropertyLevel_Step.clear();
    const auto countPicks = [this] {
        // Count leaves the selected class in force, which is how choosing the Witch later changes
        // the number of picks from 4 to 2.
        Play().EnterGame(1, false, Kind_Class::Count);
        int picks = 0;
        for (; IsShown(Cards); ++picks) UIManager::instance()->SkillSelectWindow()->OnClickSkill(0);
        RunUntil([] { return Hero().IsPlaying(); });
        EXPECT_EQ(Battle().Level, 1);
        Play().EnterLobby(0, false);
        RunFrames();
        return picks;
    };
    EXPECT_EQ(countPicks(), 4);
    ClassManager::instance()->SetSelectedClass(Kind_Class::Witch);
    EXPECT_EQ(countPicks(), 2);

    for (int kind = 0; kind < SkillCount; ++kind) Skill(static_cast<Skill_Kind>(kind)).MaxLevel = 0;
    EXPECT_EQ(countPicks(), 0);
}

TEST_F(RunFlow, ExperienceFollowsTheRunsLengthUpToItsCap) {
    SetGoal(StageManager::StageClearCondition::Time, 600);
    StartQuietRun();
    Engine::Time::SetScale(100);
    RunUntil([] { return Stage().IsClearStage(); });
    EXPECT_EQ(Battle().GetEXP(), 15);

    ClassManager::User_Class& rookie = *ClassManager::instance()->GetSelectedClass();
    rookie.SetProgress(80);
    // 80 + 15 = 95 is short of 100, so no level is gained. The next call reaches 110 and, with the
    // price at hand, gives level 2; progress restarts at 0 and the extra 10 are dropped.
    EXPECT_FALSE(Battle().ApplyExp());
    AccountManager::instance()->SetPoint(rookie.CurrentPrice());
    EXPECT_TRUE(Battle().ApplyExp());
    EXPECT_EQ(rookie.Level(), 2);
    EXPECT_EQ(rookie.Progress(), 0);

    // Short of points the class waits at a full level, and its record holds no more than that.
    AccountManager::instance()->SetPoint(0);
    rookie.SetProgress(95);
    Battle().ApplyExp();
    EXPECT_EQ(rookie.Level(), 2);
    EXPECT_EQ(AccountManager::instance()->SavedClassProgressInfo(rookie.Class)->Progress, 100);

    rookie.SetLevel(rookie.Level_Max);
    rookie.SetProgress(50);
    EXPECT_FALSE(Battle().ApplyExp());
    EXPECT_EQ(rookie.Progress(), 50) << "a mastered class took experience";
}

}  // namespace
