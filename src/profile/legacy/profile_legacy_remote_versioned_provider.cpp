#include "profile/legacy/profile_legacy_remote_versioned_provider.h"

#include "libs/core/crash_reports.h"
#include "platform/base/workers.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/legacy/profile_legacy_model_migrator.h"
#include "profile/legacy/profile_legacy_records.h"
#include "profile/legacy/profile_legacy_serializer.h"

namespace Brantel::Vovezur {

Task<Shared<ProfileModel>> ProfileLegacyRemoteVersionedProvider::Load(std::string text) {
    const Shared<ProfileLegacyState> state = co_await Workers::Run(
        [text = std::move(text)] { return ProfileLegacySerializer::Deserialize<ProfileLegacyState>(text); });
    Shared<ProfileModel> profile;
    try {
        if (!state) throw InvalidDataException("The cloud's copy holds no legacy profile");
        state->Hash = LegacyHash;
        profile = _modelMigrator->From(*state);
        profile->CloudSync->LastSync = state->Hash;
    } catch (...) {
        CrashReports::LogVovezurException("[ProfileLegacyRemoteProvider]::Read Profile Failed",
                                          std::current_exception());
        profile = nullptr;
    }
    co_return profile;
}

}  // namespace Brantel::Vovezur
