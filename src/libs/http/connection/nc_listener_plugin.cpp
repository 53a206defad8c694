/*
 * Polls the system once a second for the kind of network in use and tells the listener given at
 * construction when it differs from the last report. The first report is made inside the
 * constructor, so the owner hears it before it holds the object.
 */
#include "libs/http/connection/nc_listener_plugin.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/scheduler.h"
#include "platform/device/network.h"

namespace Brantel {

DESCRIBE_ENUM(NetworkStatus, Invalid, NoConnection, ConnectedToWIFI, ConnectedToData, ConnectedToEthernet,
              ConnectedToLoopback, ConnectedToOther);

namespace {

constexpr int kPollMilliseconds = 1000;

/// By the start of an interface's name, best first.
constexpr std::pair<std::string_view, NetworkStatus> kInterfaceKinds[] = {
    {"en", NetworkStatus::ConnectedToEthernet}, {"eth", NetworkStatus::ConnectedToEthernet},
    {"wl", NetworkStatus::ConnectedToWIFI},     {"ww", NetworkStatus::ConnectedToData},
    {"", NetworkStatus::ConnectedToOther},
};

bool CarriesTraffic(const ifaddrs& entry) {
    // An interface may be listed without an address. The mask passes what is running and not
    // loopback, in one test.
    if (entry.ifa_addr == nullptr || (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

NetworkStatus ReadNetworkStatus() {
    if (Network::IsOffline()) return NetworkStatus::NoConnection;
    if (Network::IsLoopbackOnly()) return NetworkStatus::ConnectedToLoopback;

    ifaddrs* interfaces = nullptr;
    // A failed listing does not count as offline: `NoConnection` would make
    // `NetworkConnectionListener` fail its checks without a ping.
    if (getifaddrs(&interfaces) != 0) return NetworkStatus::ConnectedToOther;
    const ScopeExit release([&] { freeifaddrs(interfaces); });
    // Kinds outside, interfaces inside: with wlan0 listed before eth0 the result is still
    // Ethernet. The empty prefix matches every name, so it must stay last.
    for (const auto& [prefix, status] : kInterfaceKinds) {
        for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
            if (CarriesTraffic(*entry) && std::string_view(entry->ifa_name).starts_with(prefix)) return status;
        }
    }
    return NetworkStatus::ConnectedToLoopback;  // The local backend can still be reached.
}

}  // namespace

NCListenerPlugin::NCListenerPlugin(Listener<NetworkStatus> onNetworkStatus)
    : _onReceiveNetworkStatus(std::move(onNetworkStatus)) {
    // A repeating timer rather than a loop of delays, which would allocate each time in a game at rest.
    ReadInterfaces();
    _poll = Scheduler::Every(TimeSpan::FromMilliseconds(kPollMilliseconds), [this] { ReadInterfaces(); });
}

void NCListenerPlugin::ShutDown() {
    _poll = {};
    MarkDestroyed();
}

void NCListenerPlugin::ReadInterfaces() {
    const NetworkStatus status = ReadNetworkStatus();
    // `_reported` starts as `Invalid`, which no reading returns, so the first reading is always
    // passed on.
    if (std::exchange(_reported, status) != status) Diagnostics::Guard([&] { _onReceiveNetworkStatus(status); });
}

}  // namespace Brantel
