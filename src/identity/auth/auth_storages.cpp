#include "identity/auth/auth_storages.h"

#include <cstdint>

#include "identity/auth/auth_exception.h"
#include "identity/auth/auth_json.h"
#include "identity/auth/identity_cipher.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/text.h"

namespace Brantel::Auth {
namespace {

constexpr const char* kIdentityKey = "identity";
/// The last identity that was written and read back whole, as the profile keeps the previous generation of its files.
/// Without it a damaged or lost file reads as no identity, and the next start registers a new account in place of the
/// player's, whose cloud save and links it then can no longer reach.
constexpr const char* kPreviousKey = "identity.previous";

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
        // A store or a clear that overtook the read is newer: remembering the read would bring back the identity that
        // they replaced, or a cleared one.
        if (_changes == changesBefore) _identity = fetched;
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
    // Once the primary holds an identity the old file has served. Kept, it would be imported again whenever the
    // primary and its copy were lost, and bring back the account of an earlier version, which the player may since
    // have left for the one of a linked provider.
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
    const Copy current = co_await ReadCopy(kIdentityKey, ct);
    // Looking for the previous copy costs no wait on the disk queue, so that an identity is at hand as soon as before.
    const bool hasPrevious = _storage->Exists(kPreviousKey);
    if (current.identity) {
        // A file of an earlier edition, which kept no copy, gets one.
        if (!hasPrevious) co_await KeepPreviousCopy(current.bytes, ct);
        co_return *current.identity;
    }
    const Copy previous = hasPrevious ? co_await ReadCopy(kPreviousKey, ct) : Copy{};
    if (!previous.identity) {
        if (current.unreadable) std::rethrow_exception(current.unreadable);
        if (previous.unreadable) std::rethrow_exception(previous.unreadable);
        if (!current.problem.empty()) ReportUnusable(current.problem);
        if (!previous.problem.empty()) ReportUnusable(previous.problem);
        co_return AuthStoredIdentity::Invalid();
    }
    _logger.Warning(std::string("The stored identity ") + (current.problem.empty() ? "is missing" : "is damaged") +
                    "; it is restored from its previous copy");
    try {
        co_await _storage->WriteTransactional(kIdentityKey, previous.bytes, ct);
    } catch (const IOException& error) {
        // The previous copy stays, and serves again at the next start.
        _logger.Warning("The restored identity could not be written back: " + error.Message());
    }
    co_return *previous.identity;
}

Task<> AuthPersistentStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    const std::string sealed = IdentityCipher::Seal(AuthJson::Serialize(identity));
    // The copy is made of the sealed bytes in hand, not of the file, so that a write that goes wrong never spoils
    // both. Both writes are queued at once, the identity first: storing takes no longer than it did with one file.
    const Task<> written = _storage->WriteTransactional(kIdentityKey, sealed, ct);
    co_await KeepPreviousCopy(sealed, ct);
    co_await written;
}

Task<> AuthPersistentStorage::KeepPreviousCopy(std::string bytes, CancellationToken ct) {
    try {
        co_await _storage->WriteTransactional(kPreviousKey, std::move(bytes), ct);
    } catch (const IOException& error) {
        // Only the copy is missing: the identity itself stands, and the next write tries again.
        _logger.Warning("The identity's previous copy could not be kept: " + error.Message());
    }
}

Task<AuthPersistentStorage::Copy> AuthPersistentStorage::ReadCopy(std::string key, CancellationToken ct) const {
    Copy copy;
    try {
        // A missing file is found missing by the read itself, which waits on the disk no longer than before.
        copy.bytes = co_await _storage->Read(std::move(key), ct);
        const AuthStoredIdentity identity = Decode(copy.bytes);
        // A document without the account's id or its refresh token, such as a plain object of other keys, is damage:
        // taken as an identity with nothing in it, it kept the intact previous copy unread and registered a new
        // account.
        if (!identity.IsValid()) {
            copy.problem = "The stored identity holds no account";
        } else {
            copy.identity = identity;
        }
    } catch (const FileNotFoundException&) {
    } catch (const IOException& error) {
        // Anything but a file of an identity's size in its place (`AuthPersistentStorage::kLargestIdentityBytes`), or
        // a file or key that cannot be read: the other copy serves.
        copy.problem = error.Message();
        copy.unreadable = std::current_exception();
    } catch (const ParseException& error) {
        copy.problem = error.Message();
    } catch (const CryptographicException& error) {
        copy.problem = error.Message();
    }
    co_return copy;
}

Task<> AuthPersistentStorage::Clear(CancellationToken ct) {
    return _storage->Clear(std::move(ct));
}

void AuthPersistentStorage::ReportUnusable(const std::string& problem) const {
    _logger.Error("Failed parsing stored identity, error was: (" + problem + ")");
}

Shared<IAuthStorage> PersistentStorageBuilder::Build(const Log& logger) const {
    const FileStorageFactory factory(logger, AppFolders::Persistent().string(),
                                     AuthPersistentStorage::kLargestIdentityBytes);
    return MakeShared<AuthPersistentStorage>(logger, factory.Create({"auth", Workspace}));
}

}  // namespace Brantel::Auth
