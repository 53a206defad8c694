#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "libs/http/http_requester.h"
#include "platform/sdk/sign_in_accounts.h"
#include "server/local_backend.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {

/// A backend with an empty database, to which the hosts under ".localhost" lead while it lives. It records requests.
///
///     backend.Switches().Add({.where = "POST api.brantel.localhost/v1.0/profile", .status = 500, .times = 1});
class TestBackend {
public:
    static constexpr const char* kApiUrl = "https://api.brantel.localhost";

    /// It publishes the packaged content unless another folder is given.
    explicit TestBackend(const std::filesystem::path& contentFolder = {});
    ~TestBackend();

    Server::Faults& Switches() { return _backend.Switches(); }
    void WithDatabase(const std::function<void(Server::Database&)>& work) { _backend.WithDatabase(work); }
    /// While down, connections are refused.
    void SetDown(bool down);

    std::string IssueToken(std::string_view userId, TimeSpan lifetime = TimeSpan::FromDays(1));
    /// The ticket as the sign-in services' own side signs it, whatever its fields.
    std::string SignedTicket(SignInTicket ticket) const;
    /// Gives the account this secret for every service, in place of the one that the services' side made or was given.
    void SetAccountSecret(std::string_view account, std::string_view secret);
    /// What a test that plays the seeded veteran types as the player's own secret; see `SetAccountSecret`.
    static constexpr std::string_view kVeteranSecret = "a veteran's own secret";
    /// Points `AppServices`, and so every REST service, at this backend as that player.
    void ConnectAppServices(std::string_view userId);

    /// A requester patient enough for a loaded machine.
    static Shared<IHttpRequester> MakeRequester();
    /// One whole exchange. A `url` that starts with "/" is below the API's address.
    static HttpResponse Send(std::string method, std::string url, std::string body = {}, std::string_view token = {});

private:
    TempFolder _folder;
    Server::LocalBackend _backend;
};

}  // namespace Brantel::Testing
