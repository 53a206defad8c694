#pragma once

#include <string>

#include "profile/legacy/profile_legacy_local_storage.h"
#include "profile/storage/profile_provider.h"

namespace Brantel::Vovezur {

class ProfileLegacyModelMigrator;
class ProfileLocalProvider;
struct ProfileLegacy;

/// Imports the single-file profile of earlier builds, once: the boot asks it only when there is no profile of today's
/// files, and the import writes those files. The earlier file stays where it is.
class ProfileLegacyLocalProvider final : public ProfileProvider {
public:
    ProfileLegacyLocalProvider(Shared<ProfileLocalProvider> localProvider,
                               Shared<const ProfileLegacyModelMigrator> modelMigrator,
                               std::string folder = ProfileLegacyLocalStorage::DefaultFolder());

    /// True once the file is read as a profile. A file that cannot be read, or holds no profile, is reported and
    /// gives false, so that the search goes on and nothing is written.
    Task<bool> Load(CancellationToken token) override;
    /// Converts what `Load` read and writes it as today's files. A profile without an id gets one, and is set up as a
    /// new one. A conversion that fails is reported, and gives a new profile instead.
    Task<Shared<ProfileModel>> Migrate(CancellationToken token) override;
    /// Done at once: the earlier format is never written.
    Task<> Write(Shared<ModelBase>, CancellationToken) override { return CompletedTask(); }
    Task<> Write(Shared<ProfileModel>, CancellationToken, ProfileOrigin) override { return CompletedTask(); }

    bool HasData() const { return _storage.Exist(); }
    void Delete() { _storage.Delete(); }

private:
    ProfileLegacyLocalStorage _storage;
    Shared<ProfileLocalProvider> _localProvider;
    Shared<const ProfileLegacyModelMigrator> _modelMigrator;
    Shared<ProfileLegacy> _preparedProfile;
};

}  // namespace Brantel::Vovezur
