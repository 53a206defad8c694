#include "identity/auth/auth_storages.h"

#include "identity/auth/auth_exception.h"
#include "identity/auth/auth_json.h"
#include "identity/auth/identity_cipher.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/text.h"

namespace Brantel::Auth {
namespace {

constexpr const char* kIdentityKey = "identity";

AuthStoredIdentity Decode(std::string_view content) {
    const std::string_view plain = Strings::TrimStart(Strings::WithoutByteOrderMark(content));
    if (plain.starts_with('{')) return AuthJson::Deserialize<AuthStoredIdentity>(plain);
    return AuthJson::Deserialize<AuthStoredIdentity>(IdentityCipher::Open(content));
}

}  // namespace

Task<AuthStoredIdentity> AuthCachingStorage::FetchIdentity(CancellationToken ct) {
    while (!_identity) {
        const int changesBefore = _changes;
        const AuthStoredIdentity fetched = co_await _storage->FetchIdentity(ct);
        if (_changes == changesBefore) _identity = fetched;  // Or else a store or a clear has overtaken the read.
    }
    co_return *_identity;
}

Task<> AuthCachingStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    ++_changes;
    _identity = identity;
    return _storage->StoreIdentity(std::move(identity), std::move(ct));
}

Task<> AuthCachingStorage::Clear(CancellationToken ct) {
    ++_changes;
    _identity.reset();
    return _storage->Clear(std::move(ct));
}

Task<AuthStoredIdentity> AuthMigratingStorage::FetchIdentity(CancellationToken ct) {
    const AuthStoredIdentity primary = co_await _sourcePrimary->FetchIdentity(ct);
    if (primary.IsValid()) co_return primary;
    const AuthStoredIdentity old = co_await _sourceMigrateFrom->FetchIdentity(ct);
    co_return old.IsValid() ? old : AuthStoredIdentity::Invalid();
}

Task<> AuthMigratingStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    co_await _sourcePrimary->StoreIdentity(std::move(identity), ct);
    if (_isSourceCleared) co_return;
    try {
        co_await _sourceMigrateFrom->Clear(ct);
        _isSourceCleared = true;
    } catch (const Exception& error) {
        _logger.Warning("Failed removing the migrated identity: " + error.Message());
    }
}

Task<> AuthMigratingStorage::Clear(CancellationToken ct) {
    return WhenAll({_sourcePrimary->Clear(ct), _sourceMigrateFrom->Clear(ct)});
}

Task<AuthStoredIdentity> AuthPersistentStorage::FetchIdentity(CancellationToken ct) {
    try {
        co_return Decode(co_await _storage->Read(kIdentityKey, ct));
    } catch (const FileNotFoundException&) {
        co_return AuthStoredIdentity::Invalid();
    } catch (const ParseException& error) {
        co_return ReportUnusable(error);
    } catch (const CryptographicException& error) {
        co_return ReportUnusable(error);
    }
}

Task<> AuthPersistentStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    co_await _storage->WriteTransactional(kIdentityKey, IdentityCipher::Seal(AuthJson::Serialize(identity)), ct);
}

Task<> AuthPersistentStorage::Clear(CancellationToken ct) {
    return _storage->Clear(std::move(ct));
}

AuthStoredIdentity AuthPersistentStorage::ReportUnusable(const Exception& error) const {
    _logger.Error("Failed parsing stored identity, error was: (" + error.Message() + ")");
    return AuthStoredIdentity::Invalid();
}

Shared<IAuthStorage> PersistentStorageBuilder::Build(const Log& logger) const {
    const FileStorageFactory factory(logger, AppFolders::Persistent().string());
    return MakeShared<AuthPersistentStorage>(logger, factory.Create({"auth", Workspace}));
}

}  // namespace Brantel::Auth
