#include "engine/animation/ParticleSystem.h"
#include "framework/core/CoreComponents.h"
#include "framework/core/components/ChildMaker.h"
#include "framework/core/components/PersistentSingleton.h"
#include "framework/core/components/SceneSingleton.h"
#include "framework/core/pools/PooledParticle.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

struct Manager : SceneSingleton<Manager> {};
struct SpecialManager : Manager {};

struct Service : ManagedSingleton<Service> {
    static inline std::string s_Calls;

    void OnAwake() override {
        ManagedSingleton::OnAwake();
        s_Calls += "awake ";
    }
    void OnQuit() override {
        ManagedSingleton::OnQuit();
        s_Calls += "quit ";
    }
    void OnLogOut() override { s_Calls += "out "; }
};

const bool reset = Testing::ResetBetweenTests([] {
    Service::ResetForNewRun();
    Service::s_Calls.clear();
});

struct EarlyUser : Engine::Component {
    void OnCreate() override { service = Service::Instance(); }
    Service* service = nullptr;
};

struct Shell : PooledComponent<Shell> {};
struct ShellPool : ObjectPool<Shell> {};

// Asks to go back each time it is shown, as an effect with nothing to play might.
struct Dud : PooledComponent<Dud> {
    void OnEnable() override { BackToPool(); }
};
struct DudPool : ObjectPool<Dud> {};
struct ParticlePool : ObjectPool<PooledParticle> {};

class Components : public Testing::EngineTest {
protected:
    Components() {
        RegisterCoreComponents();
        Engine::Register<Manager, SpecialManager, Service, EarlyUser, Shell, ShellPool, Dud, DudPool, ParticlePool>();
        AddResource("Shell.yaml", "{name: Shell, position: [0, 5, 0], Shell: {}}");
        AddResource("Dud.yaml", "{name: Dud, Dud: {}}");
    }

    void Destroy(Engine::SceneObject& object) {
        Engine::Destroy(&object);
        RunFrames();
    }

    ShellPool& LoadPool() {
        Load(
            "[{name: Pool, ShellPool: {isRegistered: true, m_szPoolName: shells, m_template: Shell, m_iPoolSize: 3}}]");
        RunFrames();
        return Get<ShellPool>("Pool");
    }
};

TEST_F(Components, TheFirstSceneSingletonCountsAndNoOtherTakesOver) {
    EXPECT_EQ(Manager::instance(), nullptr);
    Load("[{name: A, Manager: {}}, {name: B, SpecialManager: {}}, {name: C, Manager: {}}]");
    EXPECT_EQ(Manager::GetInstance<SpecialManager>(), nullptr);
    Destroy(Find("C"));
    EXPECT_EQ(Manager::instance(), &Get<Manager>("A"));
    Destroy(Find("A"));
    EXPECT_EQ(Manager::instance(), nullptr);
}

TEST_F(Components, APersistentSingletonIsMadeOnceAndNeverComesBack) {
    EXPECT_FALSE(Service::IsInstantiated());
    Service* service = Service::Instance();
    EXPECT_EQ(service->Owner().Name(), service->TypeName());

    Load("[{name: Second, Service: {}}]");
    RunFrames();
    EXPECT_EQ(Engine::Scene::Find("Second"), nullptr);
    EXPECT_EQ(Service::Instance(), service);
    Service::LogOut();

    Destroy(service->Owner());
    Service::LogOut();
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(Service::s_Calls, "awake out quit ");
}

TEST_F(Components, APersistentSingletonOfTheSceneCanBeUsedBeforeItsTurn) {
    Load("[{name: User, EarlyUser: {}}, {name: Placed, Service: {}}]");
    RunFrames();
    EXPECT_EQ(Get<EarlyUser>("User").service, &Get<Service>("Placed"));
    EXPECT_EQ(Service::s_Calls, "awake ");
}

TEST_F(Components, APersistentSingletonOutlivesAReloadOfItsScene) {
    Load("[{name: Group, children: [{name: Placed, Service: {}}]}]");
    const Engine::Handle<Engine::SceneObject> group = Engine::Scene::Find("Group");
    const Engine::Handle<Service> service = Service::Instance();
    Engine::Scene::Reload();
    RunFrames(2);
    EXPECT_FALSE(group);
    EXPECT_EQ(Service::Instance(), service.Get());
    EXPECT_EQ(Engine::Scene::FindComponents<Service>().size(), 1u);
    EXPECT_EQ(Service::s_Calls, "awake ");
}

