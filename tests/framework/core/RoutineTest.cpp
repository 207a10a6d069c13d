/*
 * Runs coroutines through RoutineRunner and the behaviours built on it, and checks when they step,
 * end, stop and call back. Most tests let routines and callbacks append characters to one shared
 * log, so a single string comparison proves both what ran and in which order. Time moves only when
 * a test calls RunFrames or RunSeconds; whatever is logged before that happened inside StartCo
 * itself. The later tests read an object's position, scale or angle part of the way through a
 * movement.
 */
#include "engine/scene/Time.h"
#include "framework/core/CoreComponents.h"
#include "framework/core/behaviours/MoveBehaviour.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/geometry/TransformExtension.h"
#include "framework/core/routines/IntervalProcessor.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

using Engine::Vector3;

// The coordinates are variadic because the macro would otherwise split them at their commas. The
// tolerance absorbs what whole frames add to or leave off the requested time.
#define EXPECT_CLOSE(vector, ...) EXPECT_LT(glm::distance(vector, Vector3(__VA_ARGS__)), 0.01f)

class ManagedRoutines : public Testing::EngineTest {
protected:
    ManagedRoutines() { RegisterCoreComponents(); }

    // Writes its mark in each step, and asks for a long wait between them.
    Engine::Routine CoMark(char mark, int steps) {
        while (log += mark, --steps > 0) co_await Engine::Seconds(2);
    }

    // With zero frames the call happens inside StartCo, before it returns. An empty call is
    // allowed and does nothing.
    Engine::Routine CoCallAfter(int frames, EventEx::On<> call) {
        while (frames-- > 0) co_await Engine::NextFrame();
        call();
    }

    // The callback holds the fixture's address and must not run after the fixture is gone.
    EventEx::On<> Mark(char mark) {
        return [this, mark] { log += mark; };
    }

    std::string log;
    // Declared before the runner, whose initializer already uses it.
    Engine::SceneObject& object = Engine::Scene::Create("Object");
    RoutineRunner& runner = object.AddComponent<RoutineRunner>();
};

// The one-step routine ends within StartCo, giving "aA". While b runs, c is refused and writes
// neither of its marks. One frame brings the second b although CoMark asked for two seconds, so
// the runner does not heed that wait. B appears once, even though StopCo(true) follows the last
// step.
TEST_F(ManagedRoutines, OneRunsAtATimeAndTakesOneStepAFrame) {
    EXPECT_FALSE(runner.StartCo(CoMark('a', 1), Mark('A')).IsRunning());
    EXPECT_TRUE(runner.StartCo(CoMark('b', 3), Mark('B')).IsRunning());
    EXPECT_FALSE(runner.StartCo(CoMark('c', 3), Mark('C')).IsRunning());
    RunFrames();
    EXPECT_EQ(log, "aAbb");
    RunFrames();
    runner.StopCo(true);
    EXPECT_EQ(log, "aAbbbB");
}

TEST_F(ManagedRoutines, OnlyAFinishingStopCallsBack) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { runner.StopCo(true); }, "aA"},
        {[&] { runner.StopCo(false); }, "a"},
        {[&] { runner.SetEnabled(false); }, "a"},
        {[&] { object.SetActive(false); }, "a"},
    };
    for (const auto& [stop, expected] : cases) {
        // The third case leaves the runner disabled, so the fourth also shows that a disabled
        // runner still takes the first step of a new routine.
        runner.StartCo(CoMark('a', 3), Mark('A'));
        stop();
        EXPECT_FALSE(runner.isRunning());
        // A finishing stop on an idle runner must not bring back the callback that an earlier stop
        // dropped.
        runner.StopCo(true);
        RunFrames(3);
        EXPECT_EQ(std::exchange(log, {}), expected);
    }
}

