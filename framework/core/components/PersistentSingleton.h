#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "framework/core/DebugEmpty.h"

namespace Zentri {

// A service with one instance for the whole run, found in the scene or created on first use.
template <class T>
class PersistentSingleton : public Engine::Component {
public:
    // Null once the instance has been destroyed, so that a teardown does not bring the service back.
    static T* Instance() {
        if (!singleInstance) FindOrCreate();
        return static_cast<T*>(singleInstance.Get());
    }

    static bool IsInstantiated() { return singleInstance != nullptr; }

    // No instance and no quit, as a new run of the program finds them, for a host that runs more than one.
    static void ResetForNewRun() {
        singleInstance = nullptr;
        onQuit = false;
    }

    // For the accepted instance alone, once each.
    virtual void OnAwake() {}
    virtual void OnQuit() {}

    void OnCreate() final {
        if (std::exchange(m_isAwake, true)) return;
        if (singleInstance && singleInstance.Get() != this) {
            DebugEmpty::LogErrorFormat("PersistentSingleton<{0}> : one more instance was made", TypeName());
            Engine::Destroy(&Owner());
            return;
        }
        singleInstance = this;
        Engine::Scene::KeepOnReload(Owner());
        OnAwake();
    }

    void OnDestroy() override {
        if (singleInstance.Get() != this) return;
        onQuit = true;
        OnQuit();
        singleInstance = nullptr;
    }

private:
    static void FindOrCreate() {
        const std::string name = Engine::ComponentType::NameOf(typeid(T));
        if (onQuit) {
            DebugEmpty::LogErrorFormat("PersistentSingleton<{0}> : cannot be created after it has quit", name);
        } else if (T* found = Engine::Scene::FindComponent<T>()) {
            DebugEmpty::LogFormat("PersistentSingleton<{0}> : found in the scene", name);
            singleInstance = found;
            found->OnCreate();
        } else {
            DebugEmpty::LogFormat("PersistentSingleton<{0}> : created", name);
            Engine::Scene::Create(name).AddComponent<T>();
        }
    }

    static inline constinit Engine::Handle<Engine::Component> singleInstance;
    static inline bool onQuit = false;
    bool m_isAwake = false;
};

class ISingletonManager {
public:
    virtual void OnLogOut() = 0;

protected:
    ~ISingletonManager() = default;
};

// A persistent service that is told when the player logs out. Overrides of OnAwake and OnQuit call the base first.
template <class T>
class ManagedSingleton : public PersistentSingleton<T>, public ISingletonManager {
public:
    static void LogOut() {
        for (ISingletonManager* manager : s_managers) manager->OnLogOut();
    }

    static void ResetForNewRun() {
        PersistentSingleton<T>::ResetForNewRun();
        s_managers.clear();
    }

    void OnAwake() override { s_managers.push_back(this); }
    void OnQuit() override { std::erase(s_managers, this); }
    void OnLogOut() override {}

private:
    static inline std::vector<ISingletonManager*> s_managers;
};

}  // namespace Zentri
