#pragma once

#include <string>

#include "libs/core/storage/storage.h"
#include "libs/http/http_requester.h"

namespace Brantel::Auth {
class IAuthIdentityTokenProvider;
}

namespace Brantel::ABTesting {

/// The experiment and the variant that a player belongs to. The default one stands for none.
struct UserExperiment {
    bool operator==(const UserExperiment&) const = default;

    std::string ExperimentId = "default";
    std::string VariantId = "default";
};

/// One source of the player's assignment.
class IResolver : public Object {
public:
    virtual bool ShouldCacheResult() const { return false; }
    virtual Task<UserExperiment> Resolve(CancellationToken token) = 0;
};

class ICachable {
public:
    virtual ~ICachable() = default;
    virtual Task<> Cache(UserExperiment experiment) = 0;
};

/// Asks the backend, which assigns the player by their audience properties.
class RemoteResolver final : public IResolver {
public:
    RemoteResolver(Shared<Auth::IAuthIdentityTokenProvider> identityTokenProvider, Shared<IHttpRequester> requester,
                   std::string baseUrl)
        : _requester(std::move(requester)),
          _identityTokenProvider(std::move(identityTokenProvider)),
          _baseUrl(std::move(baseUrl)) {}

    bool ShouldCacheResult() const override { return true; }
    Task<UserExperiment> Resolve(CancellationToken token) override;
    std::string GetUserExperimentUri() const { return _baseUrl + "/v1.0/abtesting/match"; }

private:
    Task<std::string> ProvideLiveToken(CancellationToken token);

    Shared<IHttpRequester> _requester;
    Shared<Auth::IAuthIdentityTokenProvider> _identityTokenProvider;
    std::string _baseUrl;
};

/// The backend's last answer, kept in a file.
class CachedResolver final : public IResolver, public ICachable {
public:
    explicit CachedResolver(Shared<IStorage> storage) : _storage(std::move(storage)) {}

    Task<UserExperiment> Resolve(CancellationToken token) override;
    Task<> Cache(UserExperiment experiment) override;

private:
    Shared<IStorage> _storage;
};

class DefaultResolver final : public IResolver {
public:
    Task<UserExperiment> Resolve(CancellationToken) override { return TaskFromResult(UserExperiment()); }
};

}  // namespace Brantel::ABTesting
