/*
 * Keeps one map from keys to component handles for the whole program. Components flagged as
 * registered enter it in OnCreate and leave it in OnDestroy.
 */
#include "framework/core/components/RegisteredComponent.h"

#include <map>

#include "framework/core/DebugEmpty.h"

namespace Zentri {
namespace {

std::map<std::string, Engine::Handle<RegisteredComponent>, std::less<>> s_dicCachedBehaviours;

}  // namespace

void RegisteredComponent::ClearAllCachedBehaviour() {
    s_dicCachedBehaviours.clear();
}

void RegisteredComponent::Describe(Engine::Description& d) {
    d.Field("isRegistered", isRegistered);
}

void RegisteredComponent::OnCreate() {
    if (!isRegistered) return;
    const std::string key = BehaviourKey();
    // Find also gives null for an entry whose handle is empty, so such a key can be claimed again.
    if (key.empty() || Find(key)) {
        DebugEmpty::LogErrorFormat("RegisteredComponent : the key '{0}' is empty or already registered", key);
    } else {
        s_dicCachedBehaviours[key] = this;
    }
}

void RegisteredComponent::OnDestroy() {
    // A component refused in OnCreate must not remove the holder's entry, hence the comparison
    // with this.
    if (isRegistered && Find(BehaviourKey()) == this) s_dicCachedBehaviours.erase(BehaviourKey());
}

RegisteredComponent* RegisteredComponent::Find(std::string_view key) {
    const auto found = s_dicCachedBehaviours.find(key);
    return found == s_dicCachedBehaviours.end() ? nullptr : found->second.Get();
}

}  // namespace Zentri
