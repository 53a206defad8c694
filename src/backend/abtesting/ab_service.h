#pragma once

#include <string>
#include <vector>

#include "backend/abtesting/ab_resolvers.h"

namespace Brantel::ABTesting {

/// "brantel.abtesting.default.json".
struct DefaultAbServiceSettings {
    /// The game sets it once the client manifest is loaded.
    std::string BaseUrl;
    std::string PersistantPath = "abtesting";
};

class IAbService : public Object {
public:
    virtual Task<UserExperiment> GetUserExperiment(CancellationToken token) = 0;
};

/// Takes the answer of the first resolver that has one, and tells analytics.
class DefaultAbService final : public IAbService {
public:
    DefaultAbService(std::vector<Shared<IResolver>> resolvers, Shared<ICachable> cacheService, Log log)
        : _log(log), _resolvers(std::move(resolvers)), _cacheService(std::move(cacheService)) {}

    Task<UserExperiment> GetUserExperiment(CancellationToken token) override;

private:
    Task<UserExperiment> AskResolvers(CancellationToken token);
    Task<> CacheSafe(UserExperiment experiment);

    Log _log;
    std::vector<Shared<IResolver>> _resolvers;
    Shared<ICachable> _cacheService;
};

namespace DefaultAbServiceBuilder {

/// A service that asks the backend, then the cache, and then answers "default", so it never fails.
Shared<IAbService> FromSettings(const DefaultAbServiceSettings& settings,
                                Shared<Auth::IAuthIdentityTokenProvider> tokenProvider,
                                Shared<IHttpRequester> requester, const Log& log, const std::string& persistentPath);

}  // namespace DefaultAbServiceBuilder
}  // namespace Brantel::ABTesting
