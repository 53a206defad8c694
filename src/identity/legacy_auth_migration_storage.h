#pragma once

#include "identity/auth/auth_contracts.h"
#include "libs/core/storage/file_storage.h"

namespace Brantel::Vovezur {

/// Reads the identity file of the game's earlier edition, which it never writes.
class LegacyAuthMigrationStorage final : public Object, public Auth::IAuthStorage {
public:
    static constexpr const char* AuthFile = "auth_storage.json";

    LegacyAuthMigrationStorage();

    /// A file that cannot be used is reported, and counts as no identity.
    Task<Auth::AuthStoredIdentity> FetchIdentity(CancellationToken ct = {}) override;
    Task<> StoreIdentity(Auth::AuthStoredIdentity, CancellationToken = {}) override { return CompletedTask(); }
    Task<> Clear(CancellationToken ct = {}) override;

private:
    FileStorage _storage;
};

}  // namespace Brantel::Vovezur
