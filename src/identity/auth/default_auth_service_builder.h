#pragma once

#include <functional>
#include <string>

#include "identity/auth/default_auth_service.h"
#include "platform/device/url.h"

namespace Brantel::Auth {

class HttpBackendBuilder;

/// Assembles a `DefaultAuthService`. Left alone, it gives one that keeps its identity on disk and has no backend.
class DefaultAuthServiceBuilder {
public:
    static Shared<DefaultAuthService> Build(const Log& logger,
                                            const std::function<void(DefaultAuthServiceBuilder&)>& withServiceBuilder);

    DefaultAuthServiceBuilder();

    /// Throws `FormatException` for an endpoint that is no address.
    HttpBackendBuilder& WithHttpBackend(std::string_view endpoint, std::string version);
    HttpBackendBuilder& WithHttpBackend(Url endpoint, std::string version);
    void WithStorage(Shared<IAuthStorage> storage);
    void WithMigrationFromStorage(Shared<IAuthStorage> migrateFromStorage);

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
