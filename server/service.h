#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/date_time.h"
#include "platform/device/http_message.h"
#include "server/database.h"

namespace Brantel::Server {

class SignInKey;
class SignInProvider;

/// What a handler gets. Handlers run one at a time, each in a transaction that an exception rolls back.
struct Request {
    /// Answers 400 unless the body is a JSON object. So does any nlohmann exception out of a handler, such as that of
    /// `Json().at("name").get<std::string>()` for a missing or mistyped member.
    nlohmann::json Json() const;
    /// Empty without one.
    std::string BearerToken() const;

    const HttpHeaders& headers;
    const std::string& body;
    /// The decoded path segments that stand at the route's "*".
    std::vector<std::string> arguments;
    std::map<std::string, std::string> query;
    /// The owner of the bearer token; set for `Access::Player` routes.
    std::string userId;
    /// The machine that sent the request, by its address; every loopback address is "loopback". Empty when the request
    /// came by no connection.
    std::string peer;
    DateTime now;
    Database& database;
    /// The baked content that the server publishes.
    const std::filesystem::path& contentFolder;
    /// The simulated sign-in services' side, which signs their tickets; only where this backend hosts it.
    const SignInProvider* signIn = nullptr;
    /// What checks their tickets, wherever that side runs.
    const SignInKey* signInKey = nullptr;
};

/// Refuses with 400 unless the text is a JSON object nested no deeper than copying and printing it can bear. Every body
/// and every text from outside is parsed this way.
nlohmann::json ParseJsonObject(std::string_view text);

/// The body's "claimId": the id that the game gave a claim, so that the claim asked again gets the same answer. Empty
/// without one; 400 unless it is a text no longer than any id that the game makes.
std::string ClaimIdOf(const nlohmann::json& body);

HttpResponse JsonReply(const nlohmann::json& body, int status = 200);
HttpResponse EmptyReply(int status = 204);
/// The envelope {"error", "kind"}.
HttpResponse ErrorReply(int status, std::string_view message, int kind = 0);
/// An `ErrorReply` that tells the client, in whole seconds and at least one, when it may ask again.
HttpResponse RetryLaterReply(int status, std::string_view message, TimeSpan wait);

/// Thrown in a handler to answer with an `ErrorReply`.
class Refusal : public Exception {
public:
    Refusal(int status, std::string message) : Exception(std::move(message)), _status(status) {}

    int Status() const { return _status; }

private:
    int _status;
};

enum class Access {
    Anyone,
    /// Answers 401 without a token that `Tokens` knows.
    Player,
};

inline constexpr std::string_view kApiHost = "api";
/// Where the simulated sign-in services' own side answers.
inline constexpr std::string_view kSignInHost = "signin";

struct Route {
    std::string_view method;
    /// A "*" stands for one segment.
    std::string_view path;
    Access access;
    HttpResponse (*handler)(const Request&);
    /// The first label of the host's name. A request that names the server by its address goes to the API.
    std::string_view host = kApiHost;
};

/// One service of the backend. Each has a file in services/ that ends with its declaration:
///
///     const Service kNotes("CREATE TABLE IF NOT EXISTS notes (user_id TEXT PRIMARY KEY, text TEXT NOT NULL)",
///                          {{"GET", "/v1.0/notes", Access::Player, GetNotes}});
class Service {
public:
    /// Fills rows whose dates follow the time at which the database is opened, after every schema has run.
    using Seed = void (*)(Database& database, DateTime now);
    /// Finishes what is due by the backend's time, whether or not anybody asks: before every request, ahead of its
    /// token check, and about once a second between requests.
    using Sweep = void (*)(Database& database, DateTime now);

    /// The schema runs at every start, and so does the seed.
    Service(Sql schema, std::vector<Route> routes, Seed seed = nullptr, Sweep sweep = nullptr);
    explicit Service(std::vector<Route> routes) : Service("", std::move(routes)) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static const std::vector<const Service*>& All();

    const Sql Schema;
    const std::vector<Route> Routes;
    const Seed SeedRows;
    const Sweep SweepDue;
};

}  // namespace Brantel::Server
