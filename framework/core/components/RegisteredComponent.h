#pragma once

#include <string>
#include <string_view>

#include "framework/core/components/CachedComponent.h"

namespace Zentri {

// A component that can be found by a key, from its OnCreate to its OnDestroy. The first to claim a key keeps it.
class RegisteredComponent : public CachedComponent {
public:
    // Null when the key is not registered, or belongs to another class.
    template <class T>
    static T* GetCachedBehaviour(std::string_view szKey) {
        return dynamic_cast<T*>(Find(szKey));
    }

    static void ClearAllCachedBehaviour();

    virtual std::string BehaviourKey() const = 0;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnDestroy() override;

    bool isRegistered = false;

private:
    static RegisteredComponent* Find(std::string_view key);
};

}  // namespace Zentri
