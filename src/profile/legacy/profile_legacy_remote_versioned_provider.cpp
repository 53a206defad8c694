/*
 * Reads the cloud's old text into a state and converts it in a second step. Load must come first:
 * it leaves the state in _prepared, and Migrate returns null without it.
 */
#include "profile/legacy/profile_legacy_remote_versioned_provider.h"

#include "libs/core/crash_reports.h"
#include "platform/base/workers.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/legacy/profile_legacy_model_migrator.h"
#include "profile/legacy/profile_legacy_records.h"
#include "profile/legacy/profile_legacy_serializer.h"

namespace Brantel::Vovezur {

Task<> ProfileLegacyRemoteVersionedProvider::Load(std::string text) {
    // Cleared before anything else, so a failed load cannot leave an earlier state to be migrated.
    _prepared = nullptr;
    Shared<ProfileLegacyState> state = co_await Workers::Run(
        [text = std::move(text)] { return ProfileLegacySerializer::Deserialize<ProfileLegacyState>(text); });
    try {
        if (!state) throw InvalidDataException("The cloud's copy holds no legacy profile");
        // Replaces whatever hash the text carried, and Migrate passes it on.
        state->Hash = LegacyHash;
        _prepared = std::move(state);
    } catch (...) {
        CrashReports::LogVovezurException("[ProfileLegacyRemoteProvider]::Read Profile Failed",
                                          std::current_exception());
    }
}

Task<Shared<ProfileModel>> ProfileLegacyRemoteVersionedProvider::Migrate() {
    if (!_prepared) co_return nullptr;
    const Shared<ProfileModel> profile = _modelMigrator->From(*_prepared);
    // Set here because the migrator does not fill the last sync from a state alone.
    profile->CloudSync->LastSync = _prepared->Hash;
    co_return profile;
}

}  // namespace Brantel::Vovezur
