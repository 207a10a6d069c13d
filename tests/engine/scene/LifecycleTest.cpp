/*
 * Checks when the engine calls component hooks, resumes routines, advances its clocks and carries
 * out destruction, and also how objects are reparented and random numbers seeded. Components and
 * routines append short notes to one shared log; a test runs frames and then compares the log,
 * which TakeLog empties so that the next comparison sees only what followed. Errors thrown inside
 * hooks and routines are collected as faults and read separately with TakeFaults.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> s_Log;
// Hooks note into it as a test's objects are torn down.
const bool cleared = Testing::ResetBetweenTests([] { s_Log.clear(); });

std::vector<std::string> TakeLog() {
    return std::exchange(s_Log, {});
}

// Logs its hooks as the owner's name and a word, such as "A start", so one list shows the order
// across several objects.
class Witness : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& hook) { s_Log.push_back(Owner().Name() + " " + hook); }
};

// Lets a test put code into a hook without a class of its own. The functions may stay unset, and
// the checks are needed because calling an empty std::function throws.
class Scripted : public Component {
public:
    void OnPhysicsStep() override {
        if (onStep) onStep();
    }
    void OnFrame() override {
        if (onFrame) onFrame();
    }

    std::function<void()> onStep;
    std::function<void()> onFrame;
};

class Lifecycle : public Testing::EngineTest {
protected:
    // Registration lets YAML name Witness; Scripted does without because it is added from code.
    Lifecycle() { Register<Witness>(); }
    static Scripted& Script() { return Scene::Create("Script").AddComponent<Scripted>(); }
};

// Both parameters are taken by value because the coroutine outlives the call: a reference to a
// temporary would dangle once the routine is suspended.
template <class Awaited>
Routine NoteAfter(Awaited wait, std::string note) {
    co_await wait;
    s_Log.push_back(note);
}

TEST_F(Lifecycle, HooksRunInThePromisedOrder) {
    Load("[{name: A, Witness: , children: [{name: Off, active: false, Witness: }]}, {name: B, Witness: }]");
    // The inactive child gets no hook at all, not even create, and its later destruction leaves no
    // note either.
    EXPECT_THAT(TakeLog(), ElementsAre("A create", "A enable", "B create", "B enable"));

    auto& a = Get<Witness>("A");
    // Started in a different order from the one they resume in, so the log shows that the awaited
    // phase decides and not the order of starting.
    a.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    a.StartRoutine(NoteAfter(NextFrame(), "routine"));
    a.StartRoutine(NoteAfter(NextPhysicsStep(), "after step"));
    Destroy(&Find("B"));
    Script().onFrame = [] { Destroy(Scene::Find("A/Off")); };
    // The small excess over one step length makes sure that rounding cannot lose the single step.
    // B was already marked by Destroy but still starts and steps, and is torn down before the
    // frame hooks.
    m_Application->Frame(Time::StepLength + 1e-6, Application::Drawing::Off);
    EXPECT_THAT(TakeLog(), ElementsAre("A start", "B start", "A step", "B step", "after step", "B disable", "B destroy",
                                       "A frame", "routine", "A late", "end of frame"));

    Restart();
    EXPECT_THAT(TakeLog(), ElementsAre("A quit", "A disable", "A destroy"));
}

TEST_F(Lifecycle, ADisabledComponentIsCreatedButStartsOnlyOnceEnabled) {
    // Stopped time keeps physics steps out of the log, while the frame hooks still run.
    Time::SetScale(0);
    auto& witness = *Load("[{name: A, Witness: {enabled: false}}]").GetComponent<Witness>();
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("A create"));

    witness.SetEnabled(true);
    // Switching off and on before the next frame repeats the enable and disable hooks, but start
    // still comes just once.
    witness.Owner().SetActive(false);
    witness.Owner().SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("A enable", "A disable", "A enable", "A start", "A frame", "A late"));
}

TEST_F(Lifecycle, HandlesDieAtTheEndOfTheFrameAndStayDead) {
    const Handle<SceneObject> parent = Load("[{name: A, children: [{name: B, Witness: }]}]");
    const Handle<Witness> witness = Get<Witness>("A/B");
    Destroy(parent);
    EXPECT_TRUE(parent && witness);

    RunFrames();
    // New objects get the chance to take over whatever the dead ones freed; an old handle must not
    // come to life by pointing at one.
    for (int i = 0; i < 8; ++i) Scene::Create("Successor");
    EXPECT_FALSE(parent || witness);
    EXPECT_THROW(parent->Name(), std::logic_error);
}

TEST_F(Lifecycle, AnExceptionEndsOneCallAlone) {
    // The throwing component is created before A, so A's frame note shows that the frame went on
    // after the failure.
    Script().onFrame = [] { throw std::runtime_error("broken"); };
    Load("[{name: A, Witness: }]");
    RunFrames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Scripted: broken")));
    EXPECT_THAT(TakeLog(), testing::Contains("A frame"));
}

TEST_F(Lifecycle, StoppedTimeStopsStepsAndGameWaitsOnly) {
    Scripted& script = Script();
    int steps = 0;
    script.onStep = [&] { ++steps; };
    script.StartRoutine(NoteAfter(Seconds(0.5), "game"));
    script.StartRoutine(NoteAfter(RealSeconds(0.5), "real"));
    Time::SetScale(0);
    // Sixty frames are one real second, enough for the real wait and nothing for the game wait.
    RunFrames(60);
    EXPECT_THAT(TakeLog(), ElementsAre("real"));
    EXPECT_EQ(steps, 0);

    Time::SetScale(0.5f);
    // At half speed a frame adds 1/120 s, so 59 frames fall just short of 0.5 s and the sixtieth
    // reaches it. That half second also holds 25 steps of 0.02 s.
    RunFrames(59);
    EXPECT_THAT(TakeLog(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("game"));
    EXPECT_EQ(steps, 25);

    Time::SetScale(1);
    // A frame of 30 s adds only 5 steps, 0.1 s of game time; the rest is dropped.
    m_Application->Frame(30, Application::Drawing::Off);
    EXPECT_EQ(steps, 30) << "a stall is not caught up";
}

TEST_F(Lifecycle, NoFramesRunWhileAwayButRealTimeGoesOn) {
    Load("[{name: A, Witness: }]");
    // Drops the create and enable notes, so that the pause is the only note expected below.
    TakeLog();
    Post(Platform::Event::Kind::Pause);
    m_Application->Frame(700, Application::Drawing::Off);
    EXPECT_THAT(TakeLog(), ElementsAre("A pause"));

    Post(Platform::Event::Kind::Resume);
    EXPECT_THAT(TakeLog(), testing::Contains("A resume"));
    EXPECT_GE(Time::RealNow(), 700);
    EXPECT_LT(Time::Now(), 0.1);
}

TEST_F(Lifecycle, WhatMovesInAStepIsDrawnBetweenSteps) {
    Scripted& script = Script();
    SceneObject& mover = script.Owner();
    const SceneObject& child = Scene::Create("Child", &mover);
    script.onStep = [&] { mover.SetPosition(mover.Position() + Vector3(1, 0, 0)); };
    // Two steps of 0.02 s move the object to 2 and leave 0.005 s, a quarter of a step, so it is
    // drawn a quarter of the way from 1 to 2. The child inherits this from its parent.
    m_Application->Frame(0.045, Application::Drawing::Off);
    EXPECT_EQ(child.Position().x, 2);
    EXPECT_NEAR(child.DrawnPosition().x, 1.25f, 1e-4);

    // A move made outside a step is a jump and is drawn at once, without blending from the old
    // place.
    mover.SetPosition({9, 0, 0});
    EXPECT_EQ(child.DrawnPosition().x, 9);
}

TEST_F(Lifecycle, ReparentingKeepsTheChosenPlacement) {
    SceneObject& parent = Load("[{name: A, position: [1, 2], rotation: 90, scale: 2}, {name: B, position: [1, 4]}]");
    SceneObject& child = Find("B");
    // Keeping the world placement means undoing the parent's: the offset (0, 2) turned back by 90
    // degrees is (2, 0), and halved for the scale it is (1, 0). The angle becomes -90, read as
    // 270.
    child.SetParent(&parent, SceneObject::Keep::World);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(1, 0, 0)), 1e-5);
    EXPECT_NEAR(child.LocalEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vector3(1));
    // A parent below its own child would make a cycle, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    parent.SetActive(false);
    // Without Keep::World the local placement stays, so the local (1, 0, 0) becomes the world
    // position. Leaving the inactive parent also makes the child active again.
    child.SetParent(nullptr);
    EXPECT_TRUE(child.IsActiveInHierarchy());
    EXPECT_LT(glm::distance(child.Position(), Vector3(1, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 70})), Vector3(20, 200, 70)), 1e-3);
}

Routine EndOwner(Component& owner, std::function<void(Component&)> end) {
    co_await NextFrame();
    // Ending the owner does not cut the routine off in the middle: it runs on to its next co_await
    // and is not resumed from there. Code after this call must not rely on the owner.
    end(owner);
    s_Log.push_back("went on");
    co_await NextFrame();
    s_Log.push_back("outlived its owner");
}

TEST_F(Lifecycle, ARoutineMayEndItselfOrItsOwner) {
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { Destroy(&owner.Owner()); },
        [](Component& owner) { Destroy(&owner); },
        [](Component& owner) { owner.Owner().SetActive(false); },
        [](Component& owner) { owner.StopAllRoutines(); },
    };
    for (const auto& end : endings) {
        Scripted& script = Script();
        const RoutineHandle routine = script.StartRoutine(EndOwner(script, end));
        // Three frames give a surviving routine time to pass its second wait and log the last
        // note.
        RunFrames(3);
        EXPECT_THAT(TakeLog(), ElementsAre("went on"));
        EXPECT_FALSE(routine.IsRunning());
    }
}

Routine Fail() {
    // Waits first, so that the exception comes out of a resumed routine and not out of the call
    // that starts it.
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine Outer(RoutineHandle other) {
    s_Log.push_back("began");
    co_await Until([] { return true; });
    co_await NoteAfter(NextFrame(), "inner");
    co_await other;
    s_Log.push_back("joined");
    // The exception passes through this co_await and ends the outer routine too, so the last note
    // must not appear.
    co_await Fail();
    s_Log.push_back("survived");
}

TEST_F(Lifecycle, RoutinesNestJoinAndPassOnFailures) {
    Scripted& script = Script();
    script.StartRoutine(Outer(script.StartRoutine(NoteAfter(Seconds(0.1), "other"))));
    EXPECT_THAT(TakeLog(), ElementsAre("began"));
    // The other routine needs 0.1 s, 6 frames, so 10 are enough for the inner note, the join and
    // the failure.
    RunFrames(10);
    EXPECT_THAT(TakeLog(), ElementsAre("inner", "other", "joined"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("inner")));

    script.Owner().SetActive(false);
    // Under an inactive owner the body is not even entered, so "began" is not logged and the
    // handle reports nothing running.
    EXPECT_FALSE(script.StartRoutine(Outer({})).IsRunning());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lifecycle, TheSeedAloneDecidesTheRulesStream) {
    const auto draw = [this](std::uint64_t seed, int cosmeticDraws) {
        Restart(seed);
        std::vector<int> numbers;
        for (int i = 0; i < 200; ++i) {
            // The cosmetic draws are mixed in between the rules' draws, so a shared stream would
            // change the numbers for the same seed.
            for (int n = 0; n < cosmeticDraws; ++n) Random::Cosmetic().Value();
            numbers.push_back(Random::Range(-1, 2));
        }
        return numbers;
    };
    const std::vector<int> first = draw(7, 0);
    EXPECT_EQ(first, draw(7, 3));
    EXPECT_NE(first, draw(8, 0));
    // The upper bound is excluded, and 200 draws make it practically certain that each of the
    // three values turns up.
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-1, 0, 1}));
}

}  // namespace
