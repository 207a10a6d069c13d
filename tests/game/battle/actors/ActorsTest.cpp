/*
 * Puts the player, enemies, projectiles and items through short scenes in simulated time and
 * compares health, positions and counts with worked-out numbers. The fixture starts a run before
 * each test body, and its helpers place enemies and shots whose values are stated in the test. A
 * test then lets time pass and reads the outcome. Several checks come in pairs, just before and
 * just after a limit, which pins down a duration without tying it to one frame.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/ItemManager.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/actors/ProjectileManager.h"
#include "game/battle/flow/RootTransformManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/meta/account/AccountManager.h"
#include "platform/Vibrator.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Tessary;
using Engine::Handle;
using testing::ElementsAre;

template <class T>
testing::Matcher<T> IsBetween(T least, T most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

class Actors : public Testing::GameTest {
protected:
    Actors() { StartQuietRun(); }

    static EnemyManager& Enemies() { return *EnemyManager::instance(); }

    // It acts at once, with numbers that do not depend on the tables.
    static Enemy& SpawnPlain(Engine::Vector2 offset, float speed = 0, int health = 1000) {
        Enemy& enemy = Spawn(1, offset);
        // The fields are overwritten after Spawn has returned, so let the enemy have a frame
        // before reading its HP, as the tests here do.
        enemy.AppearanceDuration = 0;
        enemy.SpeedMax = speed;
        enemy.HP_Max = health;
        enemy.BodyAttackPower = 100;
        return enemy;
    }

    static std::vector<int> LossesOf(std::span<const Enemy* const> enemies) {
        std::vector<int> losses;
        // The loss is counted from HP_Max, so it is right for enemies that began with exactly that
        // health, without the stage's extra for late ones.
        for (const Enemy* enemy : enemies) losses.push_back(enemy->HP_Max - enemy->HP());
        return losses;
    }

    // It flies along x from (0, 3).
    Projectile& Shoot(const std::string& fields) {
        return *Load(
                    "- {name: Shot, layer: Projectile, position: [0, 3], Rigidbody: {Type: Kinematic},\n"
                    "   CircleCollider: {Radius: 0.1, IsTrigger: true}, Projectile: {RigidbodyProjectile: ., " +
                    fields + "}}")
                    .GetComponent<Projectile>();
    }
};

TEST_F(Actors, ThePlayerFollowsTheStickAndWavesCanComeFromAhead) {
    Press({270, 300});
    Move({270, 400});
    RunSeconds(1);
    Release();
    RunSeconds(0.5);
    EXPECT_NEAR(Hero().Position().y, Hero().SpeedMax, Hero().SpeedMax * 0.06f);
    EXPECT_EQ(Hero().Facing(), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(Engine::Vector2(Find("Camera").Position()), Engine::Vector2(Hero().Position()));

    const EnemyManager::EnemyInfo& row = Enemies().EnemyInfos.front();
    for (const bool forward : {true, false}) {
        int ahead = 0;
        for (int i = 0; i < 40; ++i) {
            const Engine::Vector3 offset = Enemies().CreateEnemy(row.ID, forward)->Position() - Hero().Position();
            EXPECT_THAT(glm::length(offset), IsBetween(row.GenDistance_Min, row.GenDistance_Max));
            // Counts an offset within the quarter turn around straight up, the way the player
            // faces: (1, 3) counts and (3, 1) does not. Forward spawns must all fall there.
            // Directions spread evenly would give about 10 in 40, hence the wide range of 1 to 20.
            ahead += offset.y > std::abs(offset.x);
        }
        EXPECT_THAT(ahead, forward ? IsBetween(40, 40) : IsBetween(1, 20));
    }
}

TEST_F(Actors, HitsAreSpacedAndIgnoredWhileImmune) {
    Hero().OnDamaged(100);
    RunSeconds(0.1);
    // This hit comes 0.1 seconds after the first and is dropped, while the one at 0.2 seconds
    // counts, so the required gap lies between the two.
    Hero().OnDamaged(100);
    EXPECT_EQ(Battle().HP, 900);
    RunSeconds(0.1);
    Hero().OnDamaged(100);
    EXPECT_EQ(Battle().HP, 800);

    Hero().SetDamageImmun();
    RunSeconds(1.4);
    Hero().OnDamaged(100);
    RunSeconds(0.2);
    EXPECT_EQ(Battle().HP, 800);
    Hero().OnDamaged(800);
    EXPECT_TRUE(Hero().IsDead());
    RunSeconds(0.9);
    EXPECT_FALSE(Play().IsGameOver());
    RunSeconds(0.2);
    EXPECT_TRUE(Play().IsGameOver());
}

// Records what the motor is asked for.
struct Motor final : Platform::Vibrator {
    bool HasVibrator() const override { return true; }
    void Vibrate(std::int64_t milliseconds) override { runs.push_back(milliseconds); }
    void Vibrate(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) override {}
    void Cancel() override {}

    std::vector<std::int64_t> runs;
};

TEST_F(Actors, AHitShakesThePhoneOnlyWhileTheGamesSwitchIsOn) {
    const auto motor = std::make_shared<Motor>();
    Engine::Device().vibrator = motor;
    Hero().OnDamaged(100);
    RunSeconds(0.2);
    AccountManager::SetVibrationOnOff(false);
    Hero().OnDamaged(100);
    // Health of 800 proves that the second hit landed, so the single recorded run is down to the
    // switch and not to a hit that came too soon.
    EXPECT_EQ(Battle().HP, 800);
    EXPECT_EQ(motor->runs.size(), 1);
}

TEST_F(Actors, ALastingTouchHurtsInPulsesUnlessTheEnemyIsFrozen) {
    Enemy& enemy = SpawnPlain({0.5f, 0}, 1);
    RunSeconds(1);
    EXPECT_THAT(Battle().HP.Value(), testing::AnyOf(500, 600));

    enemy.OnAttacked(Shoot("FreezingDuration: 2"));
    const float before = Battle().HP;
    RunSeconds(1.9);
    EXPECT_EQ(Battle().HP, before);
    RunSeconds(0.5);
    EXPECT_LT(Battle().HP, before);
}

TEST_F(Actors, OnlyABoomHurtsAfterItsDeath) {
    // Normal has to come first: the boom takes 100, and the assertion on full health would then
    // fail in the next round.
    for (const auto death : {Enemy::Death_Type::Normal, Enemy::Death_Type::Boom}) {
        const Handle<Enemy> enemy = SpawnPlain({0.9f, 0});
        enemy->DeathType = death;
        RunSeconds(0.2);
        ASSERT_EQ(Battle().HP, 1000);
        enemy->Death(false);
        enemy->OnBodyContact(Hero().Collider());
        EXPECT_EQ(Battle().HP, death == Enemy::Death_Type::Boom ? 900 : 1000);
        Hero().Owner().SetPosition({0, -20, 0});
        RunUntil([&] { return !enemy; });
    }
}

TEST_F(Actors, EachKindOfEnemyMovesItsOwnWay) {
    Enemy& chaser = SpawnPlain({4, 0}, 1);
    Enemy& charger = SpawnPlain({-4, 0}, 1);
    charger.AIType = Enemy::AI_Type::Charge;
    charger.AppearanceDuration = 0.02f;
    Enemy& rager = SpawnPlain({0, -8}, 1, 10);
    rager.AIType = Enemy::AI_Type::Rage;
    rager.SpeedMax_Rage = 3;
    Enemy& shooter = SpawnPlain({0, 5}, 1);
    shooter.AIType = Enemy::AI_Type::RangeAttack;
    shooter.RangeAttackDistance = 2.5f;
    RunFrames(3);
    // The player moves once the charger has picked its line. From here the chaser heads for (0, 2)
    // and rises about 0.45 in a second, since 2 / sqrt(20) = 0.447, while the charger stays on y =
    // 0. The shooter is about 3 away and stops at its distance of 2.5, which is y = 4.5.
    Hero().Owner().SetPosition({0, 2, 0});
    rager.OnAttacked(1, false);
    RunSeconds(1);
    EXPECT_GT(chaser.Position().y, 0.3f);
    EXPECT_NEAR(charger.Position().y, 0, 1e-3);
    EXPECT_NEAR(shooter.Position().y, 4.5f, 0.05);
    EXPECT_NEAR(rager.Position().y, -7, 0.1);
    EXPECT_EQ(RootTransformManager::instance()->Root_EnemyProjectile->ChildCount(), 1);

    // After the first hit the rager still went 1 unit in a second, from -8 to -7. After this one
    // it goes 3, from -7 to -4, which is SpeedMax_Rage.
    rager.OnAttacked(1, false);
    RunSeconds(1);
    EXPECT_NEAR(rager.Position().y, -4, 0.1);
    RunUntil([] { return Battle().HP < 1000; }, 1.5);
}

TEST_F(Actors, OnlyAKilledEnemyPaysAndALateOneIsStronger) {
    const Handle<Enemy> old = SpawnPlain({5, 0});
    RunSeconds(19.9);
    EXPECT_FALSE(old->IsDead());
    RunSeconds(4);
    EXPECT_FALSE(old);
    EXPECT_EQ(Battle().KillCount(), 0);
    EXPECT_EQ(Battle().MP, 0);

    StageManager& stage = *StageManager::instance();
    stage.DifficultyStartTime = 10;
    stage.DifficultyInterval = 10;
    stage.DifficultyHpRate = 0.05f;
    Enemy& strong = SpawnPlain({5, 0}, 0, 100);
    const Enemy& slight = SpawnPlain({-5, 0}, 0, 19);
    RunFrames();
    // At about 24 seconds two steps have begun, at 10 and at 20. Each adds 5 percent cut to a
    // whole number: 100 gains 5 twice, while 19 * 0.05 = 0.95 becomes 0 and leaves 19.
    EXPECT_EQ(strong.HP(), 110);
    EXPECT_EQ(slight.HP(), 19);

    strong.OnAttacked(110, true);
    strong.OnAttacked(110, true);
    EXPECT_EQ(Battle().KillCount(), 1);
    EXPECT_EQ(Battle().MP, strong.ObtainMP);
}

TEST_F(Actors, AProjectilePiercesItsCountAndItsBoomSparesTheEnemyThatSetItOff) {
    AddResource("TestBoom.yaml",
                "{layer: Projectile, CircleCollider: {Radius: 0.5, IsTrigger: true},"
                " Projectile: {IsDestroyAfterHit: false, LifeTime: 0.1}}");
    const Enemy* enemies[] = {&SpawnPlain({1, 3}), &SpawnPlain({3, 3}), &SpawnPlain({5, 3}), &SpawnPlain({7, 3}),
                              &SpawnPlain({1, 4})};
    const Handle<Projectile> shot = Shoot("Damage: 10, BoomTemplate: TestBoom");
    shot->SetDir({1, 0, 0}, true);
    shot->SetLevelInfo(2, 2, 1.55f);
    RunSeconds(2);
    // 10 * 1.55 = 15.5 is cut to 15, and two piercings allow three hits, so the enemy at x = 7 is
    // untouched. The boom deals half of that, cut to 7, to the enemy at (1, 4). Had it also struck
    // the one that set it off, that loss would be 22.
    EXPECT_THAT(LossesOf(enemies), ElementsAre(15, 15, 15, 0, 7));
    EXPECT_FALSE(shot);
}

TEST_F(Actors, ABoltJumpsOnToOtherEnemiesAsOftenAsItsBouncesAllow) {
    AddResource("Projectile/TestLink.yaml",
                "{layer: Projectile, Rigidbody: {Type: Kinematic}, CircleCollider: {Radius: 0.1, IsTrigger: true},"
                " Projectile: {RigidbodyProjectile: ., Damage: 20, IsSplit: true, SplitCount: 1, SplitRange: 3}}");
    ProjectileManager::instance()->ChainLightning_Name = "TestLink";
    // Each gap is shorter than the last, so the closest other enemy is always the next one.
    const Enemy* enemies[] = {&SpawnPlain({1, 3}), &SpawnPlain({3.4f, 3}), &SpawnPlain({4.6f, 3}),
                              &SpawnPlain({5.5f, 3})};
    Projectile& bolt = Shoot("Damage: 10, IsSplit: true, SplitCount: 1, SplitRange: 3, BounceCount: 2");
    bolt.SetDir({1, 0, 0}, true);
    bolt.SetLevelInfo(0, 0, 1.5f);
    RunSeconds(2);
    // The shot deals 10 * 1.5 = 15, and the links, with a damage of 20, deal 30. Two bounces reach
    // the second and third enemy; the fourth is spared although it is in range, 0.9 away.
    EXPECT_THAT(LossesOf(enemies), ElementsAre(15, 30, 30, 0));
}

TEST_F(Actors, ALastingProjectileHitsAgainAlsoAfterItWasHidden) {
    const Enemy& enemy = SpawnPlain({0, 3});
    Projectile& field = Shoot(
        "LifeTime: 999, IsDestroyAfterHit: false, ClearInterval_HitedEnemy: 0.45, IsColliderAutoInOff: true, "
        "OnOffColliders: [.]");
    RunSeconds(0.2);
    // Less than one interval of 0.45 has passed here, so the repeated hits have to come after the
    // object was switched off and on.
    field.Owner().SetActive(false);
    field.Owner().SetActive(true);
    RunSeconds(1.6);
    EXPECT_EQ(enemy.HP(), 960);
}

TEST_F(Actors, EndedProjectilesWaitTheirTurnToBeDestroyed) {
    std::vector<Handle<Projectile>> shots;
    for (int i = 0; i < 4; ++i) shots.emplace_back(Shoot("IsDelayedDestroy: true"))->SelfDestroy();
    RunSeconds(1);
    // The projection turns a handle into its pointer, so this counts the null ones, the
    // projectiles already gone. The last one waits switched off until its turn.
    EXPECT_EQ(std::ranges::count(shots, nullptr, &Handle<Projectile>::Get), 2);
    EXPECT_FALSE(shots.back()->Owner().IsActive());
    RunSeconds(1);
    EXPECT_FALSE(shots.back());
}

TEST_F(Actors, TargetsAreLivingEnemiesAndTheClosestMustBeInSight) {
    Enemy& first = SpawnPlain({2, 0});
    Enemy& twin = SpawnPlain({-2, 0});
    const Enemy& far = SpawnPlain({0, Battle().SightRange() + 1});
    RunFrames();
    const Engine::Vector3 origin(0);
    // The range is compared with the squared distance: enemies 2 away are found with 4 and missed
    // with 3.9. Of two equally close ones the first spawned wins, and excluding it makes room for
    // its twin.
    EXPECT_EQ(Enemies().GetClosestEnemy(origin, 4).enemy, &first);
    EXPECT_EQ(Enemies().GetClosestEnemy(origin, 4, std::array{&first}).direction, Engine::Vector3(-1, 0, 0));
    EXPECT_FALSE(Enemies().GetClosestEnemy(origin, 3.9f));

    first.Death(false);
    twin.Death(false);
    EXPECT_FALSE(Enemies().GetClosestEnemy(origin, 1e6f));
    EXPECT_EQ(Enemies().GetRandomEnemy(origin, 1e6f).enemy, &far);
}

TEST_F(Actors, WavesRunInOrderAndTheLastRepeats) {
    Enemies().EnemyGenerateInfoRoots.push_back(
        {99,
         {{.Delay = 1, .Duration = 2, .GenerateGap = 1.2f, .GenCount = 2, .EnemyInfo = {{1}}},
          {.Delay = 1, .Duration = 1, .GenerateGap = 5, .GenCount = 1, .EnemyInfo = {{1}}}}});
    Enemies().SetEnemyGenInfo(99);
    RunSeconds(0.5);
    std::vector<std::size_t> counts;
    // Samples fall at 0.5, 1.5 and so on up to 6.5 seconds. The first wave adds two enemies at 1.0
    // and two at 2.2 and ends at 3; the second adds one at 4 and ends at 5. It then starts over,
    // and its delay of 1 puts the next enemy at 6.
    for (int second = 0; second < 7; ++second, RunSeconds(1)) counts.push_back(Enemies().List_Enemy().size());
    EXPECT_THAT(counts, ElementsAre(0, 2, 4, 4, 5, 5, 6));
}

TEST_F(Actors, DropsBeginAtOnceFollowTheirStepsAndEndWithThePlayer) {
    ItemManager& drops = *ItemManager::instance();
    drops.ItemGen_Interval = 2;
    drops.ItemGen_RangeMin = 5;
    drops.ItemGen_RangeMax = 6;
    drops.ItemGenerateInfos = {{StageManager::instance()->CurrentStageInfo()->ID_ItemGenInfo,
                                {{3, 2, 3, {{Item::Kind::MP_Red}}}, {1, 1, 2, {{Item::Kind::Heart}}}}}};
    drops.StartGenerateItem();
    RunSeconds(7);
    // With drops at 0, 2, 4 and 6 seconds, the first two rounds account for four MP_Red and the
    // later two for one Heart each. Rounds at 8 and 10 seconds would follow if the player were
    // alive.
    Hero().OnDamaged(1'000'000);
    RunSeconds(4);

    std::vector<Item::Kind> kinds;
    for (const Item* item : drops.Items()) {
        kinds.push_back(item->ItemKind);
        EXPECT_THAT(glm::length(item->Owner().Position()), IsBetween(5.0f, 6.0f));
    }
    using enum Item::Kind;
    EXPECT_THAT(kinds, ElementsAre(MP_Red, MP_Red, MP_Red, MP_Red, Heart, Heart));
}

TEST_F(Actors, ItemsPayOnceFromARangeThatExplorationWidensAndExpire) {
    const auto drop = [](Item::Kind kind, float distance) -> Handle<Item> {
        Engine::SceneObject& item = *ItemManager::instance()->CreateItem(kind);
        // Measures from the distance at which the two circles just touch, so -0.05 overlaps
        // slightly and 0.05 falls just short.
        const float reach = item.GetComponent<Item>()->ObtainCollider->Radius() + Hero().Collider().Radius();
        item.SetPosition({reach + distance, 0, 0});
        return item.GetComponent<Item>();
    };
    Hero().OnDamaged(150);
    const Handle<Item> near = drop(Item::Kind::Heart, -0.05f);
    const Handle<Item> outside = drop(Item::Kind::MP_Blue, 0.05f);
    const Handle<Item> far = drop(Item::Kind::MP_Red, 30);
    RunFrames(3);
    EXPECT_TRUE(!near && outside);
    EXPECT_EQ(Battle().HP, 1000);

    Battle().GetSkill(Skill_Kind::Exploration)->LevelUp(3);
    RunFrames(3);
    EXPECT_EQ(Battle().MP, 100);
    RunSeconds(19.8);
    EXPECT_TRUE(far);
    RunSeconds(0.2);
    EXPECT_FALSE(far);
}

}  // namespace