TEST_F(Components, AKeyStaysWithTheFirstToRegisterIt) {
    ShellPool& first = LoadPool();
    Destroy(Load("[{name: Second, ShellPool: {isRegistered: true, m_szPoolName: shells}}]"));
    EXPECT_EQ(RegisteredComponent::GetCachedBehaviour<ShellPool>("shells"), &first);
    EXPECT_EQ(RegisteredComponent::GetCachedBehaviour<ParticlePool>("shells"), nullptr);
    Destroy(first.Owner());
    EXPECT_EQ(RegisteredComponent::GetCachedBehaviour<ShellPool>("shells"), nullptr);
}

TEST_F(Components, APoolHandsOutWhatCameBackLastAndGrowsWhenEmpty) {
    ShellPool& pool = LoadPool();
    EXPECT_EQ(pool.inactiveCount(), 3);
    Shell* a = pool.PopInstance();
    Shell* b = pool.PopInstance();
    EXPECT_TRUE(a->Owner().IsActive());
    a->BackToPool();
    pool.PushInstance(b);
    pool.PushInstance(a);
    EXPECT_FALSE(a->Owner().IsActive());
    EXPECT_EQ(pool.inactiveCount(), 3);
    EXPECT_EQ(pool.PopInstance(), b);

    Shell* last = nullptr;
    for (int i = 0; i < 3; ++i) last = pool.PopInstance();
    pool.PushAllInstances();
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(pool.inactiveCount(), 4);
    EXPECT_EQ(pool.PopInstance(), last);
}

TEST_F(Components, AnInstanceIsHandedOutOnceEvenIfItAsksToGoBackAsItIsShown) {
    Load("[{name: Pool, DudPool: {isRegistered: true, m_szPoolName: duds, m_template: Dud, m_iPoolSize: 2}}]");
    RunFrames();
    DudPool& pool = Get<DudPool>("Pool");
    Dud* first = pool.PopInstance();
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_EQ(pool.inactiveCount(), 1);
    EXPECT_NE(pool.PopInstance(), first);
    EXPECT_EQ(pool.activeCount(), 2);
}

TEST_F(Components, APoolForgetsWhatIsDestroyed) {
    ShellPool& pool = LoadPool();
    Shell* bottom = pool.Owner().Child(0)->GetComponent<Shell>();
    Destroy(pool.PopInstance()->Owner());
    Destroy(*pool.Owner().Child(1));
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(pool.inactiveCount(), 1);
    EXPECT_EQ(pool.PopInstance(), bottom);
}

TEST_F(Components, APoolRefusesATemplateOfAnotherKind) {
    EXPECT_THROW(Load("[{name: Pool, ParticlePool: {m_template: Shell}}]"), Engine::LoadError);
}

TEST_F(Components, APooledParticleGoesBackEachTimeItHasDiedOut) {
    AddResource("Puff.yaml",
                "{name: Puff, PooledParticle: {}, ParticleSystem: {Duration: 0.5, Rate: 9, Lifetime: 0.5}}");
    Load("[{name: Pool, ParticlePool: {isRegistered: true, m_template: Puff, m_iPoolSize: 1}}]");
    RunFrames();
    ParticlePool& pool = Get<ParticlePool>("Pool");
    for (int use = 0; use < 2; ++use) {
        pool.PopInstance();
        RunSeconds(0.7);
        EXPECT_EQ(pool.activeCount(), 1);
        RunSeconds(0.5);
        EXPECT_EQ(pool.activeCount(), 0);
    }
}

TEST_F(Components, AListIsRebuiltWithinOneFrame) {
    Load("[{name: List, position: [1, 1, 0], ChildMaker: {m_templateChild: Shell}}]");
    ChildMaker& list = Get<ChildMaker>("List");
    const Engine::Handle<Shell> old = list.CreateChild<Shell>();
    EXPECT_EQ(list.CreateChild(old.Get())->Owner().Position(), Engine::Vector3(1, 6, 0));

    list.ClearChildren();
    Shell* row = list.CreateChild<Shell>();
    EXPECT_EQ(list.GetChild<Shell>(0), row);
    EXPECT_EQ(list.GetChild<Shell>(1), nullptr);
    EXPECT_EQ(list.GetChild<Shell>(-1), nullptr);
    RunFrames();
    EXPECT_FALSE(old);
}

TEST_F(Components, TheRowsOfAHiddenListDoNotWakeWhenCleared) {
    Load("[{name: List, active: false, ChildMaker: {}, children: [{name: Row, Manager: {}}]}]");
    Get<ChildMaker>("List").ClearChildren();
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(Get<ChildMaker>("List").CreateChild<Shell>(), nullptr);
}

}  // namespace
}  // namespace Zentri
