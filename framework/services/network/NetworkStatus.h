#pragma once

#include "framework/core/components/PersistentSingleton.h"
#include "framework/core/events/EventValue.h"
#include "platform/Network.h"

namespace Zentri {

class IntervalProcessor;

// Samples the device's reachability in real time, so also while the game is paused.
class NetworkStatus : public PersistentSingleton<NetworkStatus> {
public:
    static inline EventEx::Value<Platform::Reachability> currentStatus;

    float checkStatusInterval = 0.5f;

    static void UpdateNetworkStatus();

    void Describe(Engine::Description& d) override { d.Field("checkStatusInterval", checkStatusInterval); }
    void OnAwake() override { UpdateNetworkStatus(); }
    void OnStart() override;

private:
    Engine::Handle<IntervalProcessor> m_intervalProcessor;
};

}  // namespace Zentri
