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

std::string Serialize(const UserExperiment& experiment) {
    return nlohmann::json{{"experimentId", experiment.ExperimentId}, {"variantId", experiment.VariantId}}.dump();
}

/// A name that is missing or null reads as empty.
UserExperiment Deserialize(const std::string& text) {
    nlohmann::json record = nlohmann::json::parse(text);
    if (!record.is_object()) throw FormatException("The text holds no experiment");
    const auto name = [&](const char* key) { return record[key].is_null() ? "" : record[key].get<std::string>(); };
    return {name("experimentId"), name("variantId")};
}

std::string MatchRequestBody() {
    nlohmann::json metrics = nlohmann::json::object();
    for (const auto& [key, value] : Audience::AudienceManager::GetAudienceParams())
        metrics[key] = value;
    return nlohmann::json{{"metrics", metrics}}.dump();
}

}  // namespace

Task<UserExperiment> RemoteResolver::Resolve(CancellationToken token) {
    HttpRequest request{.method = "POST", .url = GetUserExperimentUri()};
    HttpRequestMessageExtensions::WriteJson(request, MatchRequestBody());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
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
        co_return response.status == kNoContent ? UserExperiment() : Deserialize(response.body);
    }
    co_return UserExperiment();
}

Task<std::string> RemoteResolver::ProvideLiveToken(CancellationToken token) {
    const Auth::AuthIdentityToken identity = co_await _identityTokenProvider->ProvideIdentityToken(token);
    if (identity.IsValidAndNotExpiredAt(Clock::UtcNow())) co_return identity.Token;
    co_await _identityTokenProvider->RefreshIdentityToken(token);
    co_return (co_await _identityTokenProvider->ProvideIdentityToken(token)).Token;
}

Task<UserExperiment> CachedResolver::Resolve(CancellationToken token) {
    try {
        co_return Deserialize(co_await _storage->Read(kCacheKey, token));
    } catch (const std::exception& error) {
        throw Exception(fmt::format("No cached experiment or variant found {}", error.what()));
    }
}

Task<> CachedResolver::Cache(UserExperiment experiment) {
    return _storage->WriteTransactional(kCacheKey, Serialize(experiment), CancellationToken());
}

}  // namespace Brantel::ABTesting
