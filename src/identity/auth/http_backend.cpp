/*
 * Carries out the auth operations over HTTP. Each one builds a POST, adds a bearer token or a JSON
 * body where it needs one, and gives it to `Send` together with the status rule for that
 * operation. On a failed response the rule throws for the statuses it knows, and `Send` throws a
 * general exception for the rest. A successful body is read into a `StateResponse`, from which the
 * `Extract...` functions take the parts the operation returns, throwing if a required one is
 * missing.
 */
#include "identity/auth/http_backend.h"

#include <fmt/core.h>

#include "identity/auth/auth_exception.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth/provider_exception.h"
#include "identity/auth/retry_later_exception.h"
#include "libs/http/http_extensions.h"
#include "platform/base/text.h"

namespace Brantel::Auth {
namespace {

using namespace InternalHttpStatusCode;
using HttpRequestMessageExtensions::Bearer;
using HttpRequestMessageExtensions::WriteJson;

constexpr int kPreconditionFailed = 412;

// Returns quietly on any other status, so a rule can list its cases one after another and the
// matching one throws. A 404 with the phrase "Not Found" gives "User not found: Not Found".
template <class Refusal>
void RefuseOn(int64_t status, const HttpResponse& response, std::string_view message) {
    if (response.status == status) throw Refusal(fmt::format("{}: {}", message, response.reasonPhrase));
}

// For exceptions that also carry the provider, so that the catcher can tell which one was
// concerned without reading the message.
template <class Refusal>
void RefuseOn(int64_t status, const HttpResponse& response, std::string_view message, const AuthProvider& provider) {
    if (response.status != status) return;
    throw Refusal(provider, fmt::format("{} {}: {}", message, provider.ToString(), response.reasonPhrase));
}

// Belongs in the rules of the operations that send a bearer token: `WhoAmI`, `Connect` and
// `Disconnect`.
void CheckIdentityToken(const HttpResponse& response) {
    RefuseOn<InvalidIdentityTokenException>(UNAUTHORIZED, response, "Invalid or expired identity token");
}

// The meaning of 400 depends on the operation: bad credentials here, a bad refresh token in
// `RefreshRule`, a missing link in `DisconnectRule`. This is why no single rule can serve them
// all.
void CheckCredentials(const HttpResponse& response, const AuthProvider& provider) {
    RefuseOn<ProviderCredentialsException>(BAD_REQUEST, response, "Invalid credentials for provider", provider);
}

constexpr int kTooManyRequests = 429;

/// A refusal for now, with the wait that the backend gave: the caller registers again once it is over. Taken as any
/// other failure, it left a first start without an account for the whole session.
void RegisterRule(const HttpResponse& response, const AuthProvider&) {
    if (response.status != kTooManyRequests) return;
    const std::optional<int> seconds = Strings::ParseInt(response.headers.Find("Retry-After").value_or(""));
    // Without a usable wait the rule just returns, and `Send` reports the 429 as a general
    // failure. A header of "30" gives a wait of 30 s and "0" an empty one, while "-1" is not
    // taken.
    if (!seconds || *seconds < 0) return;
    throw RetryLaterException(TimeSpan::FromSeconds(*seconds),
                              fmt::format("Registration refused for {} s: {}", *seconds, response.reasonPhrase));
}

// `DefaultAuthService` promises to hold no identity once the refresh token or the user is
// rejected, so only statuses that really mean this may be mapped to these two exceptions. A 500,
// for example, passes through and becomes an `InvalidResponseException`.
void RefreshRule(const HttpResponse& response, const AuthProvider&) {
    RefuseOn<InvalidRefreshTokenException>(BAD_REQUEST, response, "Invalid refresh token");
    RefuseOn<InvalidUserException>(NOT_FOUND, response, "User not found");
}

void WhoAmIRule(const HttpResponse& response, const AuthProvider&) {
    CheckIdentityToken(response);
    RefuseOn<InvalidUserException>(NOT_FOUND, response, "User not found for token");
}

// A login sends no identity token, so 401 has no meaning of its own here and ends as a general
// failure.
void LoginRule(const HttpResponse& response, const AuthProvider& provider) {
    CheckCredentials(response, provider);
    RefuseOn<InvalidUserException>(NOT_FOUND, response, "User not found for token");
}

void ConnectRule(const HttpResponse& response, const AuthProvider& provider) {
    CheckCredentials(response, provider);
    CheckIdentityToken(response);
    // Two kinds of conflict are kept apart: 409 says that the provider account is already linked,
    // 412 that this user already has a link to the provider.
    RefuseOn<ProviderConflictException>(CONFLICT, response, "Provider account is already linked", provider);
    RefuseOn<ProviderAlreadyLinkedException>(kPreconditionFailed, response, "User is already linked to provider",
                                             provider);
}

void DisconnectRule(const HttpResponse& response, const AuthProvider& provider) {
    RefuseOn<ProviderNotLinkedException>(BAD_REQUEST, response, "User is not linked to provider", provider);
    CheckIdentityToken(response);
}

std::string ProviderAction(const AuthProvider& provider, std::string_view action) {
    // Escaped, as the provider of a link to remove comes from the backend's own answer: an id such as "../x" or one
    // with a "?" would otherwise send the call, with the player's bearer token, to another path.
    return fmt::format("{}/{}", Strings::PercentEncode(provider.ID()), action);
}

AuthUser ExtractUser(const StateResponse& state) {
    if (!state.User) throw InvalidResponseException("No user in backend response");
    std::vector<AuthUserLink> links;
    // An answer without a list of links counts as a user with no links, not as an error.
    if (state.User->Links) {
        for (const LinkResponse& link : *state.User->Links) {
            // A link without a type is kept with a default provider instead of being dropped, so
            // the result has as many links as the answer.
            links.push_back({link.Type ? AuthProvider(*link.Type) : AuthProvider(), link.ID});
        }
    }
    if (state.User->ID.empty()) throw InvalidResponseException("Invalid user in backend response");
    return {state.User->ID, state.User->Name, state.User->ProfilePictureUrl, std::move(links)};
}

// Not used for `Connect` and `Disconnect`: an `AuthLinkChange` has no refresh token, so their
// answers may come without one.
AuthRefreshToken ExtractRefreshToken(const StateResponse& state) {
    if (state.RefreshToken.empty()) throw InvalidResponseException("Invalid refresh token in response");
    return {state.RefreshToken};
}

}  // namespace

HttpBackend::HttpBackend(const Log& logger, Shared<IAuthClock> clock, Shared<IHttpRequester> requester, Url baseUri,
                         std::string version)
    : _logger(logger),
      _clock(std::move(clock)),
      _requester(std::move(requester)),
      _baseUri(std::move(baseUri)),
      _version(std::move(version)) {}

Task<AuthStoredIdentity> HttpBackend::Register(CancellationToken ct) {
    // The provider is left empty where none is involved. `RegisterRule`, `RefreshRule` and
    // `WhoAmIRule` take that parameter only to fit `StatusRule` and never read it.
    co_return ExtractIdentity(co_await Send(Post("register"), RegisterRule, {}, ct));
}

Task<AuthStoredIdentity> HttpBackend::Refresh(AuthRefreshToken refreshToken, std::optional<std::string> fbAccessToken,
                                              CancellationToken ct) {
    HttpRequest request = Post("refresh");
    WriteJson(request, AuthJsonHttpSerializer(), RefreshRequest{refreshToken.Token, fbAccessToken});
    co_return ExtractIdentity(co_await Send(request, RefreshRule, {}, ct));
}

Task<AuthUser> HttpBackend::WhoAmI(AuthIdentityToken identityToken, CancellationToken ct) {
    HttpRequest request = Post("whoami");
    Bearer(request, identityToken.Token);
    co_return ExtractUser(co_await Send(request, WhoAmIRule, {}, ct));
}

Task<AuthStoredIdentity> HttpBackend::Login(AuthProviderCredentials credentials, CancellationToken ct) {
    HttpRequest request = Post(ProviderAction(credentials.Provider, "login"));
    WriteJson(request, AuthJsonHttpSerializer(), credentials.Parameters);
    co_return ExtractIdentity(co_await Send(request, LoginRule, credentials.Provider, ct));
}

Task<AuthLinkChange> HttpBackend::Connect(AuthIdentityToken identityToken, AuthProviderCredentials credentials,
                                          CancellationToken ct) {
    HttpRequest request = Post(ProviderAction(credentials.Provider, "connect"));
    Bearer(request, identityToken.Token);
    WriteJson(request, AuthJsonHttpSerializer(), credentials.Parameters);
    const StateResponse state = co_await Send(request, ConnectRule, credentials.Provider, ct);
    co_return {ExtractUser(state), ExtractIdentityToken(state)};
}

Task<AuthLinkChange> HttpBackend::Disconnect(AuthIdentityToken identityToken, AuthProvider provider,
                                             CancellationToken ct) {
    HttpRequest request = Post(ProviderAction(provider, "disconnect"));
    Bearer(request, identityToken.Token);
    const StateResponse state = co_await Send(request, DisconnectRule, provider, ct);
    co_return {ExtractUser(state), ExtractIdentityToken(state)};
}

HttpRequest HttpBackend::Post(std::string_view action) const {
    // The leading slash makes the path absolute, so it replaces any path in `_baseUri` instead of
    // extending it. Version "v1" and action "refresh" give the path "/v1/auth/refresh".
    return {.method = "POST", .url = _baseUri.Resolve(fmt::format("/{}/auth/{}", _version, action)).ToString()};
}

// `request` and `provider` are taken by value because both are read again after the wait, when a
// caller's temporary could be gone.
Task<StateResponse> HttpBackend::Send(HttpRequest request, StatusRule rule, AuthProvider provider,
                                      CancellationToken ct) {
    const HttpResponse response = co_await _requester->Request(request, ct);
    if (!response.IsSuccess()) {
        // Has to come before the general exception, which would otherwise hide the specific ones.
        // If the request itself throws, no rule runs and that exception goes to the caller as it
        // is.
        rule(response, provider);
        throw InvalidResponseException(
            fmt::format("Failed {} {}, reason: {}", request.method, request.url, response.reasonPhrase));
    }
    co_return HttpResponseMessageExtensions::ReadJson<StateResponse>(response, AuthJsonHttpSerializer());
}

AuthIdentityToken HttpBackend::ExtractIdentityToken(const StateResponse& state) const {
    if (state.IdentityToken.empty()) throw InvalidResponseException("Invalid identity token in response");
    // The backend sends a lifetime in seconds, not a point in time, and it is counted from the
    // moment the answer is read, on the local clock. A TTL of 3600 read at 12:00:00 gives an
    // expiry at 13:00:00.
    return {state.IdentityToken, _clock->NowUTC().AddSeconds(state.IdentityTokenTTL)};
}

AuthStoredIdentity HttpBackend::ExtractIdentity(const StateResponse& state) const {
    // Braces evaluate from left to right, so an answer that lacks several parts is reported for
    // the user first, then the refresh token, then the identity token.
    return {ExtractUser(state), ExtractRefreshToken(state), ExtractIdentityToken(state)};
}

Shared<IAuthBackend> HttpBackendBuilder::Build(const Log& logger, Shared<IAuthClock> clock) const {
    // Checked here and not in the constructor, as the fields are public and may still change until
    // the backend is built.
    if (!Endpoint) {
        throw ArgumentException(
            "Invalid endpoint uri in HttpBackendBuilder, please specify a valid URI (Parameter 'Endpoint')");
    }
    if (Version.empty()) {
        throw ArgumentException(
            "Invalid endpoint uri in HttpBackendBuilder, please specify a valid version (Parameter 'Version')");
    }
    // Works on a copy, as the method is const. `Requester` stays null, so a second `Build` makes
    // another requester of its own, whereas one that was set is shared by all backends built from
    // here.
    Shared<IHttpRequester> requester = Requester;
    if (!requester) requester = MakeShared<HttpRequester>(logger);
    return MakeShared<HttpBackend>(logger, std::move(clock), std::move(requester), *Endpoint, Version);
}

}  // namespace Brantel::Auth
