/*
 * Signs in with Apple through the shared plugin's SDK. The first request runs the login flow and
 * keeps the credentials; later ones reuse them, with a new ticket when the SDK gives one, until
 * GetCredentialsState drops them.
 */
#include "identity/plugins/apple_sign_in_authentication.h"

namespace Brantel::Auth {

Task<AppleCredentials> AppleSignInAuthentication::RequestCredentials(CancellationToken ct) {
    RequireAvailable();
    if (_credentials) {
        // The backend takes each ticket once, so a kept one would be refused at the next link.
        if (const std::optional<SignInTicket> ticket = co_await Sdk().RequestTicket()) {
            _credentials->Token = ticket->ToString();
        }
        co_return *_credentials;
    }
    const SignInTicket ticket = co_await StartLoginFlow(ct);
    const std::string id(ticket.account.id);
    std::string token = ticket.ToString();
    // Checked before anything is kept, so after a failure the next request starts the login flow
    // again.
    if (id.empty() || token.empty()) Fail<AppleAuthException>("Failed to get Apple UserId: Invalid data.");
    // The e-mail field is built from the id and a fixed domain, not read from the account.
    _credentials = {id, std::string(ticket.account.name), id + "@brantel.localhost", std::move(token)};
    co_return *_credentials;
}

Task<AppleUserCredentialState> AppleSignInAuthentication::GetCredentialsState(std::string userID,
                                                                              CancellationToken ct) {
    RequireAvailable();
    const std::vector<SignInAccount> known = co_await WithCancellation(Sdk().LoadUsers({userID}), ct);
    if (Sdk().IsSignedIn() && Sdk().Account()->id == userID) co_return AppleUserCredentialState::Authorized;
    // The asked user is not the one signed in, so the next request must go through the login flow.
    _credentials.reset();
    co_return known.empty() ? AppleUserCredentialState::NotFound : AppleUserCredentialState::Revoked;
}

}  // namespace Brantel::Auth
