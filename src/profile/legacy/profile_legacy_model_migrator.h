#pragma once

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ProfileModel;
struct ProfileLegacy;
struct ProfileLegacyState;
class VovezurGameData;

/// Turns the single-file profile of earlier builds into today's models: each earlier field goes into the field that
/// took its place. It writes nothing; the caller has the result written.
///
/// The word hunt and the character hunt are converted against the events running now, and the coin doubler against
/// the game data, so it runs once the game data is loaded. Without game data the coin doubler is left out.
class ProfileLegacyModelMigrator {
public:
    /// Reads the season tier that the season screen last showed, which that build kept apart from the profile.
    ProfileLegacyModelMigrator();

    /// A whole file: the state, and the device's settings. The profile keeps the state's id; without a state it has
    /// none.
    Shared<ProfileModel> From(const ProfileLegacy& legacy) const;
    /// The state alone, as the cloud kept it in its formats 0 and 1.
    Shared<ProfileModel> From(const ProfileLegacyState& state) const;

private:
    void Convert(const ProfileLegacyState& state, ProfileModel& profile) const;

    int _lastSeasonTokenTierSeen = 0;
};

}  // namespace Brantel::Vovezur
