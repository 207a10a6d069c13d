/*
 * Gives the service tests a common fixture that registers the service components, and helpers to
 * replace the network and change a setting.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/services/ServiceComponents.h"
#include "platform/Network.h"
#include "tests/support/EngineTest.h"

namespace Testing {

struct FakeNetwork final : Platform::Network {
    Platform::Reachability reachability = Platform::Reachability::ViaLocalAreaNetwork;

    Platform::Reachability CurrentReachability() const override { return reachability; }
};

class ServiceTest : public EngineTest {
protected:
    ServiceTest() { Zentri::RegisterServiceComponents(); }

    // It serves until the next Restart.
    static FakeNetwork& UseFakeNetwork() {
        const auto network = std::make_shared<FakeNetwork>();
        Engine::Device().network = network;
        return *network;
    }

    void ChangeSetting(const std::string& key, const std::string& value) {
        // A changed setting takes effect through the restart. Device replacements do not outlive
        // one, so they have to be put in after this call.
        m_Settings.Set(key, value);
        Restart();
    }
};

}  // namespace Testing
