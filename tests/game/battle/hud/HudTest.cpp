/*
 * Drives the battle's HUD with the pointer or through battle values and checks what it shows. The
 * stick, gauges, clock, cooldowns and counting numbers are read through their texts, fill amounts,
 * colours and positions. The idle panel, the windows and the clear's slow motion share one time
 * scale, so the tests also check which of them prevails.
 */
#include "engine/ui/Image.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/ContinuePanel.h"
#include "game/battle/hud/CoolRoot.h"
#include "game/battle/hud/Gauges.h"
#include "game/battle/hud/InterpolaterNumber.h"
#include "game/battle/hud/VirtualInput.h"
#include "tests/game/battle/BattleInterfaceTest.h"

namespace Testing {
namespace {

using namespace Tessary;

class HudTest : public BattleInterfaceTest {
protected:
    static constexpr Engine::Vector2 Thumb{270, 300};

    static Engine::Vector3 Direction() { return Ui().VirtualInput()->GetDir(); }
    static std::string Texts(const std::string& path) { return TextsOf(Find("UI/InGame/" + path)); }

    // Steers past the dead zone before letting go, since a plain tap does not bring up the idle
    // panel.
    void SteerAndLetGo() {
        Press(Thumb);
        Move(Thumb + Engine::Vector2(40, 0));
        Release();
    }
};

TEST_F(HudTest, TheStickHasADeadZoneAndTrailsTheThumb) {
    StartQuietRun();
    const VirtualInput& stick = *Ui().VirtualInput();
    Press(Thumb);
    Move(Thumb + Engine::Vector2(2, 0));
    EXPECT_EQ(Direction(), Engine::Vector3(0));

    const Engine::Vector2 far = Thumb + Engine::Vector2(200, 0);
    Move(far);
    EXPECT_EQ(Direction(), Engine::Vector3(1, 0, 0));
    // The distance is in canvas units, 720 of them across 540 pixels, so 80 units would be 60
    // pixels.
    const float trail = stick.Chase_StartDistance * 540 / 720;
    EXPECT_NEAR(CentreOf(stick.Stick->Owner()).x, far.x, 1);
    EXPECT_NEAR(CentreOf(stick.Root->Owner()).x, far.x - trail, 1);

    Move(far - Engine::Vector2(2 * trail, 0));
    EXPECT_EQ(Direction(), Engine::Vector3(-1, 0, 0)) << "turning round must not need the whole way back";

    StageManager::instance()->SetClearStage();
    Move(far);
    EXPECT_EQ(Direction(), Engine::Vector3(0));
}

TEST_F(HudTest, TheIdlePanelSlowsTheGameOnlyAfterSteering) {
    StartQuietRun();
    Tap(Thumb);
    RunSeconds(2);
    EXPECT_FALSE(IsShown(Idle));

    SteerAndLetGo();
    RunSeconds(0.9);
    EXPECT_FALSE(IsShown(Idle));
    RunSeconds(0.6);
    // The panel comes about 1 second after the release and takes another to bring the scale from 1
    // down to 0.2. Half a second in, that is 1 - 0.8 / 2 = 0.6.
    EXPECT_NEAR(Engine::Time::Scale(), 0.6f, 0.05f);
    RunSeconds(1);
    HitKey(Platform::Key::Escape);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.2f);

