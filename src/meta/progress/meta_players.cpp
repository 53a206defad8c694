/*
 * Implements the text data attached to players, and the name, picture and metrics that the
 * leaderboard reads from them. Entries in Metadata are found by a linear search, and the setters
 * go through GetOrCreateDataEntry, which adds a key only if it is absent. For the local player,
 * name and picture address are read from the current profile at each call.
 */
#include "meta/progress/meta_players.h"

#include <algorithm>

#include "app/app_managers.h"
#include "backend/rest/friend_metrics.h"
#include "identity/identity_model.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

constexpr auto ProfilePictureIdFormat = "{0}_profile_picture";

}  // namespace

DESCRIBE(PlayerMetaData) {
    FIELD(key);
    FIELD(value);
}

DESCRIBE(BaseMetaPlayer) {
    FIELD(Metadata, "metadata");
}

DESCRIBE(MetaPlayer) {
    FIELD(Name, "name");
    FIELD(ProfilePictureUrl, "picture");
    FIELD(uid);
}

DESCRIBE(LeaderboardMetaPlayer) {}

DESCRIBE(FriendMetaPlayer) {}

DESCRIBE(DefaultLeaderboardMetaPlayer) {}

const PlayerMetaData* BaseMetaPlayer::FindDataEntry(std::string_view key) const {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    return entry == Metadata.end() ? nullptr : &*entry;
}

PlayerMetaData& BaseMetaPlayer::GetOrCreateDataEntry(std::string_view key) {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    // A new entry gets only its key; the value stays empty until the caller fills it.
    return entry != Metadata.end() ? *entry : Metadata.emplace_back(std::string(key));
}

// An entry with an empty value still counts as existing and is kept.
void BaseMetaPlayer::SetDataIfNotExist(std::string_view key, std::string value) {
    if (FindDataEntry(key) == nullptr) SetData(key, std::move(value));
}

// Stored as decimal text, which the base GetScore parses back. LeaderboardMetaPlayer overrides
// that getter to return Highscore, so this entry does not affect its score.
void BaseMetaPlayer::SetScore(int64_t score) {
    SetData(ScoreKey, std::to_string(score));
}

int64_t BaseMetaPlayer::GetScore() const {
    const PlayerMetaData* entry = FindDataEntry(ScoreKey);
    return entry != nullptr ? Strings::ParseInt64(entry->value).value_or(0) : 0;
}

std::string MetaPlayer::GetName() const {
    return IsMe ? AppManagers::Profiles().Current()->Identity->Name : Name;
}

std::string MetaPlayer::GetProfilePictureUrl() const {
    return IsMe ? AppManagers::Profiles().Current()->Identity->ProfilePictureUrl.value_or("") : ProfilePictureUrl;
}

std::string MetaPlayer::GetProfilePictureId() const {
    return Format(ProfilePictureIdFormat, uid);
}

// LastClaimedRuns is left alone, so progress carries on across refreshes: with 10 claimed, going
// from 12 to 15 runs raises the difference from 2 to 5.
void FriendMetaPlayer::SetMetrics(const FriendMetrics& metrics) {
    Highscore = metrics.TryGetMetric(Metric::Highscore);
    Runs = SaturatingCast<int>(metrics.TryGetMetric(Metric::NumOfRuns));
}

}  // namespace Brantel::Vovezur
