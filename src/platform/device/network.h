#pragma once

#include <optional>

/// What the device can reach. Any thread may call it.
namespace Brantel::Network {

/// While offline every request fails at once, also those to the local backend.
bool IsOffline();
void SetOffline(bool offline);

/// Requests to a host under ".localhost" that name no port go to this loopback port, as plain HTTP whatever their
/// scheme, with the host's name in the Host field. With no port set they are refused at once.
std::optional<int> LocalBackendPort();
void SetLocalBackendPort(std::optional<int> port);

/// When set, requests to anything but this machine fail at once. For tests.
bool IsLoopbackOnly();
void SetLoopbackOnly(bool loopbackOnly);

}  // namespace Brantel::Network
