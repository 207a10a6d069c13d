/*
 * Checks the small behaviours that scene objects get by name: turning to the camera, timed
 * removal, creating children, delayed animation, counting labels and the frame rate. Most tests
 * load the component from YAML and run the test clock to just before and just after a change is
 * due. The frame rate tests also read static state in Screen and FrameRateManager, so what an
 * earlier step has set matters there.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreComponents.h"
#include "framework/core/behaviours/DelayValue.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

using Engine::Color;
using Engine::Screen;
using Engine::Vector3;

class Behaviours : public Testing::EngineTest {
protected:
    // Without this the loader would refuse Billboard, DestroyTimer and the other names as unknown
    // components.
    Behaviours() { RegisterCoreComponents(); }
};

TEST_F(Behaviours, ABillboardFacesACameraThatIsCreatedAfterIt) {
    Engine::SceneObject& sign =
        Load("[{name: Sign, Billboard: {axis: left}}, {name: Eye, rotation: [0, 90, 0], Camera: {}}]");
    RunFrames();
    const Engine::Quaternion view = Find("Eye").Rotation();
    EXPECT_LT(glm::distance(sign.Rotation() * Vector3(0, 0, 1), view * Vector3(0, 0, -1)), 1e-4f);
    // With "axis: left" the sign's up direction follows the camera's left, its negative x axis.
    EXPECT_LT(glm::distance(sign.Rotation() * Vector3(0, 1, 0), view * Vector3(-1, 0, 0)), 1e-4f);
}

TEST_F(Behaviours, ADestroyTimerIsArmedByEachEnable) {
    Engine::SceneObject& hidden = Load("[{name: A, DestroyTimer: {m_bDisable: true}}, {name: B, DestroyTimer: {}}]");
    // The second round shows that enabling starts the full second again: still active at 0.95, off
    // at 1.05. B has no m_bDisable, so it is destroyed instead.
    for (int round = 0; round < 2; ++round) {
        hidden.SetActive(true);
        RunSeconds(0.95);
        EXPECT_TRUE(hidden.IsActive());
        RunSeconds(0.1);
        EXPECT_FALSE(hidden.IsActive());
    }
    EXPECT_EQ(Engine::Scene::Find("B"), nullptr);
}

TEST_F(Behaviours, AnInstantiaterWorksAtCreationAndAtItsStart) {
    AddResource("Leaf.yaml", "name: Leaf");
    Engine::SceneObject& tree =
        Load("[{name: Tree, ObjectInstantiater: {m_objAwakes: [Leaf, ~], m_objStarts: [Leaf, Leaf]}}]");
    // The empty entry is skipped, so loading makes one child; the two of m_objStarts come with the
    // first frames, which makes three.
    EXPECT_EQ(tree.ChildCount(), 1);
    RunFrames();
    EXPECT_EQ(tree.ChildCount(), 3);
}

TEST_F(Behaviours, AnAnimationIsHeldBackForItsDelay) {
    Engine::SceneObject& object =
        Load("[{name: A, RandomAniPlayer: {m_delayMin: 0.5, m_delayMax: 0.5, m_unscaledTime: true}}]");
    const Engine::Animator& animator = object.AddComponent<Engine::Animator>();
    // With game time stopped, only the unscaled clock can let the delay run out. The equal limits
    // fix the random delay at 0.5, between the checks at 0.45 and 0.55.
    Engine::Time::SetScale(0);
    RunSeconds(0.45);
    EXPECT_FALSE(animator.IsEnabled());
    RunSeconds(0.1);
    EXPECT_TRUE(animator.IsEnabled());
}

TEST_F(Behaviours, ADelayedValueCountsAndKeepsItsColourALittleLonger) {
    Engine::Text* text = &Engine::Scene::Create("Count").AddComponent<Engine::Text>();
    DelayValue value;
    value.SetDuration(1);
    value.SetDefaultColor(Color::Grey);
    value.SetPositiveColor(Color::Green);
    value.SetNegativeColor(Color::Red);
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        value.UpdateValue(text);
        value.UpdateColor(text);
        return std::pair<std::string_view, Color>(text->GetText(), text->GetColor());
    };

    value.SetDelayValue(1001);
    // A quarter of the duration gives 1001 * 0.25 = 250.25, shown as 250. At 1.15 the count is
    // complete but the colour is still green; at 1.25 it is back to grey.
    EXPECT_THAT(after(0.25), testing::Pair("250", Color::Green));
    EXPECT_THAT(after(0.9), testing::Pair("1,001", Color::Green));
    EXPECT_THAT(after(0.1), testing::Pair("1,001", Color::Grey));
    value.SetValueFormatter([](std::int64_t shown) { return "x" + std::to_string(shown); });
    value.SetDelayValue(0);
    // Counting down, 1001 - 250.25 = 750.75 is shown as 751 in the new format, and a falling value
    // takes the negative colour.
    EXPECT_THAT(after(0.25), testing::Pair("x751", Color::Red));

    // The distance between these limits does not fit into 64 signed bits, so a plain subtraction
    // would overflow. Below, a duration of 0 has to give the end value and not divide by zero.
    EXPECT_EQ(DelayValue::LerpValue(INT64_MIN, INT64_MAX, 0, 2, 1), 0);
    EXPECT_EQ(DelayValue::LerpValue(3, 9, 5, 0, 5), 9);
}

TEST_F(Behaviours, AnImposedFrameRateLeavesTheSettingAlone) {
    Load("[{name: Sync, FrameRateManager: {m_iVSyncCount: 2}}]");
    EXPECT_EQ(Screen::VSyncCount, 2);
    EXPECT_EQ(FrameRateManager::currentFrameRate.value(), 0);

    Load("[{name: Rate, FrameRateManager: {m_iTargetFrameRate: 30, m_isShowFrameRate: true}}]");
    EXPECT_EQ(Screen::VSyncCount, 0);
    FrameRateManager::SetManualFrameRate(45);
    // While the manual 45 stands, a new setting is only kept; RestoreFrameRate then applies its
    // 30.
    FrameRateManager::currentFrameRate.SetValue(30);
    EXPECT_EQ(Screen::TargetFrameRate, 45);
    FrameRateManager::RestoreFrameRate();
    EXPECT_EQ(Screen::TargetFrameRate, 30);

    Engine::Time::SetScale(0);
    RunFrames(100);
    // The label shows the measured rate of the test's frames, not the target of 30, and it is
    // measured even while game time stands still.
    EXPECT_THAT(Engine::Gui::Texts(), testing::ElementsAre("60 fps"));
}

// Nothing saved leaves the setting at 0, and a 0 would let the loop run unchecked.
TEST_F(Behaviours, NoPathAppliesAFrameRateOfZeroOrLess) {
    // RestoreFrameRate is tried first because it needs the setting still at 0; the last of the
    // three changes it.
    ASSERT_EQ(FrameRateManager::currentFrameRate.value(), 0);
    for (const auto& apply : std::initializer_list<std::function<void()>>{
             [] { FrameRateManager::RestoreFrameRate(); },
             [] { FrameRateManager::SetManualFrameRate(-30); },
             [] { FrameRateManager::currentFrameRate.SetValue(-1); },
         }) {
        // Starts from values unlike the expected ones, so a call that did nothing would fail.
        Screen::TargetFrameRate = 45;
        Screen::VSyncCount = 1;
        apply();
        EXPECT_EQ(Screen::TargetFrameRate, FrameRateManager::DefaultFrameRate);
        EXPECT_EQ(Screen::VSyncCount, 0);
    }
    // A 0 in scene data is refused at loading rather than replaced by the default.
    EXPECT_THROW(Load("[{name: Rate, FrameRateManager: {m_iTargetFrameRate: 0}}]"), std::exception);
}

}  // namespace
}  // namespace Zentri
