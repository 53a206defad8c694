/*
 * Implements the Apple, Game Center and Amazon sign-ins on a shared availability check and login
 * flow. Apple and Amazon run the login flow once, keep the resulting record, and on later requests
 * renew only its token. Game Center skips that flow and builds a whole new signed record for each
 * request. Every public operation here checks availability before it touches the service's
 * session.
 */
#include "identity/plugins/native_sign_in_plugins.h"

#include "platform/base/clock.h"

namespace Brantel::Auth {
namespace {

constexpr const char* kPublicKeyUrl = "https://signin.brantel.localhost/key";

}  // namespace

// Defined in a source file, so the template is instantiated only for uses in this file; a plugin
// defined elsewhere could not link against it without an explicit instantiation here.
template <class Failure>
void NativeSignInPlugin<Failure>::RequireAvailable() const {
    if (!IsAvailable()) Fail<Failure>("RequestCredentials called but " + _title + " is not available");
}

template <class Failure>
Task<SignInTicket> NativeSignInPlugin<Failure>::StartLoginFlow(CancellationToken ct) {
    // Waiting with the token lets a caller give up while the sign-in is still open.
    const SignInResult result = co_await WithCancellation(Sdk().SignIn(), ct);
    // Tested before the error text, so a closed sign-in is thrown as a cancellation even if the
    // service also gave an error.
    if (result.outcome == SignInOutcome::Cancelled) Cancelled();
    if (!result.error.empty()) {
        _logger.ErrorFormat("StartLoginFlow Error: {0}", result.error);
        // Thrown directly rather than through Fail, because the log line has a prefix while the
        // exception carries the service's own text.
        throw Failure(result.error);
    }
    const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket();
    if (!ticket) Fail<Failure>("StartLoginFlow Error: Request is not done!");
    co_return *ticket;
}

Task<AppleCredentials> AppleSignInAuthentication::RequestCredentials(CancellationToken ct) {
    RequireAvailable();
    // With a record kept, the sign-in is not shown again: id, name and email are reused and only
    // the token changes.
    if (_credentials) {
        // The backend takes each ticket once.
        if (const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket()) {
            _credentials->Token = ticket->ToString();
        }
        co_return *_credentials;
    }
    const SignInTicket ticket = co_await StartLoginFlow(ct);
    const std::string id(ticket.account.id);
    // Checked before the record is stored, so a record without an id is never kept and the next
    // request starts the login flow again.
    if (id.empty()) Fail<AppleAuthException>("Failed to get Apple UserId: Invalid data.");
    // The email is built from the id and a fixed domain, not received from the service.
    // DetectionStatus keeps its default, Unknown.
    _credentials = {id, std::string(ticket.account.name), id + "@brantel.localhost", ticket.ToString()};
    co_return *_credentials;
}

Task<AppleUserCredentialState> AppleSignInAuthentication::GetCredentialsState(std::string userID,
                                                                              CancellationToken ct) {
    RequireAvailable();
    const std::vector<SignInAccount> known = co_await WithCancellation(Sdk().LoadUsers({userID}), ct);
    // The current session outranks the lookup: if its player has this id, the answer is Authorized
    // whatever was found. Otherwise an id that the lookup found is Revoked, and one that it did
    // not find is NotFound.
    if (Sdk().IsSignedIn() && Sdk().Account()->id == userID) co_return AppleUserCredentialState::Authorized;
    // Without the record, the next RequestCredentials goes through the full login flow.
    _credentials.reset();
    co_return known.empty() ? AppleUserCredentialState::NotFound : AppleUserCredentialState::Revoked;
}

Task<GameCenterCredentials> GameCenterAuthentication::RequestCredentials(CancellationToken ct) {
    RequireAvailable();
    // A signature is good once, so every request has its own.
    if (!Sdk().IsSignedIn()) co_await Sdk().SignIn();
    // Held across the wait for the code, so the id and name are still there to read if the session
    // ends meanwhile.
    const std::optional<SignInAccount> player = Sdk().Account();
    if (!player) Fail<GameCenterAuthException>("StartLoginFlow Error: Could not authenticate the local player!");
    ct.ThrowIfCancellationRequested();

    const std::optional<SignInTicket> signature = SignInTicket::Parse(co_await Sdk().RequestAuthCode());
    // Failing before the assignment below leaves an earlier record in place.
    if (!signature) {
        Fail<GameCenterAuthException>("Failed to get GameCenter identity verification signature: Invalid data.");
    }
    _credentials = {.PlayerId = std::string(player->id),
                    .PlayerName = std::string(player->name),
                    .PublicKeyUrl = kPublicKeyUrl,
                    .Salt = signature->serial,
                    .Signature = signature->ToString(),
                    .Timestamp = SaturatingCast<uint64_t>(Clock::UtcNow().ToUnixMilliseconds())};
    co_return *_credentials;
}

Task<AmazonCredentials> AmazonAuthentication::RequestCredentials(CancellationToken ct) {
    RequireAvailable();
    // As with Apple, a kept record means no second sign-in, only a new ticket in AuthToken.
    if (_credentials) {
        if (const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket()) {
            _credentials->AuthToken = ticket->ToString();
        }
        co_return *_credentials;
    }
    const SignInTicket ticket = co_await StartLoginFlow(ct);
    _credentials = {std::string(ticket.account.id), std::string(ticket.account.name), ticket.ToString()};
    co_return *_credentials;
}

void AmazonAuthentication::Disconnect() {
    // Refused before the record or the session is touched.
    if (!IsAvailable()) {
        _logger.Error("Disconnect( called but Amazon Login is not available");
        throw AuthenticationException("Disconnect called but Amazon Login is not available");
    }
    _credentials.reset();
    Sdk().SignOut();
}

}  // namespace Brantel::Auth
