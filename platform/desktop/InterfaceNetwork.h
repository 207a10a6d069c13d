#pragma once

#include "platform/Network.h"

struct ifaddrs;

namespace Platform {

// Judges reachability by the machine's network interfaces.
class InterfaceNetwork final : public Network {
public:
    Reachability CurrentReachability() const override;

    // The best that any interface of the list offers.
    static Reachability Judge(const ifaddrs* interfaces);
};

}  // namespace Platform
