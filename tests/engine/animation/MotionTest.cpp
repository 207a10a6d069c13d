/*
 * Checks tweens, animator clips and ambient motion against poses worked out by hand. Apart from
 * the easing curves, which are sampled directly, a test builds a small scene in code or from YAML,
 * lets time pass with RunFrames and then compares transforms, colours and event counts. Sixty
 * frames make one second, so RunFrames(15) is a quarter of a second, and the expected numbers
 * follow from that. Tally plays the part of game code: it counts the events that clips send and
 * changes a scale from a routine.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Leaves room for rounding summed over many frames. Values that are set outright, such as a
// finished pose, are compared exactly instead.
constexpr float Close = 1e-3f;

class Tally : public Component {
public:
    // The name given here is the one that clip events use: [0.25, Count] in a clip ends up in
    // Count(), and a name without a handler is refused on loading.
    void Describe(Description& d) override { d.Handler("Count", &Tally::Count); }
    void Count() { ++count; }

    // A coroutine, so seconds is taken by value: it has to outlive the call that starts the
    // routine.
    Routine ResetScaleAfter(float seconds) {
        co_await Seconds(seconds);
        Owner().SetLocalScale(Vector3(1));
    }

    int count = 0;
};

class MotionTest : public Testing::EngineTest {
protected:
    // Has to come before a test loads YAML that names Tally as a component.
    MotionTest() { Register<Tally>(); }
};

using TweenTest = MotionTest;
using AnimatorTest = MotionTest;
using AmbientMotionTest = MotionTest;

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Enumerator& member : Enumerators<Ease>()) {
        const auto ease = static_cast<Ease>(member.value);
        // Step jumps by its nature, so the limit below cannot apply to it.
        if (ease == Ease::Step) continue;
        // Starts below 0 and ends above 1 so that the joins at both ends are covered too. A change
        // of 0.02 within 0.001 allows slopes up to 20, which leaves room for steep curves but not
        // for a break.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << member.name << " at " << t;
        }
    }
}

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndFadesOnlyAlpha) {
    auto& sprite = Scene::Create("Spark").AddComponent<SpriteRenderer>();
    int completions = 0;
    const Tween fade = Tween::Fade(sprite, 0, 1, {.delay = 0.5f, .onComplete = [&] { ++completions; }});
    RunFrames(15);
    // Still within the delay, at 0.25 s, so the fade has to start from this alpha of 0.8 and not
    // from the one at its creation.
    sprite.SetColor(Color::Red.WithAlpha(0.8f));
    sprite.Owner().SetActive(false);
    RunFrames(45);
    // One second in, the fade is half done. The default ease has covered three quarters of the way
    // by then, which leaves 0.8 * 0.25 = 0.2, although the object is inactive.
    EXPECT_NEAR(sprite.GetColor().a, 0.2f, Close);
    EXPECT_TRUE(fade.IsRunning());
    RunFrames(40);
    EXPECT_EQ(sprite.GetColor(), Color::Red.WithAlpha(0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameIsStopped) {
    SceneObject& card = Scene::Create("Card");
    Time::SetScale(0);
    // Would be over after 6 frames if it ran on game time that moved; with the scale at 0 it must
    // not even begin to grow.
    Tween::Scale(card, Vector3(2), 0.1f);
    Tween::LocalMove(card, {4, 0, 0}, 1, {.ease = Ease::Linear, .realTime = true});
    RunFrames(15);
    EXPECT_EQ(card.LocalScale(), Vector3(1));
    // Linear over one second: 15 frames are a quarter of it, and 4 * 0.25 = 1.
    EXPECT_NEAR(card.LocalPosition().x, 1, Close);
}

TEST_F(TweenTest, EndsWhenStoppedOrWithItsTarget) {
    for (const char* name : {"A", "B", "C", "D", "E"}) Scene::Create(name);
    std::string completed;
    const auto start = [&](const std::string& name) {
        // name is copied into the callback because the parameter is gone long before the tween
        // completes.
        return Tween::Scale(Find(name), Vector3(2), 0.5f, {.onComplete = [&completed, name] { completed += name; }});
    };
    const Tween first = start("A");
    for (const char* name : {"B", "C", "D"}) start(name);
    // A second tween on D does not replace the first: both complete in the same frame, in the
    // order they were started. This one then stops E, which is due next, starts B afresh and
    // throws.
    Tween::Scale(Find("D"), Vector3(3), 0.5f, {.onComplete = [&] {
                     Tween::StopAll();
                     start("B");
                     throw std::runtime_error("ouch");
                 }});
    start("E");
    RunFrames(5);
    const Vector3 reached = Find("A").LocalScale();
    first.Stop();
    Tween::StopAll(Find("B"));
    Destroy(&Find("C"));
    RunFrames(90);
    // A was stopped, C's target was destroyed and E was stopped by the callback. D completes after
    // 30 frames and the new B 30 frames later, well within the 95 that run.
    EXPECT_EQ(completed, "DB");
    EXPECT_EQ(Find("A").LocalScale(), reached);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("ouch")));
}

TEST_F(TweenTest, IsCompleteBeforeARoutineThatWaitsAsLong) {
    auto& tally = Scene::Create("Digit").AddComponent<Tally>();
    for (const float seconds : {0.0f, 0.3f, 0.35f, 1.0f}) {
        Tween::Scale(tally.Owner(), Vector3(3), seconds);
        tally.StartRoutine(tally.ResetScaleAfter(seconds));
        RunFrames(70);
        // Had the tween written its last value after the routine woke, the scale would be 3. The
        // 70 frames outlast the longest wait, and each round starts again from the scale of 1 that
        // the last one left.
        EXPECT_EQ(tally.Owner().LocalScale(), Vector3(1)) << seconds;
    }
}

TEST_F(AnimatorTest, PosesAtOnceAndMeasuresFromTheAuthoredPlacement) {
    Load(R"(
- name: Panel
  CanvasGroup: {}
  Animator:
    Default: Show
    RealTime: true
    Clips:
      Show:
        Tracks:
          .: {Alpha: [[0, 0], [1, 1, InQuad]]}
          Bar: {Position: [[0, [-4, 0]], [1, 0]], Scale: [[0.25, 0], [0.75, 1]], Fill: [[0, 1], [2, 0]]}
          Bar/Dot: {Rotation: 20, Spin: 90, Color: [[0, "#ff0000"], [1, "#0000ff"]], Active: [[0, false], [0.6, true]]}
  children:
    - {name: Bar, position: [10, 1], scale: 4, Image: {}, children: [{name: Dot, rotation: 5, SpriteRenderer: {}}]})");
    const SceneObject& bar = Find("Panel/Bar");
    const SceneObject& dot = Find("Panel/Bar/Dot");
    EXPECT_EQ(Get<CanvasGroup>("Panel").Alpha, 0);
    // Position keys are offsets from the authored placement, 10 - 4 = 6, and Scale keys are
    // factors on the authored scale, 4 * 0 = 0. The first Scale key is at 0.25 and its value holds
    // before that.
    EXPECT_EQ(bar.LocalPosition(), Vector3(6, 1, 0));
    EXPECT_EQ(bar.LocalScale(), Vector3(0));

    Time::SetScale(0);
    // Half a second of real time: Alpha is 0.5 squared, the position is 10 - 2, the scale is 4 *
    // 0.5 halfway between its keys, and Fill has done a quarter of its two seconds.
    RunFrames(30);
    EXPECT_NEAR(Get<CanvasGroup>("Panel").Alpha, 0.25f, Close);
    EXPECT_NEAR(bar.LocalPosition().x, 8, Close);
    EXPECT_NEAR(bar.LocalScale().y, 2, Close);
    EXPECT_NEAR(Get<Image>("Panel/Bar").FillAmount(), 0.75f, Close);
    // The authored 5, the track's Rotation of 20 and half a second of Spin at 90 add up to 70. The
    // track reaches Dot even though it is inactive until 0.6.
    EXPECT_NEAR(dot.LocalEulerAngles().z, 70, Close);
    EXPECT_NEAR(dot.GetComponent<Renderer>()->GetColor().b, 0.5f, Close);
    EXPECT_FALSE(dot.IsActive());

    RunFrames(100);
    EXPECT_EQ(bar.LocalPosition(), Vector3(10, 1, 0));
    EXPECT_TRUE(dot.IsActive());
    // The clip lasts until its latest key, Fill's at 2 s. With neither Loop nor Next, no clip is
    // current afterwards.
    EXPECT_EQ(Get<Animator>("Panel").CurrentClip(), "");
}

TEST_F(AnimatorTest, EachCopyFollowsItsOwnTriggersAndEvents) {
    AddResource("Clips.yaml", R"(
run: {Loop: true, Length: 0.5, Tracks: {Body: {Scale: 1}}, Events: [[0.25, Count], [0.5, Count]]}
attack: {Next: run, Speed: 2, Tracks: {Body: {Scale: [[0, 2], [1, 3]]}}}
dead: {Events: [[0.1, {Call: SetTrigger, With: gone}], [0.1, Count]]}
gone: {Tracks: {Body: {Scale: 0}}})");
    AddResource("Foe.yaml", "{Tally: {}, Animator: {Default: run, Clips: !include Clips}, children: [{name: Body}]}");
    // Renamed so that the path "Foe" finds the second copy only.
    Instantiate(*Resources::LoadTemplate("Foe")).SetName("Walker");
    SceneObject& foe = Instantiate(*Resources::LoadTemplate("Foe"));
    auto& animator = Get<Animator>("Foe");
    const auto scale = [] { return Find("Foe/Body").LocalScale().x; };

    animator.SetTrigger("attack");
    // A trigger without a clip of that name is ignored, and attack plays on.
    animator.SetTrigger("unheard of");
    EXPECT_EQ(scale(), 2);
    EXPECT_EQ(Find("Walker/Body").LocalScale().x, 1);
    RunFrames(66);
    EXPECT_EQ(animator.CurrentClip(), "run");
    // In 1.1 s the walker passes 0.25, 0.5, 0.75 and 1.0. The foe spends the first 0.5 s in
    // attack, one second long at double speed, and so counts only the last two.
    EXPECT_EQ(Get<Tally>("Walker").count, 4);
    EXPECT_EQ(Get<Tally>("Foe").count, 2);

    foe.SetActive(false);
    // A trigger given while the object is inactive is not lost: dead plays once the object is
    // active again.
    animator.SetTrigger("dead");
    foe.SetActive(true);
    RunFrames(10);
    EXPECT_EQ(scale(), 0);
    // Both events of dead are due at 0.1, but the first one switches to gone, so the Count behind
    // it is no longer sent.
    EXPECT_EQ(Get<Tally>("Foe").count, 2);

    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Switching the component off and on returns it to its Default clip, posed at once.
    EXPECT_EQ(scale(), 1);
    Destroy(&Find("Foe/Body"));
    // The running clip still has a track for the destroyed Body and must cope with its absence.
    RunFrames(3);
}

TEST_F(AnimatorTest, RefusesBadClips) {
    const std::pair<std::string, std::string> cases[] = {
        {"{Tracks: {Wing: {Scale: 1}}}", "unknown path 'Wing'"},
        {"{Tracks: {.: {Size: 1}}}", "unknown property 'Size'"},
        {"{Tracks: {.: {Alpha: 1}}}", "with the property 'Alpha'"},
        {"{Tracks: {.: {Scale: [[1, 1], [0.5, 2]]}}}", "a time of 1 or later"},
        {"{Tracks: {.: {Scale: [[1]]}}}", "expected [time, value]"},
        {"{Length: 1, Tracks: {.: {Scale: [[2, 1]]}}}", "a Length of 2 or more"},
        {"{Loop: true, Length: 0}", "a Length above 0"},
        {"{Next: fly}", "unknown clip 'fly'"},
        {"{Events: [[0, Fly]]}", "unknown handler 'Fly'"},
        {"{}", "unknown clip 'idle'"},
    };
    for (const auto& [clip, complaint] : cases) {
        // The clip under test is named run while Default asks for idle, so the empty clip, which
        // has no mistake of its own, gets as far as the complaint about idle.
        const std::string objects = "- {name: Foe, Animator: {Default: idle, Clips: {run: " + clip + "}}}";
        EXPECT_THAT([&] { Load(objects); }, testing::ThrowsMessage<LoadError>(HasSubstr(complaint)));
    }
}

TEST_F(AmbientMotionTest, SwingsAboutItsPlacementAndCopiesAreOutOfStep) {
    const SceneObject& gem = Load(R"(
- {name: Gem, position: [1, 1], scale: 2, AmbientMotion: {Spin: 40, Bob: [0, 1], Pulse: 0.5, Period: 2, RandomStart: false}}
- {name: A, AmbientMotion: {Spin: 40}}
- {name: B, AmbientMotion: {Spin: 40}})");
    RunFrames(30);
    // Half a second is a quarter of the Period, where the swing peaks: 1 + 1 for Bob, 2 * (1 +
    // 0.5) for Pulse. Spin is steady, 40 * 0.5 = 20.
    EXPECT_NEAR(gem.LocalPosition().y, 2, Close);
    EXPECT_NEAR(gem.LocalScale().x, 3, Close);
    EXPECT_NEAR(gem.LocalEulerAngles().z, 20, Close);
    // Neither sets RandomStart to false, so equal settings still give them different angles.
    EXPECT_NE(Find("A").Rotation(), Find("B").Rotation());
}

}  // namespace
}  // namespace Engine
