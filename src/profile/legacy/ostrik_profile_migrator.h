#pragma once

#include "platform/base/shared.h"

namespace Brantel::Vovezur {
class ProfileModel;
}

namespace Brantel::Vovezur::Migration {

struct OstrikCloudSave;

/// Turns the earlier edition's save into a profile of today's models. Ids go through `OstrikDataMappings`, and what
/// the game data does not know is skipped with a warning; so it runs once the game data is loaded.
///
/// Values that the save holds out of range (an award tier beyond the achievement's tiers, a statistic beyond the
/// list) count as 0 rather than failing the import. Non-positive amounts add nothing to the wallet.
class OstrikProfileMigrator {
public:
    /// A new profile, with a new id, that is not set up as a new one.
    static Shared<ProfileModel> ToProfileModel(const OstrikCloudSave& save);
};

}  // namespace Brantel::Vovezur::Migration