// Covers the moments at which a routine can be replaced while the runner is still busy with it: in
// its end callback, in its first step, in a later frame, and in the callback of a finishing stop.
// The runner must have let go of the old routine before it calls out, or the new one would be
// refused or wiped.
TEST_F(ManagedRoutines, TheNextCanBeStartedFromInsideTheLast) {
    const auto startNext = [&] { runner.StartCo(CoMark('n', 9), Mark('N')); };
    const auto replace = [&] {
        runner.StopCo(false);
        startNext();
    };
    const std::function<void()> cases[] = {
        [&] { runner.StartCo(CoCallAfter(0, nullptr), startNext); },
        [&] { runner.StartCo(CoCallAfter(0, replace), Mark('X')); },
        [&] { runner.StartCo(CoCallAfter(1, replace), Mark('X')), RunFrames(); },
        [&] { runner.StartCo(CoCallAfter(5, nullptr), startNext), runner.StopCo(true); },
    };
    for (const auto& begin : cases) {
        begin();
        // The nine-step routine is still running here, so this stop is what writes N. The extra
        // frames then show that no part of the old routine is left to write X.
        runner.StopCo(true);
        RunFrames(2);
        EXPECT_EQ(std::exchange(log, {}), "nN");
    }
}

TEST_F(ManagedRoutines, AFailureIsReportedAndFreesTheRunner) {
    // A routine that throws has not finished, so X is not written, but the slot must be free for
    // the next one.
    runner.StartCo(CoCallAfter(1, [] { throw std::runtime_error("broken"); }), Mark('X'));
    RunFrames();
    EXPECT_EQ(TakeFaults().size(), 1u);
    runner.StartCo(CoMark('a', 1));
    EXPECT_EQ(log, "a");
}

// At half speed, one game second takes two real ones. After 1.9 s the game clock shows 0.95, so
// only r has been written; after 2.1 s it shows 1.05 and g follows. The two empty handles stand
// for separate slots, so the waits do not block one another.
TEST_F(ManagedRoutines, SlotsRunSideBySideEachOnItsClock) {
    Engine::Handle<RoutineRunner> game, real;
    Engine::Time::SetScale(0.5f);
    runner.StartCo(RoutineRunner::CoWaitForSeconds(0), Mark('0'));
    RoutineRunnerExtension::SafeStartCo(runner, game, RoutineRunner::CoWaitForSeconds(1), Mark('g'));
    RoutineRunnerExtension::SafeStartCo(runner, real, RoutineRunner::CoWaitForUnscaledSeconds(1), Mark('r'));
    EXPECT_EQ(log, "0");
    RunSeconds(1.9);
    EXPECT_EQ(log, "0r");
    RunSeconds(0.2);
    EXPECT_EQ(log, "0rg");
}

// Starting writes "ab", the first frame "ab" again, which ends b, and the second frame the last
// "a" and the end mark.
TEST_F(ManagedRoutines, SeveralAreSteppedTogetherUntilTheLastEnds) {
    const std::vector routines{Engine::SteppedRoutine(CoMark('a', 3)), Engine::SteppedRoutine(CoMark('b', 2))};
    runner.StartCo(EnumerableExtensions::CoWaitEnumerators(routines), Mark('.'));
    RunFrames(2);
    EXPECT_EQ(log, "ababa.");
}

TEST_F(ManagedRoutines, AnIntervalCountsFromTheLastCall) {
    // Kept in a variable because the same callback has to be handed over again to remove it. The
    // null entry beside it is skipped.
    const EventEx::On<> removed = Mark('x');
    IntervalProcessor& processor = *IntervalProcessor::CreateProcessor(&object, 0.5f, {Mark('a'), nullptr, removed});
    RunFrames();
    processor.RemoveProcessor(removed);
    RunSeconds(0.45);
    EXPECT_EQ(log, "ax");

    Engine::Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(log, "ax");
    // The last call lies more than two real seconds back, so the switch makes one call due at once
    // and the next follows 0.5 s later: two within 0.6 s.
    processor.SetIsRealtime(true);
    RunSeconds(0.6);
    EXPECT_EQ(log, "axaa");
}

