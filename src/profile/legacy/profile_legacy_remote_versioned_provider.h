#pragma once

#include <string_view>

#include "profile/cloud/profile_remote_versioned_provider.h"

namespace Brantel::Vovezur {

class ProfileLegacyModelMigrator;
struct ProfileLegacyState;

/// Reads the cloud's text of formats 0 and 1, which held the whole single-file state of earlier builds. Its profile's
/// sync token is one that no upload writes, so that such a copy is always merged.
class ProfileLegacyRemoteVersionedProvider final : public ProfileRemoteVersionedProvider {
public:
    static constexpr std::string_view LegacyHash = "legacy_hash_dummy";

    explicit ProfileLegacyRemoteVersionedProvider(Shared<const ProfileLegacyModelMigrator> modelMigrator)
        : _modelMigrator(std::move(modelMigrator)) {}

    bool IsPrepared() const override { return _prepared != nullptr; }
    /// Prepares nothing, after a report, for text that holds no state.
    Task<> Load(std::string text) override;
    /// The prepared state converted, with the sync token that no upload writes.
    Task<Shared<ProfileModel>> Migrate() override;

private:
    Shared<ProfileLegacyState> _prepared;
    Shared<const ProfileLegacyModelMigrator> _modelMigrator;
};

}  // namespace Brantel::Vovezur
