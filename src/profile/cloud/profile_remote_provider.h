#pragma once

#include <map>
#include <optional>
#include <string>

#include "profile/cloud/cloud_account.h"
#include "profile/cloud/profile_remote_data_container.h"
#include "profile/cloud/profile_remote_versioned_provider.h"
#include "profile/storage/profile_provider.h"

namespace Brantel::Vovezur {

class ProfileLegacyModelMigrator;
class ProfileService;

/// The service has refused an upload as invalid.
class ProfileRemoteSaveCriticalException : public Exception {
public:
    ProfileRemoteSaveCriticalException(int statusCode, std::string rawMessage, ProfileRemoteDataContainer container)
        : StatusCode(statusCode), RawMessage(std::move(rawMessage)), DataContainer(std::move(container)) {}

    int StatusCode;
    std::string RawMessage;
    ProfileRemoteDataContainer DataContainer;
};

/// An upload was held back, as it might have replaced progress that this device has not merged.
class CloudCopyNotMergedException : public Exception {
public:
    using Exception::Exception;
};

/// The cloud save.
class ProfileRemoteProvider final : public ProfileProvider {
public:
    /// The newest format that can be read.
    static constexpr int CurrentVersion = 3;

    /// The converter reads the formats that held the whole single-file profile.
    ProfileRemoteProvider(ModelStreamers streamers, Shared<const ProfileLegacyModelMigrator> legacyMigrator);

    const CloudAccount& Account() const { return _account; }
    void SetAccount(CloudAccount account) { _account = std::move(account); }

    /// Fetches the cloud's copy, for the caller to merge. Gives true when a stored text of a known version was handed
    /// to its reader, though it could not be read (`Migrate` then gives null); false if there is none, if it cannot be
    /// had, or if the player may not sync.
    Task<bool> Load(CancellationToken token) override;
    Task<Shared<ProfileModel>> Migrate(CancellationToken) override { return TaskFromResult(_prepared); }
    bool IsPrepared() const { return _prepared != nullptr; }

    /// Uploads the profile under a new sync token, which it then takes without notifying. If `Load` has not seen this
    /// player's copy, it looks first, and goes on only if there is none or it is the one last uploaded from here: an
    /// upload over a copy that was never merged (its download failed at the start) would replace what another device
    /// saved there, and that progress would be lost. An empty token is sent as `CloudSyncModel::DefaultValue`; a failed
    /// upload leaves the token as it was.
    Task<> Write(Shared<ProfileModel> profile, CancellationToken token);
    /// The same; the origin is not used.
    Task<> Write(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin origin) override;
    /// Done at once: single models are never uploaded.
    Task<> Write(Shared<ModelBase> model, CancellationToken token) override;

    /// Throws if a model has no file, or two share an identifier.
    ProfileRemoteDataContainer GenerateRemoteData(const ProfileModel& profile) const;
    /// The model's record with plain data; nothing for a type without a file.
    std::optional<ModelStoredDataContainer> GetStoredModelContainer(const ModelBase& model) const;
    /// Gives null for an unknown version, and after a report for a text that cannot be read.
    Task<Shared<ProfileModel>> GenerateRemoteProfile(int version, std::string text);

private:
    /// Null if the service has no copy; nothing if that is not known, or the copy cannot be read.
    using Download = std::optional<Shared<ProfileModel>>;

    Task<Download> Fetch();
    Task<> Upload(Shared<ProfileModel> profile, CancellationToken token);
    Task<> EnsureNothingToMerge(Shared<ProfileModel> profile);
    ModelStoredData GetStoredModel(const ModelBase& model) const;

    ModelStreamers _streamers;
    Shared<ProfileService> _service;
    CloudAccount _account;
    std::map<int, Shared<ProfileRemoteVersionedProvider>> _versionedProviders;
    Shared<ProfileModel> _prepared;
    /// Whether the last download's text went to a versioned provider, readable or not.
    bool _isHandedToProvider = false;
    /// The player whose copy may be replaced.
    std::optional<std::string> _mergedUserId;
};

}  // namespace Brantel::Vovezur