TEST_F(ManagedRoutines, AMoveThatIsCutShortReportsItsEndAndAStoppedOneDoesNot) {
    MoveBehaviour& mover = object.AddComponent<MoveBehaviour>();
    mover.MoveFor(Vector3(-9, 0, 0), 1, Mark('a'));
    // Replaces the move to -9 before any time has passed. The first move reports its end at once,
    // and the object still starts from 0.
    mover.MoveFor(Vector3(4, 0, 0), 1, Mark('b'));
    mover.ScaleFor(3, 1, Mark('s'));
    EXPECT_EQ(log, "a");
    RunSeconds(0.5);
    // Half of the way to 4 is done, so the object rests at 2 and b is not written. The scaling
    // runs on its own and still finishes.
    mover.StopMove();
    RunSeconds(0.6);
    EXPECT_CLOSE(object.Position(), 2, 0, 0);
    EXPECT_EQ(object.LocalScale(), Vector3(3));
    EXPECT_EQ(log, "as");
}

TEST_F(ManagedRoutines, AMoveFollowsItsTargetAndEndsWithIt) {
    Engine::SceneObject& target = Engine::Scene::Create("Target");
    runner.StartCo(TransformExtension::CoMoveFor(object, target, 1, {0, 2, 0}));
    // The goal is read anew while moving: target plus offset is (8, 2, 0), and half the time gives
    // half the way from the origin.
    target.SetPosition({8, 0, 0});
    RunSeconds(0.5);
    EXPECT_CLOSE(object.Position(), 4, 1, 0);
    Engine::Destroy(&target);
    RunFrames(2);
    EXPECT_FALSE(runner.isRunning());

    // The zero puts the object on its goal within StartCo, which frees the runner for the next
    // line. There the 2 is a speed: one second covers 2 of the 6 units.
    runner.StartCo(TransformExtension::CoMoveTo(object, {0, 0, 0}, 0));
    runner.StartCo(TransformExtension::CoMoveTo(object, {0, 6, 0}, 2));
    RunSeconds(1);
    EXPECT_CLOSE(object.Position(), 0, 2, 0);
}

// The starting 350 is taken as -10, while a target given as angles is used as it stands. Towards
// 30 the half-way point is 10; towards 350 it is 170, almost a full turn. A rotation as target
// takes the short way.
TEST_F(ManagedRoutines, ATurnStartsFromTheSmallestAngle) {
    const std::pair<std::function<Engine::Routine()>, float> cases[] = {
        {[&] { return TransformExtension::CoRotateFor(object, Vector3(0, 0, 30), 1); }, 10},
        {[&] { return TransformExtension::CoRotateFor(object, Vector3(0, 0, 350), 1); }, 170},
        {[&] { return TransformExtension::CoRotateFor(object, Engine::FromAngle(30), 1); }, 10},
    };
    for (const auto& [turn, halfWay] : cases) {
        object.SetLocalEulerAngles({0, 0, 350});
        runner.StartCo(turn());
        RunSeconds(0.5);
        EXPECT_NEAR(object.LocalEulerAngles().z, halfWay, 0.01f);
        runner.StopCo();
    }
}

// The target's z of 7 is ignored. The landing is compared exactly, so the last step has to set the
// goal itself and not just come near it.
TEST_F(ManagedRoutines, AJumpPeaksHalfWayAndLandsInItsPlane) {
    runner.StartCo(TransformExtension::CoJumpFor(object, {4, 0, 7}, JumpData(10, 2)));
    RunSeconds(1);
    EXPECT_CLOSE(object.Position(), 2, 5, 0);
    RunSeconds(1.1);
    EXPECT_EQ(object.Position(), Vector3(4, 0, 0));
}

}  // namespace
}  // namespace Zentri
