/*
 * Imports an earlier save in two steps. `Load` reads the file on a worker, from bytes to document
 * to typed record, and keeps the record in `_preparedProfile`. `Migrate` converts that record and
 * hands the result to the local provider to write, so it needs a successful `Load` first and gives
 * null without one. Failures of reading and of conversion are reported here and not thrown on.
 */
#include "profile/legacy/profile_ostrik_local_provider.h"

#include <filesystem>

#include "libs/core/crash_reports.h"
#include "platform/assets/stored_files.h"
#include "platform/base/workers.h"
#include "profile/legacy/ostrik_bson_parser.h"
#include "profile/legacy/ostrik_cloud_save.h"
#include "profile/legacy/ostrik_profile_migrator.h"
#include "profile/legacy/profile_legacy_serializer.h"
#include "profile/profile_model.h"
#include "profile/storage/profile_local_provider.h"

namespace Brantel::Vovezur {
namespace {

namespace fs = std::filesystem;
using Migration::OstrikCloudSave;

// Throws instead of returning null, so that `Load` meets every unusable save in its one catch
// block. `Map` has already held or dropped single bad values, so null here means that the record
// as a whole still does not fit.
Shared<OstrikCloudSave> ReadSave(const std::string& fileName) {
    const std::string bytes = Files::ReadStored(fileName, ProfileOstrikLocalProvider::MaximumFileBytes);
    const Shared<JsonDict> document = Migration::OstrikBsonApi::DeserializeFile(bytes);
    Shared<OstrikCloudSave> save = ProfileLegacySerializer::Map<OstrikCloudSave>(JsonValue(document));
    if (!save) throw InvalidDataException("The earlier edition's save holds values of the wrong kind");
    return save;
}

}  // namespace

ProfileOstrikLocalProvider::ProfileOstrikLocalProvider(Shared<ProfileLocalProvider> localProvider, std::string fileName)
    : _localProvider(std::move(localProvider)), _fileName(std::move(fileName)) {}

// With the `error_code` overload, a path that cannot be checked counts as no save instead of
// throwing.
bool ProfileOstrikLocalProvider::HasData() const {
    std::error_code error;
    return !_fileName.empty() && fs::exists(_fileName, error);
}

void ProfileOstrikLocalProvider::Delete() {
    std::error_code error;
    if (!_fileName.empty()) fs::remove(_fileName, error);
}

Task<bool> ProfileOstrikLocalProvider::Load(CancellationToken token) {
    if (!HasData()) {
        co_await Yield();
        co_return false;
    }
    try {
        // The worker gets copies of the name and token and never touches `this`; the member is
        // assigned only after the await.
        _preparedProfile = co_await Workers::Run([fileName = _fileName, token] {
            token.ThrowIfCancellationRequested();
            return ReadSave(fileName);
        });
    } catch (...) {
        CrashReports::LogVovezurException("[ProfileOstrikLocalProvider]::Load", std::current_exception());
        // Drops a record left by an earlier successful call, which `Migrate` would otherwise
        // convert.
        _preparedProfile = nullptr;
    }
    co_return _preparedProfile != nullptr;
}

Task<Shared<ProfileModel>> ProfileOstrikLocalProvider::Migrate(CancellationToken token) {
    if (!_preparedProfile) {
        co_await Yield();
        co_return nullptr;
    }
    Shared<ProfileModel> profile;
    try {
        profile = Migration::OstrikProfileMigrator::ToProfileModel(*_preparedProfile);
    } catch (...) {
        // Thrown on, a failed conversion would fail the boot's finish step, which has no retry: the game would stay on
        // its splash screen at every start, as the earlier save is read again each time.
        CrashReports::LogVovezurException("[ProfileOstrikLocalProvider]::Migrate", std::current_exception());
    }
    // The fallback stands here because C++ allows no `co_await` inside a catch handler.
    if (!profile) co_return co_await _localProvider->Migrate(token);
    co_await _localProvider->Write(profile, token, ProfileOrigin::FromOstrek);
    co_return profile;
}

}  // namespace Brantel::Vovezur
