#include "platform/device/network.h"

#include <atomic>

namespace Brantel::Network {
namespace {

constexpr int kNoPort = 0;

std::atomic<bool> isOffline = false;
std::atomic<bool> isLoopbackOnly = false;
std::atomic<int> localBackendPort = kNoPort;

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

bool IsLoopbackOnly() {
    return isLoopbackOnly;
}

void SetLoopbackOnly(bool loopbackOnly) {
    isLoopbackOnly = loopbackOnly;
}

}  // namespace Brantel::Network
