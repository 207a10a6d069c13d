#pragma once

#include "framework/core/DebugEmpty.h"
#include "framework/core/components/CachedComponent.h"

namespace Zentri {

// The one manager of class T in the scene, from its OnCreate to its OnDestroy. Overrides call the base first.
template <class T>
class SceneSingleton : public CachedComponent {
public:
    // Null when there is none; nothing creates one on demand.
    static T* instance() { return static_cast<T*>(currentInstance.Get()); }

    template <class TDerived>
    static TDerived* GetInstance() {
        return dynamic_cast<TDerived*>(instance());
    }

    void OnCreate() override {
        if (currentInstance) {
            DebugEmpty::LogErrorFormat("SceneSingleton<{0}> : an instance already exists", TypeName());
        } else {
            currentInstance = this;
        }
    }

    void OnDestroy() override {
        if (currentInstance.Get() == this) currentInstance = nullptr;
    }

private:
    static inline constinit Engine::Handle<CachedComponent> currentInstance;
};

}  // namespace Zentri
