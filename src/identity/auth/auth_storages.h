#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "identity/auth/auth_contracts.h"

namespace Brantel {
class IStorage;
}  // namespace Brantel

namespace Brantel::Auth {

/// Remembers the last identity read or written, even if the write fails.
class AuthCachingStorage final : public Object, public IAuthStorage {
public:
    explicit AuthCachingStorage(Shared<IAuthStorage> storage) : _storage(std::move(storage)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct = {}) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct = {}) override;
    Task<> Clear(CancellationToken ct = {}) override;

private:
    Shared<IAuthStorage> _storage;
    std::optional<AuthStoredIdentity> _identity;
    int _changes = 0;
};

/// Falls back to an older storage while the primary one holds no valid identity. The older one is cleared once the
/// primary has been written, since it may keep its tokens in the clear.
class AuthMigratingStorage final : public Object, public IAuthStorage {
public:
    AuthMigratingStorage(const Log& logger, Shared<IAuthStorage> primary, Shared<IAuthStorage> migrateFrom)
        : _logger(logger), _sourcePrimary(std::move(primary)), _sourceMigrateFrom(std::move(migrateFrom)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct = {}) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct = {}) override;
    Task<> Clear(CancellationToken ct = {}) override;

private:
    Log _logger;
    Shared<IAuthStorage> _sourcePrimary;
    Shared<IAuthStorage> _sourceMigrateFrom;
    bool _isSourceCleared = false;
};

/// Keeps the identity encrypted in one file, and also reads the plain document of earlier versions. Each write keeps
/// the same bytes as the file's previous copy too: a file that is missing, or cannot be decrypted or parsed, gives way
/// to that copy, which is logged. Only when neither can be used is there no identity.
class AuthPersistentStorage final : public Object, public IAuthStorage {
public:
    /// The bound of its storage. Far more than an identity with every link takes: a larger file is none of ours, and
    /// is not read. A file of 200 MB held the start while it was read and parsed.
    static constexpr std::uintmax_t kLargestIdentityBytes = 256 * 1024;

    AuthPersistentStorage(const Log& logger, Shared<IStorage> storage)
        : _logger(logger), _storage(std::move(storage)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct = {}) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct = {}) override;
    /// Empties the whole folder, the previous copy with it.
    Task<> Clear(CancellationToken ct = {}) override;

private:
    /// One file's identity, or what was wrong with it; neither if it is missing.
    struct Copy {
        std::string bytes;
        std::optional<AuthStoredIdentity> identity;
        std::string problem;
        /// A failure to read it, such as a folder in its place or a failing disk, which may pass: with no other copy at
        /// hand the fetch fails with it rather than report no identity, and no new account is registered over the
        /// player's.
        std::exception_ptr unreadable;
    };

    Task<Copy> ReadCopy(std::string key, CancellationToken ct) const;
    /// Queues the write of the previous copy at once; a failure is logged, not thrown.
    Task<> KeepPreviousCopy(std::string bytes, CancellationToken ct);
    void ReportUnusable(const std::string& problem) const;

    Log _logger;
    Shared<IStorage> _storage;
};

/// Makes an `AuthPersistentStorage` on "auth/<workspace>" in the persistent folder.
class PersistentStorageBuilder final : public IStorageBuilder {
public:
    Shared<IAuthStorage> Build(const Log& logger) const override;

    std::string Workspace = "default";
};

/// Hands out a storage that already exists.
class StaticStorageBuilder final : public IStorageBuilder {
public:
    explicit StaticStorageBuilder(Shared<IAuthStorage> storage) : Storage(std::move(storage)) {}

    Shared<IAuthStorage> Build(const Log&) const override { return Storage; }

    Shared<IAuthStorage> Storage;
};

}  // namespace Brantel::Auth
