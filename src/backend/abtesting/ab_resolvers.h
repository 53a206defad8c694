#pragma once

#include <optional>
#include <string>

#include "libs/core/storage/storage.h"
#include "libs/http/http_requester.h"

namespace Brantel::Auth {
class IAuthIdentityTokenProvider;
}

namespace Brantel::ABTesting {

/// The experiment and the variant that a player belongs to. Either may be absent, as the backend may leave one out.
struct UserExperiment {
    /// "default" / "default", which stands for none.
    static UserExperiment Default() { return {"default", "default"}; }

    bool operator==(const UserExperiment&) const = default;

    std::optional<std::string> ExperimentId;
    std::optional<std::string> VariantId;
};

/// The library's JSON: "experimentId" and "variantId", null where absent.
namespace AbSerializer {

std::string Serialize(const std::optional<UserExperiment>& experiment);
/// A map of texts, as one object with a member for each entry.
std::string Serialize(const std::vector<std::pair<std::string, std::string>>& map);
/// Null reads as no record; a member that is missing or null leaves its text absent. Not JSON, or a member of
/// another type, fails.
std::optional<UserExperiment> Deserialize(const std::string& text);

}  // namespace AbSerializer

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
    RemoteResolver(Log log, Shared<Auth::IAuthIdentityTokenProvider> identityTokenProvider,
                   Shared<IHttpRequester> requester, std::string baseUrl)
        : _log(log),
          _requester(std::move(requester)),
          _identityTokenProvider(std::move(identityTokenProvider)),
          _baseUrl(std::move(baseUrl)) {}

    bool ShouldCacheResult() const override { return true; }
    Task<UserExperiment> Resolve(CancellationToken token) override;
    std::string GetUserExperimentUri() const { return _baseUrl + "/v1.0/abtesting/match"; }

private:
    Task<std::string> ProvideLiveToken(CancellationToken token);

    Log _log;
    Shared<IHttpRequester> _requester;
    Shared<Auth::IAuthIdentityTokenProvider> _identityTokenProvider;
    std::string _baseUrl;
};

/// The backend's last answer, kept in a file.
class CachedResolver final : public IResolver, public ICachable {
public:
    CachedResolver(Log log, Shared<IStorage> storage) : _log(log), _storage(std::move(storage)) {}

    Task<UserExperiment> Resolve(CancellationToken token) override;
    /// Writes at once; a failed write throws to the caller.
    Task<> Cache(UserExperiment experiment) override;

private:
    Log _log;
    Shared<IStorage> _storage;
};

class DefaultResolver final : public IResolver {
public:
    explicit DefaultResolver(Log log) : _log(log) {}

    Task<UserExperiment> Resolve(CancellationToken) override { return TaskFromResult(UserExperiment::Default()); }

private:
    Log _log;
};

}  // namespace Brantel::ABTesting
