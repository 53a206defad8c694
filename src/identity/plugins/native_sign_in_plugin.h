#pragma once

#include "identity/plugins/sign_in_plugin.h"

// The sign-ins that only some devices offer. This platform has none of them, so every request is refused at once
// unless a test marks the simulated service as supported.
namespace Brantel::Auth {

/// What the three share: the availability check and the login flow, which fail with `Failure`.
template <class Failure>
class NativeSignInPlugin : public SignInPlugin {
public:
    bool IsAvailable() const { return Sdk().Simulate.isSupported; }

protected:
    NativeSignInPlugin(const Log& logger, const AuthProvider& provider, std::string title)
        : SignInPlugin(logger, provider), _title(std::move(title)) {}

    void RequireAvailable() const;
    /// Shows the sign-in, and gives the token of the new session.
    Task<SignInTicket> StartLoginFlow(CancellationToken ct);

private:
    std::string _title;
};

template <class Failure>
void NativeSignInPlugin<Failure>::RequireAvailable() const {
    if (!IsAvailable()) Fail<Failure>("RequestCredentials called but " + _title + " is not available");
}

template <class Failure>
Task<SignInTicket> NativeSignInPlugin<Failure>::StartLoginFlow(CancellationToken ct) {
    const SignInResult result = co_await WithCancellation(Sdk().SignIn(), ct);
    if (result.outcome == SignInOutcome::Cancelled) Cancelled();
    if (!result.error.empty()) {
        _logger.ErrorFormat("StartLoginFlow Error: {0}", result.error);
        throw Failure(result.error);
    }
    const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket();
    if (!ticket) Fail<Failure>("StartLoginFlow Error: Request is not done!");
    co_return *ticket;
}

}  // namespace Brantel::Auth
