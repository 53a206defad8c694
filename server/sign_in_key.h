#pragma once

#include <string>

namespace Brantel::Server {

/// The key with which the simulated sign-in services sign their tickets and the backend checks them: the bytes of the
/// settings "brantel.signin", which a deployment overrides. Empty if the setting is missing, and then every ticket is
/// refused.
std::string SignInTicketKey();

}  // namespace Brantel::Server
