#pragma once

#include <optional>
#include <string_view>

/// What the device can reach. Any thread may call it.
namespace Brantel::Network {

/// While offline every request fails at once, also those to the local backend.
bool IsOffline();
void SetOffline(bool offline);

/// Requests to a host under ".localhost" that name no port go to this loopback port, as plain HTTP whatever their
/// scheme, with the host's name in the Host field. With no port set they are refused at once.
std::optional<int> LocalBackendPort();
void SetLocalBackendPort(std::optional<int> port);

/// Requests to the hosts under ".localhost" whose first label is this one, such as "signin" for
/// "signin.brantel.localhost", go to this loopback port instead of the local backend's; with no port they are refused
/// at once. `ForgetLocalHostPort` sends them to the local backend again.
void SetLocalHostPort(std::string_view label, std::optional<int> port);
void ForgetLocalHostPort(std::string_view label);
/// Where a request to that host under ".localhost" goes; nothing if it is refused.
std::optional<int> LocalPortOf(std::string_view host);

/// When set, requests to anything but this machine fail at once. For tests.
bool IsLoopbackOnly();
void SetLoopbackOnly(bool loopbackOnly);

}  // namespace Brantel::Network
