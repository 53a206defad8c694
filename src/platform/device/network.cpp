/*
 * Holds the process-wide settings that decide where requests may go. The flags and the backend's
 * port are atomics that are read independently, while the ports by host label share a map behind a
 * mutex. `LocalPortOf` asks the map first and then falls back to the backend's port.
 */
#include "platform/device/network.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace Brantel::Network {
namespace {

constexpr int kNoPort = 0;

std::atomic<bool> isOffline = false;
std::atomic<bool> isLoopbackOnly = false;
std::atomic<int> localBackendPort = kNoPort;
std::mutex localHostsMutex;
std::map<std::string, int, std::less<>> localHostPorts;

}  // namespace

bool IsOffline() {
    return isOffline;
}

void SetOffline(bool offline) {
    isOffline = offline;
}

std::optional<int> LocalBackendPort() {
    const int port = localBackendPort;
    return port == kNoPort ? std::nullopt : std::optional(port);
}

void SetLocalBackendPort(std::optional<int> port) {
    localBackendPort = port.value_or(kNoPort);
}

void SetLocalHostPort(std::string_view label, std::optional<int> port) {
    const std::lock_guard lock(localHostsMutex);
    // No port is stored as an entry, not as an absence, so that the host is refused and does not
    // fall back to the backend.
    localHostPorts.insert_or_assign(std::string(label), port.value_or(kNoPort));
}

void ForgetLocalHostPort(std::string_view label) {
    const std::lock_guard lock(localHostsMutex);
    if (const auto found = localHostPorts.find(label); found != localHostPorts.end()) localHostPorts.erase(found);
}

std::optional<int> LocalPortOf(std::string_view host) {
    {
        const std::lock_guard lock(localHostsMutex);
        // "signin.brantel.localhost" is looked up as "signin"; a host without a dot is looked up
        // whole.
        if (const auto found = localHostPorts.find(host.substr(0, host.find('.'))); found != localHostPorts.end()) {
            return found->second == kNoPort ? std::nullopt : std::optional(found->second);
        }
    }
    return LocalBackendPort();
}

bool IsLoopbackOnly() {
    return isLoopbackOnly;
}

void SetLoopbackOnly(bool loopbackOnly) {
    isLoopbackOnly = loopbackOnly;
}

}  // namespace Brantel::Network
