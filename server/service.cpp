#include "server/service.h"

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace Brantel::Server {
namespace {

constexpr int kMaxJsonDepth = 64;
/// The game's claim ids are GUIDs of 36 characters. Each claim keeps its id beside the mail or the code for as long
/// as the player's account lasts, so that without a bound a player kept a body's worth, 16 MB, for every mail and code
/// that they claimed, and the accounts that a machine may register filled the disk by gigabytes an hour.
constexpr size_t kLongestClaimId = 128;

std::vector<const Service*>& Registry() {
    static std::vector<const Service*> services;
    return services;
}

}  // namespace

nlohmann::json ParseJsonObject(std::string_view text) {
    // Copying or printing a tree recurses, so its depth must have a limit.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) throw Refusal(400, "The body is nested too deeply");
        return true;
    };
    nlohmann::json parsed = nlohmann::json::parse(text, limitDepth, false);
    if (!parsed.is_object()) throw Refusal(400, "The body must be a JSON object");
    return parsed;
}

nlohmann::json Request::Json() const {
    return ParseJsonObject(body);
}

std::string Request::BearerToken() const {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string authorization = headers.Find("Authorization").value_or("");
    return Strings::StartsWithIgnoreCase(authorization, kScheme) ? authorization.substr(kScheme.size()) : "";
}

std::string ClaimIdOf(const nlohmann::json& body) {
    const std::string id = body.value("claimId", std::string());
    if (id.size() > kLongestClaimId) throw Refusal(400, "The claim id is too long");
    return id;
}

HttpResponse JsonReply(const nlohmann::json& body, int status) {
    return {.status = status,
            .headers = {{"Content-Type", "application/json"}},
            .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpResponse EmptyReply(int status) {
    return {.status = status};
}

HttpResponse ErrorReply(int status, std::string_view message, int kind) {
    return JsonReply({{"error", message}, {"kind", kind}}, status);
}

HttpResponse RetryLaterReply(int status, std::string_view message, TimeSpan wait) {
    const int64_t seconds = (wait.Ticks() + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond;
    HttpResponse reply = ErrorReply(status, message);
    reply.headers.Set("Retry-After", std::to_string(std::max<int64_t>(seconds, 1)));
    return reply;
}

Service::Service(Sql schema, std::vector<Route> routes, Seed seed, Sweep sweep)
    : Schema(schema), Routes(std::move(routes)), SeedRows(seed), SweepDue(sweep) {
    Registry().push_back(this);
}

const std::vector<const Service*>& Service::All() {
    return Registry();
}

}  // namespace Brantel::Server
