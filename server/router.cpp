/*
 * Matches each request to a service's route and runs the handler under one lock and in one
 * transaction. The constructor sets up the sign-in side, then the tables, then their rows, and
 * from then on only the database changes. A request passes from `Handle` to `Dispatch`, which
 * finds the route, sweeps what is due, checks the token where the route asks for one and calls the
 * handler. Refusals travel as exceptions up to `Handle`, which turns them into replies.
 */
#include "server/router.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "server/seed.h"
#include "server/service.h"
#include "server/tokens.h"

namespace Brantel::Server {
namespace {

// `route` points into a registered service's own list; `arguments` holds one text for each "*", in
// path order.
struct Match {
    const Route* route;
    std::vector<std::string> arguments;
};

std::string HostLabel(const HttpRequest& request) {
    const std::string host = Strings::ToLower(request.headers.Find("Host").value_or(""));
    return Strings::Contains(host, ".localhost") ? host.substr(0, host.find('.')) : std::string(kApiHost);
}

std::optional<Match> MatchPath(const Route& route, const std::vector<std::string>& segments) {
    const std::vector<std::string> pattern = Strings::Split(route.path, '/');
    if (pattern.size() != segments.size()) return std::nullopt;
    Match match{&route};
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "*") {
            // Decoded only after the split, so "a%2Fb" fills a single "*" and reaches the handler
            // as "a/b". Fixed segments are compared undecoded.
            match.arguments.push_back(Strings::PercentDecode(segments[i]));
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return match;
}

/// Of the routes that fit, the one with the fewest wildcards.
Match FindRoute(const HttpRequest& request, SignInRole role) {
    const std::string host = HostLabel(request);
    const bool isSignIn = host == kSignInHost;
    if ((role == SignInRole::Elsewhere && isSignIn) || (role == SignInRole::Only && !isSignIn)) {
        throw Refusal(404, "There is no such service");
    }
    const std::vector<std::string> segments = Strings::Split(request.url.substr(0, request.url.find('?')), '/');
    std::optional<Match> best;
    for (const Service* service : Service::All()) {
        for (const Route& route : service->Routes) {
            if (route.method != request.method || route.host != host) continue;
            std::optional<Match> match = MatchPath(route, segments);
            if (match && (!best || match->arguments.size() < best->arguments.size())) best = std::move(match);
        }
    }
    if (!best) throw Refusal(404, "There is no such service");
    return *best;
}

std::map<std::string, std::string> ParseQuery(std::string_view target) {
    std::map<std::string, std::string> query;
    const size_t start = target.find('?');
    if (start == std::string_view::npos) return query;
    for (const std::string& pair : Strings::Split(target.substr(start + 1), '&', Strings::EmptyParts::Remove)) {
        const size_t equals = pair.find('=');
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        // "a=1&b&c=x=y" gives "1" for a, an empty text for b and "x=y" for c. A repeated name
        // keeps its last value.
        query[Strings::PercentDecode(pair.substr(0, equals))] = Strings::PercentDecode(value);
    }
    return query;
}

/// One machine has many loopback addresses, and a client may send from any of them.
std::string PeerName(std::string_view address) {
    if (address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.")) return "loopback";
    return std::string(address);
}

}  // namespace

Router::Router(const std::filesystem::path& databaseFile, std::filesystem::path contentFolder, SignInRole signIn,
               std::string signInKeyUrl, TimeSpan clockShift)
    : _clockShift(clockShift), _role(signIn), _database(databaseFile), _contentFolder(std::move(contentFolder)) {
    const std::filesystem::path folder = databaseFile.parent_path();
    // Exactly one of `_signInKey` and `_signIn` is set here, and `Dispatch` relies on that to give
    // handlers a key to check tickets with.
    if (signIn == SignInRole::Elsewhere) {
        // A key that an earlier edition made here has no business beside the game's data.
        std::error_code ignored;
        std::filesystem::remove(folder / SignInProvider::kKeyFile, ignored);
        _signInKey = std::make_unique<PublishedSignInKey>(PublishedSignInKey::FromUrl(std::move(signInKeyUrl)));
    } else {
        _signIn = std::make_unique<SignInProvider>(folder);
    }
    // The sign-in side alone keeps only the tables of the services that answer on its host.
    const auto isKept = [signIn](const Service& service) {
        // One route on another host is enough to leave a service out; a service without routes is
        // kept, as `all_of` holds for an empty list.
        return signIn != SignInRole::Only ||
               std::ranges::all_of(service.Routes, [](const Route& route) { return route.host == kSignInHost; });
    };
    for (const Service* service : Service::All()) {
        if (isKept(*service) && service->SweepDue) _sweeping.push_back(service);
    }
    // Schemas, seeds and players share one transaction, so a start that throws halfway commits
    // none of them. Every kept schema runs before the first seed, which may therefore use another
    // service's table.
    WithDatabase([&](Database& database) {
        for (const Service* service : Service::All()) {
            if (isKept(*service)) database.ExecuteScript(service->Schema);
        }
        const DateTime now = Now();
        for (const Service* service : Service::All()) {
            if (isKept(*service) && service->SeedRows) service->SeedRows(database, now);
        }
        // Leaves only the lambda, so the work so far is still committed.
        if (signIn == SignInRole::Only) return;
        SeedPlayers(database);
        Tokens::DropExpired(database, now);
    });
}

HttpResponse Router::Handle(const HttpRequest& request, std::string_view peer) {
    try {
        return Dispatch(request, peer);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.Status(), refusal.Message());
    } catch (const nlohmann::json::exception&) {
        // Must stand ahead of `std::exception`, its base, or a malformed body would be answered
        // with 500.
        return ErrorReply(400, "The body lacks a member or has one of the wrong type");
    } catch (const std::exception& error) {
        Diagnostics::Error("The backend failed to answer a request: " + DescribeException(error));
        return ErrorReply(500, "The server failed");
    }
}

// The mutex is not recursive: `work` must not call `WithDatabase` or `Sweep` on this router, or it
// would wait for itself. If `work` throws, `Commit` is skipped, and the transaction ends before
// the lock is released.
void Router::WithDatabase(const std::function<void(Database&)>& work) {
    const std::lock_guard lock(_mutex);
    Transaction transaction(_database);
    work(_database);
    transaction.Commit();
}

void Router::Sweep() {
    // Read without the lock, which holds because the list is filled in the constructor and never
    // changed after it.
    if (_sweeping.empty()) return;
    WithDatabase([&](Database& database) { SweepAt(database, Now()); });
}

void Router::SweepAt(Database& database, DateTime now) const {
    for (const Service* service : _sweeping) {
        service->SweepDue(database, now);
    }
}

DateTime Router::Now() const {
    return Clock::UtcNow() + _clockShift;
}

HttpResponse Router::Dispatch(const HttpRequest& request, std::string_view peer) {
    const Match match = FindRoute(request, _role);
    // Taken once, so that the sweep, the token's check and the handler all judge by the same
    // moment.
    const DateTime now = Now();
    // Ahead of the token's check, so that a session that something due has ended is refused from that moment; and in a
    // transaction of its own, which a refusal of this request does not roll back.
    if (!_sweeping.empty()) WithDatabase([&](Database& database) { SweepAt(database, now); });
    HttpResponse response;
    WithDatabase([&](Database& database) {
        Request call{.headers = request.headers,
                     .body = request.body,
                     .arguments = match.arguments,
                     .query = ParseQuery(request.url),
                     .peer = PeerName(peer),
                     .now = now,
                     .database = database,
                     .contentFolder = _contentFolder,
                     .signIn = _signIn.get(),
                     .signInKey = _signInKey ? _signInKey.get() : _signIn.get()};
        if (match.route->access == Access::Player) {
            const std::optional<std::string> owner = Tokens::OwnerOf(database, call.BearerToken(), call.now);
            if (!owner) throw Refusal(401, "The token is unknown or has expired");
            call.userId = *owner;
        }
        // The reply is only stored here; it leaves after `WithDatabase` has committed what the
        // handler wrote.
        response = match.route->handler(call);
    });
    return response;
}

}  // namespace Brantel::Server
