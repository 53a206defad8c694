#pragma once

#include "platform/base/hold.h"

namespace Brantel::Server {
class LocalBackend;
}

namespace Brantel::Vovezur {

/// "local_backend.json".
struct LocalBackendSettings {
    /// The loopback port of a backend that runs by itself. With 0 the game starts its own.
    int Port = 0;
};

/// Makes the hosts under ".localhost" lead to a backend for as long as the hold lives. If none can be started the game
/// goes on as if it were down.
Hold StartBackend();

/// The backend inside this process, or null. For tests: the game itself speaks HTTP to it.
Server::LocalBackend* InProcessBackend();

}  // namespace Brantel::Vovezur
