#include "identity/auth/default_auth_service_builder.h"

#include "identity/auth/auth_storages.h"
#include "identity/auth/http_backend.h"
#include "platform/base/clock.h"

namespace Brantel::Auth {
namespace {

class WallClock final : public IAuthClock {
    DateTime NowUTC() const override { return Clock::UtcNow(); }
};

// None of these methods is a coroutine, so the exception leaves the call itself and no task is
// ever returned.
class NullBackend final : public IAuthBackend {
    [[noreturn]] static void Refuse(const std::string& operation) {
        throw NotImplementedException("NullBackend does not provide " + operation);
    }

    Task<AuthStoredIdentity> Register(CancellationToken) override { Refuse("Register"); }
    Task<AuthStoredIdentity> Refresh(AuthRefreshToken, std::optional<std::string>, CancellationToken) override {
        Refuse("Refresh");
    }
    Task<AuthUser> WhoAmI(AuthIdentityToken, CancellationToken) override { Refuse("Whoami"); }
    Task<AuthStoredIdentity> Login(AuthProviderCredentials, CancellationToken) override { Refuse("Login"); }
    Task<AuthLinkChange> Connect(AuthIdentityToken, AuthProviderCredentials, CancellationToken) override {
        Refuse("Connect");
    }
    Task<AuthLinkChange> Disconnect(AuthIdentityToken, AuthProvider, CancellationToken) override {
        Refuse("Disconnect");
    }
};

class NullBackendBuilder final : public IBackendBuilder {
    Shared<IAuthBackend> Build(const Log&, Shared<IAuthClock>) const override { return MakeShared<NullBackend>(); }
};

}  // namespace

Shared<DefaultAuthService> DefaultAuthServiceBuilder::Build(
    const Log& logger, const std::function<void(DefaultAuthServiceBuilder&)>& withServiceBuilder) {
    // This builder ends with the call, and the part builders it alone holds end with it.
    // References that the callback gets from the `With...` methods must not be used afterwards.
    DefaultAuthServiceBuilder builder;
    builder.Logger = logger;
    withServiceBuilder(builder);
    return builder.Build();
}

DefaultAuthServiceBuilder::DefaultAuthServiceBuilder()
    : _backendBuilder(MakeShared<NullBackendBuilder>()), _storageBuilder(MakeShared<PersistentStorageBuilder>()) {}

HttpBackendBuilder& DefaultAuthServiceBuilder::WithHttpBackend(
    std::string_view endpoint, std::string version, const std::function<void(HttpBackendBuilder&)>& withBuilder) {
    return WithHttpBackend(Url::Parse(endpoint), std::move(version), withBuilder);
}

HttpBackendBuilder& DefaultAuthServiceBuilder::WithHttpBackend(
    Url endpoint, std::string version, const std::function<void(HttpBackendBuilder&)>& withBuilder) {
    const auto builder = MakeShared<HttpBackendBuilder>(std::move(endpoint), std::move(version));
    // Runs before the builder is kept: if the callback throws, the previously chosen backend stays
    // in place.
    if (withBuilder) withBuilder(*builder);
    _backendBuilder = builder;
    return *builder;
}

StaticStorageBuilder& DefaultAuthServiceBuilder::WithStorage(
    Shared<IAuthStorage> storage, const std::function<void(StaticStorageBuilder&)>& withBuilder) {
    const auto builder = MakeShared<StaticStorageBuilder>(std::move(storage));
    if (withBuilder) withBuilder(*builder);
    _storageBuilder = builder;
    return *builder;
}

StaticStorageBuilder& DefaultAuthServiceBuilder::WithMigrationFromStorage(
    Shared<IAuthStorage> migrateFromStorage, const std::function<void(StaticStorageBuilder&)>& withBuilder) {
    const auto builder = MakeShared<StaticStorageBuilder>(std::move(migrateFromStorage));
    if (withBuilder) withBuilder(*builder);
    // Kept apart from `_storageBuilder`, so migration works with the default storage as well as
    // with one given to `WithStorage`, in either order of calls.
    _storageBuilderForMigration = builder;
    return *builder;
}

Shared<DefaultAuthService> DefaultAuthServiceBuilder::Build() const {
    const Shared<IAuthClock> clock = MakeShared<WallClock>();
    Shared<IAuthStorage> storage = _storageBuilder->Build(Logger);
    if (_storageBuilderForMigration) {
        storage = MakeShared<AuthMigratingStorage>(Logger, storage, _storageBuilderForMigration->Build(Logger));
    }
    // The cache goes on last and so wraps the migrating storage too, not just the one migrated to.
    if (WithStorageCacheEnabled) storage = MakeShared<AuthCachingStorage>(storage);
    const Shared<IAuthBackend> backend = _backendBuilder->Build(Logger, clock);
    // Checked after the parts are built, so an error from a part builder, such as a missing
    // endpoint, is reported first. Zero is refused as well.
    if (RefreshIdentityMargin <= TimeSpan::Zero()) {
        throw ArgumentException("The margin must be positive (Parameter 'RefreshIdentityMargin')");
    }
    return MakeShared<DefaultAuthService>(Logger, clock, storage, backend, RefreshIdentityMargin);
}

}  // namespace Brantel::Auth
