/*
 * Walks the system's list of interfaces and keeps the best kind of connection among those that are
 * running and have an address that leads out. It reads local state alone and sends nothing.
 */
#include "platform/desktop/InterfaceNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <string_view>

namespace Platform {
namespace {

// An interface gives itself a link-local address when nothing answers it, so such an address leads nowhere.
bool LeadsOut(const sockaddr* address) {
    // An interface without an address is listed with null.
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        constexpr in_addr_t LinkLocal = 169 << 8 | 254;
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 != LinkLocal;
    }
    return address->sa_family == AF_INET6 &&
           !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet") || name.starts_with("ppp");
}

}  // namespace

Reachability InterfaceNetwork::CurrentReachability() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
    const Reachability reachability = Judge(interfaces);
    freeifaddrs(interfaces);
    return reachability;
}

Reachability InterfaceNetwork::Judge(const ifaddrs* interfaces) {
    constexpr unsigned Connected = IFF_UP | IFF_RUNNING;
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // One comparison asks for both connected flags set and the loopback flag clear.
        if ((each->ifa_flags & (Connected | IFF_LOOPBACK)) != Connected || !LeadsOut(each->ifa_addr)) continue;
        // The order of the enumerators decides which kind wins.
        best = std::max(
            best, IsModem(each->ifa_name) ? Reachability::ViaCarrierDataNetwork : Reachability::ViaLocalAreaNetwork);
    }
    return best;
}

}  // namespace Platform
