#pragma once

#include <string_view>

#include "profile/cloud/profile_remote_versioned_provider.h"

namespace Brantel::Vovezur {

class ProfileLegacyModelMigrator;

/// Reads the cloud's text of formats 0 and 1, which held the whole single-file state of earlier builds. Its profile's
/// sync token is one that no upload writes, so that such a copy is always merged.
class ProfileLegacyRemoteVersionedProvider final : public ProfileRemoteVersionedProvider {
public:
    static constexpr std::string_view LegacyHash = "legacy_hash_dummy";

    explicit ProfileLegacyRemoteVersionedProvider(Shared<const ProfileLegacyModelMigrator> modelMigrator)
        : _modelMigrator(std::move(modelMigrator)) {}

    /// Null, after a report, for text that holds no state.
    Task<Shared<ProfileModel>> Load(std::string text) override;

private:
    Shared<const ProfileLegacyModelMigrator> _modelMigrator;
};

}  // namespace Brantel::Vovezur
