#include "profile/cloud/profile_remote_provider.h"

#include "backend/rest/profile_service.h"
#include "json/json_api.h"
#include "libs/core/crash_reports.h"
#include "libs/core/crypt/digests.h"
#include "libs/http/network_exceptions.h"
#include "platform/base/text.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/legacy/profile_legacy_remote_versioned_provider.h"
#include "profile/storage/profile_hash.h"

namespace Brantel::Vovezur {
namespace {

/// Formats 0 and 1 held the whole single-file profile of earlier builds.
constexpr int kLegacyVersion0 = 0;
constexpr int kLegacyVersion1 = 1;
/// Older builds cannot read a higher one.
constexpr int kUploadVersion = 2;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRequestTimeout = 408;

void ReportReadFailure() {
    CrashReports::LogVovezurException("[ProfileRemoteProvider]::Read Profile Failed", std::current_exception());
}

[[noreturn]] void ThrowUploadFailure(const RestResponse& response, ProfileRemoteDataContainer container) {
    if (response.StatusCode == kBadRequest) {
        throw ProfileRemoteSaveCriticalException(response.StatusCode, response.RawResponse, std::move(container));
    }
    if (response.StatusCode == kRequestTimeout) throw TimeoutException("");
    throw Exception(response.RawResponse);
}

}  // namespace

ProfileRemoteProvider::ProfileRemoteProvider(ModelStreamers streamers,
                                             Shared<const ProfileLegacyModelMigrator> legacyMigrator)
    : _streamers(std::move(streamers)), _service(MakeShared<ProfileService>()) {
    _versionedProviders = {
        {kLegacyVersion0, MakeShared<ProfileLegacyRemoteVersionedProvider>(legacyMigrator)},
        {kLegacyVersion1, MakeShared<ProfileLegacyRemoteVersionedProvider>(legacyMigrator)},
        {kUploadVersion, MakeShared<ProfileRemoteProviderVersionDefault>(_streamers)},
        {CurrentVersion, MakeShared<ProfileRemoteProviderVersionDefault>(_streamers)},
    };
}

Task<bool> ProfileRemoteProvider::Load(CancellationToken) {
    // Cleared before every download, where the copy of the previous load could stay: after the player signs in to
    // another account, a download that fails or finds nothing would hand the earlier account's copy to the merge, and
    // that account's progress would be merged into this player's profile and uploaded to the new account.
    _prepared = nullptr;
    _mergedUserId.reset();
    _isHandedToProvider = false;
    if (!_account.IsAllowToSyncToCloud()) {
        co_await Yield();
        co_return false;
    }

    const std::string userId = _account.GetUserId();
    if (const Download download = co_await Fetch()) {
        _prepared = *download;
        _mergedUserId = userId;
    }
    co_return _isHandedToProvider;
}

Task<ProfileRemoteProvider::Download> ProfileRemoteProvider::Fetch() {
    GetProfileResponse response;
    // A failure of the request stops here rather than reaching the caller of `Load`: the boot waits for the profile's
    // load with no limit, so a backend that throws would keep the game from ever starting. The copy then counts as not
    // known, and uploads wait until it is.
    try {
        response = co_await _service->GetProfile();
    } catch (const OperationCanceledException&) {
        co_return std::nullopt;
    } catch (...) {
        ReportReadFailure();
        co_return std::nullopt;
    }

    // A 404 is the service saying that it holds no copy. Taken as any other failure, it would leave the copy not known
    // and hold back every upload of a player who never had one.
    const bool hasNone = response.IsSuccess ? response.Profile.empty() && !response.RawResponse.empty()
                                            : response.StatusCode == kNotFound;
    if (hasNone) co_return Shared<ProfileModel>();
    if (!response.IsSuccess || response.Profile.empty()) co_return std::nullopt;

    _isHandedToProvider = _versionedProviders.contains(response.Version);
    const Shared<ProfileModel> profile = co_await GenerateRemoteProfile(response.Version, std::move(response.Profile));
    co_return profile ? Download(profile) : std::nullopt;
}

Task<Shared<ProfileModel>> ProfileRemoteProvider::GenerateRemoteProfile(int version, std::string text) {
    const auto provider = _versionedProviders.find(version);
    if (provider == _versionedProviders.end()) {
        co_await Yield();
        co_return nullptr;
    }
    try {
        co_await provider->second->Load(std::move(text));
        co_return co_await provider->second->Migrate();
    } catch (...) {
        ReportReadFailure();
    }
    co_return nullptr;
}

Task<> ProfileRemoteProvider::Write(Shared<ModelBase>, CancellationToken) {
    return CompletedTask();
}

Task<> ProfileRemoteProvider::Write(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin) {
    return Write(std::move(profile), std::move(token));
}

Task<> ProfileRemoteProvider::Write(Shared<ProfileModel> profile, CancellationToken token) {
    const std::string previous = profile->CloudSync->LastSync;
    if (previous.empty()) profile->CloudSync->LastSync = CloudSyncModel::DefaultValue;
    try {
        co_await Upload(profile, token);
    } catch (...) {
        profile->CloudSync->LastSync = previous;
        throw;
    }
}

Task<> ProfileRemoteProvider::Upload(Shared<ProfileModel> profile, CancellationToken token) {
    co_await EnsureNothingToMerge(profile);
    token.ThrowIfCancellationRequested();

    ProfileRemoteDataContainer container = GenerateRemoteData(*profile);
    CloudSyncModel synced = *profile->CloudSync;
    synced.LastSync = ProfileHash::CalculateHash(container.Data);
    // The new token goes into the sync model's record alone. Replacing every occurrence of the old token in the
    // whole text would also rewrite any other model's text that happens to equal it (a player named after the
    // default token, a record that holds an earlier token), so that the cloud's copy would no longer hold the
    // player's data as it was.
    container.RawData.Set(synced.Identifier(), GetStoredModel(synced));
    container.Data = JsonApi::Serialize(container.RawData);

    const RestResponse response = co_await _service->StoreProfile({container.Data, kUploadVersion}, token);
    if (!response.IsSuccess) {
        token.ThrowIfCancellationRequested();
        ThrowUploadFailure(response, std::move(container));
    }
    profile->CloudSync->LastSync = synced.LastSync;
    profile->CloudSync->MarkAsDirty();
}

Task<> ProfileRemoteProvider::EnsureNothingToMerge(Shared<ProfileModel> profile) {
    const std::string userId = _account.GetUserId();
    if (_mergedUserId == userId) co_return;

    const Download download = co_await Fetch();
    if (!download || (*download && !profile->CloudSync->IsInSyncWith(*(*download)->CloudSync))) {
        throw CloudCopyNotMergedException("The cloud's copy of the profile has not been merged.");
    }
    _mergedUserId = userId;
}

ProfileRemoteDataContainer ProfileRemoteProvider::GenerateRemoteData(const ProfileModel& profile) const {
    ProfileRemoteDataContainer container;
    for (const Shared<ModelBase>& model : profile.Models()) {
        std::optional<ModelStoredDataContainer> stored = GetStoredModelContainer(*model);
        if (!stored) throw InvalidOperationException("The " + std::string(model->Identifier()) + " model has no file");
        container.RawData.Add(std::move(stored->Identifier), std::move(stored->Data));
    }
    container.Data = JsonApi::Serialize(container.RawData);
    return container;
}

std::optional<ModelStoredDataContainer> ProfileRemoteProvider::GetStoredModelContainer(const ModelBase& model) const {
    const Shared<ModelLocalStreamer>* streamer = _streamers.Find(model.GetCachedType());
    if (!streamer) return std::nullopt;
    return ModelStoredDataContainer{std::string(model.Identifier()), (*streamer)->GetStoredModel(model)};
}

ModelStoredData ProfileRemoteProvider::GetStoredModel(const ModelBase& model) const {
    return _streamers.At(model.GetCachedType())->GetStoredModel(model);
}

}  // namespace Brantel::Vovezur
