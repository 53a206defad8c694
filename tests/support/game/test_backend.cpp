/*
 * Runs a local backend over a temporary folder and points the app's network layer at its port
 * while the object lives. That route and the identity in AppServices are shared by the whole
 * process, so a second instance would take them over from the first, and destroying either clears
 * them for both. Tokens and account secrets go straight into the backend's database, while Send
 * and MakeRequester reach it over HTTP as a client would.
 */
#include "tests/support/game/test_backend.h"

#include "backend/rest/app_services.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/http/http_extensions.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/device/http_transfer.h"
#include "platform/device/network.h"
#include "server/sign_in_provider.h"
#include "server/tokens.h"

namespace Brantel::Testing {

// The folder is declared before the backend, so it exists when the backend is built on it and is
// removed only after the backend is gone.
TestBackend::TestBackend(const std::filesystem::path& contentFolder)
    : _backend({.dataFolder = _folder.Path(),
                .contentFolder = contentFolder.empty() ? AppFolders::Packaged() : contentFolder}) {
    Switches().StartRecording();
    SetDown(false);
}

TestBackend::~TestBackend() {
    // The route goes first, while the backend still exists, so that no new request is led to a
    // port that is closing.
    SetDown(true);
    Vovezur::AppServices::Instance().SetIdentity({});
}

void TestBackend::SetDown(bool down) {
    // Only the route changes: the backend and its database stay as they are, so coming back up
    // loses nothing.
    Network::SetLocalBackendPort(down ? std::nullopt : std::optional(_backend.Port()));
}

std::string TestBackend::IssueToken(std::string_view userId, TimeSpan lifetime) {
    std::string token;
    WithDatabase([&](Server::Database& database) {
        // The expiry counts from now, so a lifetime of minus one minute gives a token that has
        // already run out.
        token = Server::Tokens::Issue(database, userId, Clock::UtcNow() + lifetime);
    });
    return token;
}

std::string TestBackend::SignedTicket(SignInTicket ticket) const {
    // Signs with the backend's own data folder, and on a copy, so the caller's ticket stays as it
    // was.
    Server::SignInProvider(_folder.Path()).Sign(ticket);
    return ticket.ToString();
}

void TestBackend::ConnectAppServices(std::string_view userId) {
    Vovezur::AppServices& services = Vovezur::AppServices::Instance();
    services.Initialize(MakeRequester());
    services.SetupEndpoint(kApiUrl);
    // The token is issued once, here, and handed out for every request; it is not renewed when its
    // lifetime ends.
    services.SetIdentity(
        {.ProvideToken = [token = IssueToken(userId)](CancellationToken) { return TaskFromResult(token); }});
}

Shared<IHttpRequester> TestBackend::MakeRequester() {
    return MakeShared<HttpRequester>(Log(), nullptr, HttpRequester::Configuration{.Timeout = TimeSpan::FromMinutes(1)});
}

HttpResponse TestBackend::Send(std::string method, std::string url, std::string body, std::string_view token) {
    if (url.starts_with('/')) url.insert(0, kApiUrl);
    HttpRequest request{.method = std::move(method), .url = std::move(url), .body = std::move(body)};
    if (!token.empty()) HttpRequestMessageExtensions::Bearer(request, token);
    return TransferBlocking(request, {});
}

void TestBackend::SetAccountSecret(std::string_view account, std::string_view secret) {
    const std::string salt = Crypt::RandomBytes(16);
    WithDatabase([&](Server::Database& database) {
        // Clears the account's rows for every service, so that the one inserted next is the only
        // one left.
        database.Execute("DELETE FROM account_secrets WHERE account = ?", {std::string(account)});
        database.Execute("INSERT INTO account_secrets VALUES ('', ?, ?, ?)",
                         {std::string(account), Base64::Encode(salt),
                          Base64::Encode(Server::SignInProvider::SecretDigest(secret, salt))});
    });
}

}  // namespace Brantel::Testing
