#pragma once

namespace Platform {

// From worst to best.
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Network {
public:
    virtual ~Network() = default;

    // Whether the device has a way out. Nothing is sent to find out.
    virtual Reachability CurrentReachability() const = 0;
};

}  // namespace Platform
