#include "identity/plugins/amazon_authentication.h"

namespace Brantel::Auth {

Task<AmazonCredentials> AmazonAuthentication::RequestCredentials(CancellationToken ct) {
    RequireAvailable();
    if (_credentials) {
        // The backend takes each ticket once, so a kept one would be refused at the next link.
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
    if (!IsAvailable()) {
        _logger.Error("Disconnect( called but Amazon Login is not available");
        throw AuthenticationException("Disconnect called but Amazon Login is not available");
    }
    _credentials.reset();
    Sdk().SignOut();
}

}  // namespace Brantel::Auth
