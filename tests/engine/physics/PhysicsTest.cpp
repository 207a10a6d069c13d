/*
 * Drives the physics through whole scenes and checks which triggers are reported, in which order,
 * and where bodies end up. Feeler components write each contact to one shared list, and Step runs
 * the engine for a number of physics steps, then hands over that list and empties it, so a test
 * sees just what happened since its last Step. Fifty steps make one second. Expected contacts and
 * positions are worked out from the shapes, except where a plain comparison of pairs or a second
 * run supplies them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using BodyType = Rigidbody::BodyType;

// Shared by the Feelers in a scene, whether they come from YAML, AddComponent or Instantiate. Its
// order is the order in which handlers were called, and the tests rely on that.
std::vector<std::string> s_Heard;

// Notes each contact as "Own>Other".
class Feeler : public Component {
public:
    void OnTrigger(Collider& other) override {
        // Noted before react runs, because react may throw or destroy either object.
        s_Heard.push_back(Owner().Name() + '>' + other.Owner().Name());
        if (react) react(other);
    }

    std::function<void(Collider&)> react;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    // Has to come before a test loads YAML that names Feeler.
    PhysicsTest() { Register<Feeler>(); }

    // What was heard in these steps.
    std::vector<std::string> Step(int count = 1) {
        // Counts physics steps and not frames, since a frame does not always contain a step.
        for (const long long end = Time::StepCount() + count; Time::StepCount() < end;) RunFrames();
        return std::exchange(s_Heard, {});
    }

    // The position in the world, so a child's includes the movement of its parent.
    static float X(const std::string& path) { return Find(path).Position().x; }

    static SceneObject& Scatter(int number, float extent) {
        SceneObject& object = Scene::Create(std::to_string(number));
        // The braces matter for repeatable runs: a braced list is evaluated from left to right, so
        // x is drawn before y with every compiler.
        object.SetPosition({Random::Range(-extent, extent), Random::Range(-extent, extent), 0});
        object.AddComponent<Feeler>();
        return object;
    }
};

// Goes through the 32 combinations of body types and of Foe being solid or a trigger. The circles
// have radius 0.5 and are 0.9 apart, so they overlap throughout.
TEST_F(PhysicsTest, TriggersAreReportedOnceToBothSidesWhateverTheBodies) {
    const std::string bodies[] = {"", "Rigidbody: {Type: Static}", "Rigidbody: {Type: Kinematic}", "Rigidbody: {}"};
    for (const std::string& ring : bodies) {
        for (const std::string& foe : bodies) {
            for (const bool foeIsTrigger : {false, true}) {
                SCOPED_TRACE(fmt::format("{} / {} / {}", ring, foe, foeIsTrigger));
                Load(fmt::format(R"(
- {{name: Ring, CircleCollider: {{IsTrigger: true}}, Feeler: {{}}, {}}}
- {{name: Foe, position: [0.9, 0], CircleCollider: {{IsTrigger: {}}}, Feeler: {{}}, {}}})",
                                 ring, foeIsTrigger, foe));
                // Three steps but one report to each side: an overlap that lasts is not reported
                // again. The position check below shows that a trigger does not push, whatever the
                // body.
                EXPECT_THAT(Step(3), ElementsAre("Ring>Foe", "Foe>Ring"));
                EXPECT_EQ(X("Foe"), 0.9f);
                Destroy(&Find("Ring"));
                Destroy(&Find("Foe"));
                // Lets the physics see that the pair is gone and empties the list before the same
                // names are used again.
                Step();
            }
        }
    }
}

TEST_F(PhysicsTest, AChildColliderSpeaksToItsBodyAndIsReportedAnewAfterOffAndOn) {
    Load(R"(
- {name: Hero, CircleCollider: {}, Feeler: {enabled: false}}
- name: Foe
  position: [1.2, 0]
  Rigidbody: {}
  CircleCollider: {}
  Feeler: {}
  children: [{name: Claw, CircleCollider: {Radius: 0.8, IsTrigger: true}, Feeler: {}}])");
    // Only the claw reaches the hero: 0.8 + 0.5 is more than the distance of 1.2, while Foe's own
    // 0.5 + 0.5 is less. Foe hears of it because the claw belongs to its body. The hero's Feeler
    // is disabled and stays silent, and colliders of one body do not report each other.
    EXPECT_THAT(Step(2), ElementsAre("Claw>Hero", "Foe>Hero"));

    auto& claw = Get<Collider>("Foe/Claw");
    claw.SetEnabled(false);
    // No step lies between off and on, yet the contact counts as new.
    claw.SetEnabled(true);
    EXPECT_THAT(Step(2), ElementsAre("Claw>Hero", "Foe>Hero"));

    Get<Rigidbody>("Foe").SetType(BodyType::Static);
    // Changing the type of the body does not begin the overlap anew.
    EXPECT_THAT(Step(), IsEmpty());

    Find("Foe/Claw").SetParent(nullptr, SceneObject::Keep::World);
    // Holds at once, without a step in between.
    EXPECT_EQ(claw.AttachedBody(), nullptr);
}

TEST_F(PhysicsTest, AnyChangeCanBeginAnOverlap) {
    Load(R"(
- {name: Settings, PhysicsSettings: {Meets: {Player: [Default]}}}
- {name: Hero, layer: Player, CircleCollider: {}}
- {name: Far, position: [50, 0]}
- {name: Ring, position: [0.9, 0], CircleCollider: {IsTrigger: true}, Feeler: {}})");
    SceneObject& ring = Find("Ring");
    auto& circle = Get<CircleCollider>("Ring");
    // Called with false, each entry ends the overlap, and with true it restores it. An entry has
    // to leave Ring touching Hero, because the next one starts from there.
    const std::pair<const char*, std::function<void(bool)>> changes[] = {
        {"layer", [&](bool on) { ring.SetLayer(on ? Layers::Default : Layers::Player); }},
        {"scale",
         [&](bool on) {
             // The larger axis by magnitude scales a circle. With 0.1 on both the radius is 0.05
             // and falls short of the hero, while -1 counts as 1 and gives the full 0.5.
             ring.SetLocalScale({0.1f, on ? -1 : 0.1f, 1});
         }},
        {"radius", [&](bool on) { circle.SetRadius(on ? 0.5f : 0.3f); }},
        {"offset",
         [&](bool on) {
             // One unit up, the distance grows to the root of 0.81 + 1, about 1.35, beyond the two
             // radii of 0.5.
             circle.SetOffset({0, on ? 0 : 1});
         }},
        {"trigger", [&](bool on) { circle.SetTrigger(on); }},
        {"parent", [&](bool on) { ring.SetParent(on ? nullptr : &Find("Far")); }},
    };
    for (const auto& [name, set] : changes) {
        set(false);
        // Meets lets Player touch Default only, so in the layer case Ring in Player does not meet
        // Hero in Player.
        EXPECT_THAT(Step(), IsEmpty()) << name;
        set(true);
        EXPECT_THAT(Step(), ElementsAre("Ring>Hero")) << name;
    }
}

TEST_F(PhysicsTest, ABoxTurnsAndStretchesWithItsObject) {
    Load(R"(
- {name: Beam, rotation: 45, scale: [1, 2], Feeler: {}, BoxCollider: {Size: [10, 0.5], Offset: [5, 0], IsTrigger: true}}
- {name: OnLine, position: [6, 6], CircleCollider: {Radius: 0.1}}
- {name: Grazed, position: [3, 3.8], CircleCollider: {Radius: 0.1}}
- {name: Beside, position: [3, 3.9], CircleCollider: {Radius: 0.1}}
- {name: Behind, position: [-1, -1], CircleCollider: {}}
- {name: Corner, position: [4.6, 3], BoxCollider: {}}
- {name: Clear, position: [4.8, 3], BoxCollider: {}})");
    // The beam runs 10 units up the diagonal from the origin and is 0.5 * 2 = 1 thick, so it
    // reaches 0.5 to either side. Grazed lies 0.57 off the axis, less its radius of 0.1, and
    // touches; Beside at 0.64 does not. The unit boxes reach 0.71 towards the beam, so Corner at
    // 1.13 touches and Clear at 1.27 does not. Behind lies beyond the beam's near end.
    EXPECT_THAT(Step(), ElementsAre("Beam>OnLine", "Beam>Grazed", "Beam>Corner"));
}

TEST_F(PhysicsTest, FindsWhatComparingEveryPairFindsAndInThatOrder) {
    std::vector<Collider*> colliders;
    for (int i = 0; i < 500; ++i) {
        SceneObject& object = Scatter(i, 45);
        // Alternates between layer 0 and layer 31.
        object.SetLayer(i % 2 * 31);
        // Every hundredth object is 150 wide and spans the whole field, among others that are at
        // most 6 wide, so very different sizes have to be found together.
        object.SetLocalScale({i % 100 == 0 ? 150 : Random::Range(0.2f, 6.0f), 1, 1});
        object.SetRotation(FromAngle(Random::Range(0.0f, 360.0f)));
        // The cast gives both branches of the conditional a common type.
        colliders.push_back(i % 3 == 0 ? static_cast<Collider*>(&object.AddComponent<BoxCollider>())
                                       : &object.AddComponent<CircleCollider>());
        colliders.back()->SetTrigger(Random::Value() < 0.6f);
    }
    std::vector<std::string> expected;
    for (std::size_t a = 0; a < colliders.size(); ++a) {
        for (std::size_t b = a + 1; b < colliders.size(); ++b) {
            // Two solids produce no trigger report.
            if (!colliders[a]->IsTrigger() && !colliders[b]->IsTrigger()) continue;
            if (!colliders[a]->WorldShape().Overlaps(colliders[b]->WorldShape())) continue;
            // The names are the indices, so this also fixes the order: pairs sorted by the earlier
            // collider, then the later one, with the earlier one told first.
            expected.insert(expected.end(), {fmt::format("{}>{}", a, b), fmt::format("{}>{}", b, a)});
        }
    }
    // Guards against a scatter so thin that the comparison would prove little.
    EXPECT_THAT(expected, SizeIs(testing::Gt(500)));
    EXPECT_EQ(Step(2), expected);
}

TEST_F(PhysicsTest, HandlersMayDoAnything) {
    Load(R"(
- {name: Hero, Rigidbody: {Type: Kinematic}, CircleCollider: {}, Feeler: {}}
- {name: Coin, position: [0.8, 0], CircleCollider: {IsTrigger: true}, Feeler: {}}
- {name: Trap, position: [-0.8, 0], CircleCollider: {IsTrigger: true}, Feeler: {}}
- {name: Pet, CircleCollider: {}})");
    Get<Feeler>("Hero").react = [](Collider&) { throw std::runtime_error("ouch"); };
    Get<Feeler>("Coin").react = [](Collider&) { Destroy(&Find("Coin")); };
    Get<Feeler>("Trap").react = [](Collider& hero) {
        // Copied while Trap is still active and in place, so that the copy can meet the pet in a
        // later step.
        Instantiate(Find("Trap")).SetName("Copy");
        Find("Trap").SetActive(false);
        hero.Owner().SetPosition({9, 0, 0});
        Destroy(hero.AttachedBody());
    };
    // The pet comes too late for the coin and the trap.
    EXPECT_THAT(Step(), ElementsAre("Hero>Coin", "Coin>Hero", "Hero>Trap", "Trap>Hero"));
    // The hero's handler threw for the coin and for the trap. Each throw became a fault, and the
    // other handlers were still called.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("ouch"), HasSubstr("ouch")));
    // The coin is destroyed, the trap inactive and the hero far off at 9, which leaves the copy at
    // -0.8 and the pet.
    EXPECT_THAT(Step(2), ElementsAre("Copy>Pet"));
}

TEST_F(PhysicsTest, BodiesMoveByTypeAndKeepTheirTurnAndDepth) {
    Load(R"(
- {name: Free, position: [0, 0, 3], rotation: 30, Rigidbody: {Velocity: [2, 0]}}
- {name: Damped, Rigidbody: {Velocity: [2, 0], Damping: 20}}
- {name: Fixed, Rigidbody: {Type: Static, Velocity: [2, 0]}}
- name: Cart
  Rigidbody: {Type: Kinematic, Velocity: [2, 0]}
  children: [{name: Load, Rigidbody: {}}, {name: Walker, Rigidbody: {Velocity: [1, 0]}}])");
    Step(50);
    EXPECT_NEAR(X("Free"), 2, 1e-4);
    EXPECT_EQ(Find("Free").Position().z, 3);
    EXPECT_EQ(Find("Free").Rotation(), FromAngle(30));
    // Damping brings the body to rest after velocity / damping, 2 / 20 = 0.1.
    EXPECT_NEAR(X("Damped"), 0.1, 1e-3);
    EXPECT_EQ(X("Fixed"), 0);
    EXPECT_NEAR(X("Cart/Load"), 2, 1e-4);
    // A body below a moving parent is carried along and adds its own velocity: 2 from the cart and
    // 1 of its own.
    EXPECT_NEAR(X("Cart/Walker"), 3, 1e-4);

    Find("Free").SetPosition({-10, 0, 0});
    Find("Cart").SetActive(false);
    // A velocity that is not a number must not reach the position, which is still 0.1 at the end.
    Get<Rigidbody>("Damped").SetVelocity({NAN, 0});
    Step(25);
    Find("Cart").SetActive(true);
    Step(25);
    EXPECT_NEAR(X("Free"), -8, 1e-4);
    // Active for only half of this second, the cart adds 1 to its 2. It keeps its velocity while
    // inactive but does not move.
    EXPECT_NEAR(X("Cart"), 3, 1e-4);
    EXPECT_NEAR(X("Damped"), 0.1, 1e-3);
}

TEST_F(PhysicsTest, SolidsFollowChangesAtRunTime) {
    Load(R"(
- {name: Settings, PhysicsSettings: {Meets: {Default: [Default]}}}
- {name: Block, Rigidbody: {Type: Static, Mass: 3}, BoxCollider: {Size: [1, 3]}}
- {name: Ball, Rigidbody: {}, CircleCollider: {}})");
    SceneObject& block = Find("Block");
    auto& box = Get<BoxCollider>("Block");
    auto& ball = Get<Rigidbody>("Ball");
    // Left alone, the ball would end at 3.
    const auto roll = [&] {
        // Resets place and speed, so each roll is independent of the last: -3 plus one second at 6
        // gives 3 when nothing is in the way.
        Find("Ball").SetPosition({-3, 0, 0});
        ball.SetVelocity({6, 0});
        Step(50);
        return X("Ball");
    };
    const auto near = [](float x) { return testing::FloatNear(x, 0.03f); };

    // The ball stops where the surfaces meet, at half the block's width plus its own radius: 0.5 +
    // 0.5.
    EXPECT_THAT(roll(), near(-1));
    Get<CircleCollider>("Ball").SetRadius(1);
    EXPECT_THAT(roll(), near(-1.5));
    block.SetRotation(FromAngle(90));
    block.SetLocalScale(Vector3(0.5f));
    // Turned by 90 degrees and halved, the block is 3 * 0.5 = 1.5 wide, so 0.75 + 1.
    EXPECT_THAT(roll(), near(-1.75));
    box.SetTrigger(true);
    EXPECT_THAT(roll(), near(3));
    box.SetTrigger(false);
    Get<Rigidbody>("Block").SetEnabled(false);
    // Without its Rigidbody enabled, the block's collider is still solid.
    EXPECT_THAT(roll(), near(-1.75));
    block.SetLayer(Layers::UI);
    // Meets pairs Default with Default only, so a block in the UI layer is passed through.
    EXPECT_THAT(roll(), near(3));

    block.SetLayer(Layers::Default);
    Get<Rigidbody>("Block").SetEnabled(true);
    Get<Rigidbody>("Block").SetType(BodyType::Dynamic);
    roll();
    // The two move on together after the impact, so momentum is shared: 6 * 1 / (1 + 3) = 1.5.
    // This comes last because the block, now dynamic, does not stay at the origin.
    EXPECT_THAT(ball.Velocity().x, near(6 / (1 + 3.0f)));
}

TEST_F(PhysicsTest, ABodyKeepsItsMassInTheStepThatOneOfItsCollidersLeaves) {
    Load(R"(
- {name: Settings, PhysicsSettings: {Meets: {Default: [Default]}}}
- name: Block
  Rigidbody: {Mass: 3}
  BoxCollider: {Size: [1, 1]}
  children: [{name: Fin, position: [0, 3, 0], BoxCollider: {Size: [1, 1]}}]
- {name: Ball, position: [-5, 0, 0], Rigidbody: {}, CircleCollider: {Radius: 0.5}})");
    // Puts the block into the simulation with both of its colliders, so that the fin really leaves
    // it later.
    Step();
    // The surfaces meet at 0.5 + 0.5 = 1, so at 0.99 the ball already touches and the impact falls
    // into the very step in which the fin stops being solid.
    Find("Ball").SetPosition({-0.99f, 0, 0});
    Get<Rigidbody>("Ball").SetVelocity({6, 0});
    Get<BoxCollider>("Block/Fin").SetTrigger(true);
    Step();
    // 6 / 4 = 1.5 needs the full mass of 3. Had the block counted as 1 in this step, the ball
    // would keep 3.
    EXPECT_THAT(Get<Rigidbody>("Ball").Velocity().x, testing::FloatNear(6 / (1 + 3.0f), 0.05f));
}

TEST_F(PhysicsTest, TheSameSeedGivesTheSameRun) {
    const auto run = [this](std::uint64_t seed) {
        // Starts the scene and the random numbers over, so that nothing from an earlier run can
        // show up in the next.
        Restart(seed);
        for (int i = 0; i < 150; ++i) {
            SceneObject& object = Scatter(i, 6);
            // Aims each body at the centre, which it would reach after one second or 50 steps. The
            // 60 steps below therefore include the crowding in the middle.
            object.AddComponent<Rigidbody>().SetVelocity(-object.Position());
            object.AddComponent<CircleCollider>().SetTrigger(i % 10 == 0);
            if (i % 20 == 0) object.GetComponent<Feeler>()->react = [](Collider& other) { Destroy(&other.Owner()); };
        }
        std::vector<std::string> story = Step(60);
        for (const SceneObject* object : Scene::Root().Children()) {
            // fmt prints the shortest text that reads back as the same float, so even a difference
            // in the last bit changes the story.
            story.push_back(fmt::format("{} {}", object->Position().x, object->Position().y));
        }
        return story;
    };
    const auto first = run(7);
    // Rules out stories that are equal only because the seed has no effect. It also puts a
    // different run between the two with seed 7.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

}  // namespace
}  // namespace Engine
