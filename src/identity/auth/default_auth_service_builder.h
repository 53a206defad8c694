#pragma once

#include <functional>
#include <string>

#include "identity/auth/default_auth_service.h"
#include "platform/device/url.h"

namespace Brantel::Auth {

class HttpBackendBuilder;
class StaticStorageBuilder;

/// Assembles a `DefaultAuthService`. Left alone, it gives one that keeps its identity on disk and has no backend.
class DefaultAuthServiceBuilder {
public:
    static Shared<DefaultAuthService> Build(const Log& logger,
                                            const std::function<void(DefaultAuthServiceBuilder&)>& withServiceBuilder);

    DefaultAuthServiceBuilder();

    /// Each of these makes the builder of one part, hands it to `withBuilder` when one is given, keeps it, and returns
    /// it, so that the caller may adjust it later. A later call replaces the builder an earlier one kept.
    ///
    /// Throws `FormatException` for an endpoint that is no address.
    HttpBackendBuilder& WithHttpBackend(std::string_view endpoint, std::string version,
                                        const std::function<void(HttpBackendBuilder&)>& withBuilder = {});
    HttpBackendBuilder& WithHttpBackend(Url endpoint, std::string version,
                                        const std::function<void(HttpBackendBuilder&)>& withBuilder = {});
    StaticStorageBuilder& WithStorage(Shared<IAuthStorage> storage,
                                      const std::function<void(StaticStorageBuilder&)>& withBuilder = {});
    StaticStorageBuilder& WithMigrationFromStorage(Shared<IAuthStorage> migrateFromStorage,
                                                   const std::function<void(StaticStorageBuilder&)>& withBuilder = {});

    /// Throws `ArgumentException` unless the margin is positive.
    Shared<DefaultAuthService> Build() const;

    Log Logger;
    TimeSpan RefreshIdentityMargin = DefaultAuthService::kDefaultMargin;
    bool WithStorageCacheEnabled = true;

private:
    Shared<IBackendBuilder> _backendBuilder;
    Shared<IStorageBuilder> _storageBuilder;
    Shared<IStorageBuilder> _storageBuilderForMigration;
};

}  // namespace Brantel::Auth
