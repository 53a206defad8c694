/*
 * Finds a player's experiment from the backend, from a stored copy or as a fixed default, and
 * turns it to and from JSON. The remote resolver posts the audience parameters with a bearer token
 * and reads the answer; the cached one reads back what its Cache method stored, in the same JSON
 * form. A resolver that has no answer throws, which lets the caller go on to the next.
 */
#include "backend/abtesting/ab_resolvers.h"

#include <nlohmann/json.hpp>

#include "identity/auth/auth_contracts.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/http/http_extensions.h"
#include "platform/base/clock.h"

namespace Brantel::ABTesting {
namespace {

constexpr const char* kCacheKey = "brantel_ab_testing.tmp";
constexpr int kAttempts = 2;
constexpr int kNoContent = 204;

nlohmann::ordered_json Text(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
}

/// A record that an answer or the cache lacks.
UserExperiment Required(std::optional<UserExperiment> experiment) {
    // Deserialize reads the JSON text "null" as no record, which is valid there but is no answer
    // for a resolver.
    if (!experiment) throw FormatException("The text holds no experiment");
    return *experiment;
}

std::string MatchRequestBody() {
    std::vector<std::pair<std::string, std::string>> metrics;
    for (const auto& [key, value] : Audience::AudienceManager::GetAudienceParams()) {
        metrics.emplace_back(key, value);
    }
    return "{\"metrics\":" + AbSerializer::Serialize(metrics) + '}';
}

}  // namespace

std::string AbSerializer::Serialize(const std::optional<UserExperiment>& experiment) {
    if (!experiment) return "null";
    return nlohmann::ordered_json{{"experimentId", Text(experiment->ExperimentId)},
                                  {"variantId", Text(experiment->VariantId)}}
        .dump();
}

std::string AbSerializer::Serialize(const std::vector<std::pair<std::string, std::string>>& map) {
    // Starts as an object because a default value would be null, and an empty map must give "{}".
    // Of entries with the same key the last value wins: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) {
        object[key] = value;
    }
    return object.dump();
}

std::optional<UserExperiment> AbSerializer::Deserialize(const std::string& text) {
    const nlohmann::json record = nlohmann::json::parse(text);
    if (record.is_null()) return std::nullopt;
    if (!record.is_object()) throw FormatException("The text holds no experiment");
    // With {"experimentId":"e1"} the experiment is "e1" and the variant is absent. A number in
    // place of the text makes get throw.
    const auto member = [&](const char* key) -> std::optional<std::string> {
        const auto found = record.find(key);
        if (found == record.end() || found->is_null()) return std::nullopt;
        return found->get<std::string>();
    };
    return UserExperiment{member("experimentId"), member("variantId")};
}

Task<UserExperiment> RemoteResolver::Resolve(CancellationToken token) {
    HttpRequest request{.method = "POST", .url = GetUserExperimentUri()};
    HttpRequestMessageExtensions::WriteJson(request, MatchRequestBody());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Set anew for each attempt, since the refresh after a 401 may have changed the token. The
        // body is built once and is the same for both.
        HttpRequestMessageExtensions::Bearer(request, co_await ProvideLiveToken(token));
        const HttpResponse response = co_await _requester->Request(request, token);
        if (response.status == InternalHttpStatusCode::UNAUTHORIZED) {
            co_await _identityTokenProvider->RefreshIdentityToken(token);
            continue;
        }
        if (!response.IsSuccess()) {
            throw NetworkException(fmt::format("ABTesting microservices returned {}. {}",
                                               HttpStatusName(response.status), response.reasonPhrase));
        }
        // A 204 has no body, and parsing an empty text would throw, so the status is tested first.
        co_return response.status == kNoContent ? UserExperiment::Default()
                                                : Required(AbSerializer::Deserialize(response.body));
    }
    // Reached when both attempts got a 401. This is an answer and not a failure, so the service
    // does not go on to the cached resolver.
    co_return UserExperiment::Default();
}

// Refreshes a token that is invalid or expired by the clock before it is sent, which saves a
// request that would be refused. The token fetched after the refresh is not checked again; if the
// backend refuses it, Resolve's second attempt follows.
Task<std::string> RemoteResolver::ProvideLiveToken(CancellationToken token) {
    const Auth::AuthIdentityToken identity = co_await _identityTokenProvider->ProvideIdentityToken(token);
    if (identity.IsValidAndNotExpiredAt(Clock::UtcNow())) co_return identity.Token;
    co_await _identityTokenProvider->RefreshIdentityToken(token);
    co_return (co_await _identityTokenProvider->ProvideIdentityToken(token)).Token;
}

Task<UserExperiment> CachedResolver::Resolve(CancellationToken token) {
    try {
        // A failed read, damaged JSON and a stored "null" all end in the catch below and leave as
        // one kind of exception.
        co_return Required(AbSerializer::Deserialize(co_await _storage->Read(kCacheKey, token)));
    } catch (const std::exception& error) {
        throw Exception(fmt::format("No cached experiment or variant found {}", error.what()));
    }
}

Task<> CachedResolver::Cache(UserExperiment experiment) {
    // Must use the key that Resolve reads. The default pair is stored as
    // {"experimentId":"default","variantId":"default"}.
    _storage->Write(kCacheKey, AbSerializer::Serialize(experiment));
    return CompletedTask();
}

}  // namespace Brantel::ABTesting
