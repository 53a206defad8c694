/*
 * Asks a list of resolvers in turn for the player's experiment, stores an answer that is worth
 * keeping and reports the result to analytics. A resolver's exception is logged and leads to the
 * next one, while failures in storing or reporting are logged and leave the answer as it is.
 * FromSettings puts the list together: remote, cached, default.
 */
#include "backend/abtesting/ab_service.h"

#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/file_storage.h"
#include "platform/base/describe.h"

namespace Brantel::ABTesting {

DESCRIBE(DefaultAbServiceSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.abtesting.default"));
    FIELD(BaseUrl);
    FIELD(PersistantPath);
}

Task<UserExperiment> DefaultAbService::GetUserExperiment(CancellationToken token) {
    const UserExperiment experiment = co_await AskResolvers(token);
    try {
        // Analytics takes plain texts, so an absent name is sent as an empty one. The caller still
        // gets the experiment with the name absent.
        Analytics::Wrapper::AnalyticsWrapper::UpdateABTesting(experiment.ExperimentId.value_or(""),
                                                              experiment.VariantId.value_or(""));
    } catch (const std::exception& error) {
        _log.Error(std::string("Exception while trying to log to analytics: ") + error.what());
    }
    co_return experiment;
}

// The order of the list is the order of preference, as the first resolver that does not throw ends
// the search. If the remote one throws and the cache holds a record, that record is returned and
// not stored again, since ShouldCacheResult is false there.
Task<UserExperiment> DefaultAbService::AskResolvers(CancellationToken token) {
    for (const Shared<IResolver>& handle : _resolvers) {
        IResolver& resolver = *handle;
        try {
            const UserExperiment experiment = co_await resolver.Resolve(token);
            if (resolver.ShouldCacheResult()) co_await CacheSafe(experiment);
            co_return experiment;
        } catch (const std::exception& error) {
            // On a reference to a polymorphic type, typeid gives the concrete resolver's type, not
            // IResolver.
            _log.Info("Resolver " + ShortTypeName(typeid(resolver)) + " failed with error: " + error.what());
        }
    }
    co_return {"", ""};  // No resolver answered.
}

Task<> DefaultAbService::CacheSafe(UserExperiment experiment) {
    try {
        co_await _cacheService->Cache(std::move(experiment));
    } catch (const std::exception& error) {
        _log.ErrorFormat("Caching failed with error: {0}", error.what());
    }
}

Shared<IAbService> DefaultAbServiceBuilder::FromSettings(const DefaultAbServiceSettings& settings,
                                                         Shared<Auth::IAuthIdentityTokenProvider> tokenProvider,
                                                         Shared<IHttpRequester> requester, const Log& log,
                                                         const std::string& persistentPath) {
    // The resolver keeps its own copy of the address, so it must be in the settings before this
    // call; a later change does not reach it.
    const auto remote =
        MakeShared<RemoteResolver>(log, std::move(tokenProvider), std::move(requester), settings.BaseUrl);
    // Far more than the player's experiments take. A damaged or foreign file of any size in the cache's place would
    // otherwise be read whole into memory at every start; a larger one fails the cached resolver instead.
    constexpr std::uintmax_t kLargestCacheBytes = 4 * 1024 * 1024;
    const auto cached = MakeShared<CachedResolver>(
        log, FileStorageFactory(log, persistentPath, kLargestCacheBytes).Create({settings.PersistantPath}));
    // `cached` is passed twice, as a resolver and as the place to store answers, so that what the
    // remote resolver brings is what a later failure falls back on.
    return MakeShared<DefaultAbService>(
        std::vector<Shared<IResolver>>{remote, cached, MakeShared<DefaultResolver>(log)}, cached, log);
}

}  // namespace Brantel::ABTesting
