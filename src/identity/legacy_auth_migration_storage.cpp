/*
 * Turns an identity file in the older layout into an AuthStoredIdentity. FetchIdentity reads the
 * text, and Convert parses it into the legacy structs and copies over what it finds. Convert
 * signals unusable content by throwing, which FetchIdentity turns into a report and an invalid
 * identity, while a cancellation passes through to the caller.
 */
#include "identity/legacy_auth_migration_storage.h"

#include "app/app_core.h"
#include "app/services/crash_reporter.h"
#include "json/json_api.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

struct LegacyAuthLink {
    std::string id;
    std::optional<std::string> type;
};

struct LegacyAuthUser {
    std::string id;
    std::vector<Shared<LegacyAuthLink>> links;
};

struct LegacyAuthRefreshToken {
    std::string Data;
};

/// Its flag and lifetime are read with it, though the expiry comes from the document's "Expiration".
struct LegacyAuthIdentityToken {
    std::string Data;
    bool IsValid = false;
    int32_t TimeToLive = 0;
};

// A section missing from the file leaves its pointer null, and Convert tests each one before
// reading it.
struct LegacyAuthStoredData {
    Shared<LegacyAuthUser> legacyAuthUser;
    Shared<LegacyAuthRefreshToken> legacyAuthRefreshToken;
    Shared<LegacyAuthIdentityToken> legacyAuthIdentityToken;
    DateTime Expiration;
};

// A field with no second argument goes by its member name, so renaming id or type would stop them
// matching the file.
DESCRIBE(LegacyAuthLink) {
    FIELD(id);
    FIELD(type);
}

DESCRIBE(LegacyAuthUser) {
    FIELD(id);
    FIELD(links);
}

DESCRIBE(LegacyAuthRefreshToken) {
    FIELD(Data);
}

DESCRIBE(LegacyAuthIdentityToken) {
    FIELD(Data);
    FIELD(IsValid);
    FIELD(TimeToLive);
}

DESCRIBE(LegacyAuthStoredData) {
    FIELD(legacyAuthUser, "User");
    FIELD(legacyAuthRefreshToken, "RefreshToken");
    FIELD(legacyAuthIdentityToken, "IdentityToken");
    FIELD(Expiration);
}

namespace {

Auth::AuthStoredIdentity Convert(std::string_view text) {
    if (text.empty()) throw InvalidDataException("Empty string from stream");
    const auto old = JsonApi::Deserialize<Shared<LegacyAuthStoredData>>(Strings::WithoutByteOrderMark(text));
    if (!old) throw InvalidDataException("Failed to Deserialize");
    // The user is the one section that must be there; either token may be missing.
    if (!old->legacyAuthUser) throw InvalidDataException("No legacyAuthUser");

    Auth::AuthStoredIdentity identity;
    identity.User.ID = old->legacyAuthUser->id;
    // A user without links gets an empty list, not an absent one.
    identity.User.Links.emplace();
    for (const Shared<LegacyAuthLink>& link : old->legacyAuthUser->links) {
        // A link without a type keeps its id under a default provider instead of being dropped.
        identity.User.Links->push_back({link->type ? Auth::AuthProvider(*link->type) : Auth::AuthProvider(), link->id});
    }
    if (old->legacyAuthRefreshToken) identity.RefreshToken = {old->legacyAuthRefreshToken->Data};
    if (old->legacyAuthIdentityToken) identity.IdentityToken = {old->legacyAuthIdentityToken->Data, old->Expiration};
    return identity;
}

}  // namespace

LegacyAuthMigrationStorage::LegacyAuthMigrationStorage() : _storage(AppCore::PersistentPath() + "/Hollin") {}

Task<Auth::AuthStoredIdentity> LegacyAuthMigrationStorage::FetchIdentity(CancellationToken ct) {
    try {
        // A missing file goes on to the invalid identity below, with no report.
        if (_storage.Exists(AuthFile)) co_return Convert(co_await _storage.Read(AuthFile, ct));
    } catch (const OperationCanceledException&) {
        throw;  // Were this taken for "no identity", a new account would replace the one in the file.
    } catch (const std::exception&) {
        CrashReporter::LogVovezurException("[LegacyAuthMigrationStorage] Cannot load local storage.",
                                           std::current_exception());
    }
    // Placed after the handlers because C++ allows no co_await inside a catch block.
    co_await Yield();
    co_return Auth::AuthStoredIdentity::Invalid();
}

Task<> LegacyAuthMigrationStorage::Clear(CancellationToken ct) {
    return _storage.Exists(AuthFile) ? _storage.Delete(AuthFile, std::move(ct)) : Yield();
}

}  // namespace Brantel::Vovezur