    Press(Thumb);
    EXPECT_TRUE(!IsShown(Idle) && IsRunningFreely());
}

TEST_F(HudTest, TheIdlePanelGivesWayToAWindow) {
    StartQuietRun();
    SteerAndLetGo();
    RunUntil([] { return IsShown(Idle); });
    GainLevel();
    RunSeconds(2);
    // The choice of cards stops time, and two seconds later the panel's slowdown must not have
    // written over the 0.
    EXPECT_TRUE(!IsShown(Idle) && IsHeld());
}

// The clear's slow motion writes the time scale itself, and the panel must not slow it further.
TEST_F(HudTest, TheIdlePanelStaysAwayOnceTheStageIsCleared) {
    StartQuietRun();
    SteerAndLetGo();
    StageManager::instance()->SetClearStage();
    Ui().ContinuePanel()->Show();
    RunFrames();
    EXPECT_FALSE(IsShown(Idle));
    RunSeconds(1.5);
    EXPECT_NEAR(Engine::Time::Scale(), 0.1f + 1.5f / 3, 0.03f);
}

TEST_F(HudTest, TheGaugesFollowTheRun) {
    StartQuietRun();
    const HPGauge& health = Get<HPGauge>("UI/InGame/HPGauge");
    // Warning includes both of its borders: 0.7 and 0.3 of the maximum belong to it, while 0.71 is
    // still normal and 0.29 already danger.
    for (const auto& [hp, color] :
         {std::pair{710.0f, health.Nomal}, {700, health.Warning}, {300, health.Warning}, {290, health.Danger}}) {
        Battle().HP_Max.SetValue(1000);
        Battle().HP.SetValue(hp);
        RunSeconds(0.25);
        EXPECT_EQ(health.Gauge->GetColor(), color) << hp;
        EXPECT_FLOAT_EQ(health.Gauge->FillAmount(), hp / 1000);
    }
    Battle().MP.SetValue(299.9f);
    // The percentage is cut, not rounded: 299.9 of 300 is 99.97 and shows 99. Level 2 costs 360,
    // so the same energy is 83.3 percent.
    EXPECT_EQ(Texts("MPGauge"), "99%|Lv.1|");
    ++Battle().Level;
    EXPECT_EQ(Texts("MPGauge"), "83%|Lv.2|");
}

TEST_F(HudTest, TheClockAndTheGoalBelongToTheRun) {
    StartQuietRun();
    EXPECT_EQ(Texts("StageStartCountText/Goal"), "Survive for 300 seconds|");
    Battle().IncreaseKillCount();
    RunSeconds(65.5);
    Hero().OnDamaged(1'000'000);
    RunSeconds(3);
    EXPECT_EQ(Texts("Timer"), "01:05|05:00|1|") << "the clock stops at the death";

    Play().EnterLobby(0, false);
    Play().EnterGame(2, false, ClassManager::Kind_Class::Count);
    EXPECT_FALSE(IsShown("InGame/Timer") || IsShown("InGame/HPGauge"));
    RunUntil([] { return IsShown("InGame/Timer"); });
    const std::string goal = std::to_string(StageManager::instance()->CurrentStageInfo()->ClearValue);
    EXPECT_EQ(Texts("Timer"), "00:00|0|" + goal + "|");
    EXPECT_EQ(Texts("StageStartCountText/Goal"), "Kill " + goal + " enemies|");

    Play().EnterLobby(0, false);
    EXPECT_EQ(Texts("StageStartCountText"), "");
}

TEST_F(HudTest, AShownSkillHasOneCooldownGaugeUntilTheLobby) {
    StartQuietRun();
    CoolRoot& root = *Ui().CoolRoot();
    root.RegisterSkill({.Kind = Skill_Kind::Spirit, .Level = 1});
    root.RegisterSkill({.Kind = Skill_Kind::Meteor, .Level = 0, .IsShowCool = true});
    for (const int level : {1, 2}) {
        root.RegisterSkill(
            {.Kind = Skill_Kind::Laser, .Level = level, .IsShowCool = true, .ShowCoolPos = CoolShowPos::LEFT});
    }
    EXPECT_EQ(root.RightRoot->ChildCount(), 0);
    ASSERT_EQ(root.LeftRoot->ChildCount(), 1);

    root.StartCool(Skill_Kind::Laser, 2);
    // Spirit was registered without a visible cooldown, so starting it must leave the Laser's
    // gauge alone, which stands at 0.75 after 0.5 of its 2 seconds.
    root.StartCool(Skill_Kind::Spirit, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(root.LeftRoot->GetComponentInChildren<SkillCoolGauge>()->Gauge->FillAmount(), 0.75f, 0.02f);

    Play().EnterLobby(0, false);
    EXPECT_EQ(root.LeftRoot->ChildCount(), 0);
}

TEST_F(HudTest, ANumberCountsOnFromWhereItStands) {
    Engine::SceneObject& object = Load("[{name: N, Text: {}, InterpolaterNumber: {Duration: 2, Format: 'x{0}'}}]");
    InterpolaterNumber& number = *object.GetComponent<InterpolaterNumber>();
    number.Play(0, 9);
    RunSeconds(1);
    EXPECT_EQ(TextsOf(object), "x4|");
    // Halfway from 0 to 9 the number is 4.5 and shows as 4. This call counts from there down to 0
    // and stands at 2.25 after a second; adding 5.5 to that gives 7.75, shown as 7.
    number.Play(0);
    RunSeconds(1);
    EXPECT_EQ(TextsOf(object), "x2|");
    number.AddValue(5.5f);
    RunSeconds(2);
    EXPECT_EQ(TextsOf(object), "x7|");
    number.Play(0, 30, 0);
    RunFrames();
    EXPECT_EQ(TextsOf(object), "x30|");
}

}  // namespace
}  // namespace Testing
