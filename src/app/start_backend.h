#pragma once

#include "platform/base/hold.h"

namespace Brantel::Server {
class LocalBackend;
}

namespace Brantel::Vovezur {

class SignInProcess;

/// "local_backend.json".
struct LocalBackendSettings {
    /// The loopback port of a backend that runs by itself. With 0 the game starts its own.
    int Port = 0;
};

/// Where the simulated sign-in services' own side runs, beside a backend that the game starts itself.
enum class SignInSide {
    /// In a process of its own, so that the key that signs their tickets is never in the game's memory. If it cannot
    /// start, signing in fails as it does offline.
    OwnProcess,
    /// In the backend inside this process, for tests and tools that keep a clock of their own: that side must judge
    /// the tickets' times by it.
    ThisProcess,
};

/// Makes the hosts under ".localhost" lead to a backend for as long as the hold lives. If none can be started the game
/// goes on as if it were down. A backend that runs by itself hosts the sign-in side too.
Hold StartBackend(SignInSide signIn = SignInSide::OwnProcess);

/// Whether the hold of a `StartBackend` is alive, whether or not a backend could start.
bool IsBackendStarted();

/// Starts the sign-in side's program of the `StartBackend` that follows, so that it starts while other work goes on,
/// such as the window's opening. Only once the data folder is held: the program keeps its data there. A `StartBackend`
/// that needs no such program ends it.
void SpawnSignInSide();

/// The backend inside this process, or null. For tests: the game itself speaks HTTP to it.
Server::LocalBackend* InProcessBackend();
/// The process of the sign-in side that the game started, or null. For tests.
const SignInProcess* RunningSignInProcess();

}  // namespace Brantel::Vovezur
