#include "profile/legacy/profile_legacy_local_provider.h"

#include "identity/identity_model.h"
#include "libs/core/crash_reports.h"
#include "platform/base/guid.h"
#include "platform/base/workers.h"
#include "profile/legacy/profile_legacy_model_migrator.h"
#include "profile/legacy/profile_legacy_records.h"
#include "profile/legacy/profile_legacy_serializer.h"
#include "profile/profile_model.h"
#include "profile/storage/profile_local_provider.h"

namespace Brantel::Vovezur {

ProfileLegacyLocalProvider::ProfileLegacyLocalProvider(Shared<ProfileLocalProvider> localProvider,
                                                       Shared<const ProfileLegacyModelMigrator> modelMigrator,
                                                       std::string folder)
    : _storage(std::move(folder)), _localProvider(std::move(localProvider)), _modelMigrator(std::move(modelMigrator)) {}

Task<bool> ProfileLegacyLocalProvider::Load(CancellationToken token) {
    if (!_storage.Exist()) {
        co_await Yield();
        co_return false;
    }
    std::optional<std::string> text = co_await _storage.Read(token);
    if (!text) co_return _preparedProfile != nullptr;

    Shared<ProfileLegacy> parsed = co_await Workers::Run(
        [text = std::move(*text)] { return ProfileLegacySerializer::Deserialize<ProfileLegacy>(text); });
    if (!parsed) {
        // Imported, a damaged file would be a profile of defaults that no later start could replace with the real one.
        CrashReports::LogVovezurException(
            "[ProfileLegacyLocalProvider]::Load",
            std::make_exception_ptr(InvalidDataException("The legacy profile file holds no profile")));
        co_return false;
    }
    _preparedProfile = std::move(parsed);
    co_return true;
}

Task<Shared<ProfileModel>> ProfileLegacyLocalProvider::Migrate(CancellationToken token) {
    if (!_preparedProfile) {
        co_await Yield();
        co_return nullptr;
    }
    Shared<ProfileModel> profile;
    try {
        profile = _modelMigrator->From(*_preparedProfile);
    } catch (...) {
        // Thrown on, a failed conversion would fail the boot's finish step, which has no retry: the game would stay on
        // its splash screen at every start, as the earlier file is read again each time.
        CrashReports::LogVovezurException("[ProfileLegacyLocalProvider]::Migrate", std::current_exception());
    }
    if (!profile) co_return co_await _localProvider->Migrate(token);
    IdentityModel& identity = *profile->Identity;
    // Made new here, not at the next start: this session would otherwise run with no profile id (crash reports,
    // analytics and support would name none) and without the set-up of a new profile, and the next start could no
    // longer give it, since by then every model comes from its file and the set-up passes loaded models over.
    if (identity.ProfileID.empty()) {
        identity.ProfileID = Guid::NewGuid().ToString();
        identity.IsNewAccount = true;
    }
    co_await _localProvider->Write(profile, token, ProfileOrigin::FromLegacy);
    co_return profile;
}

}  // namespace Brantel::Vovezur
