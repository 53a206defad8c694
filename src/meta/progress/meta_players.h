#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "identity/social/social_provider_id.h"

namespace Brantel::Vovezur {

struct FriendMetrics;

/// A player's account with one social provider.
struct MetaPlayerSocialID {
    SocialProviderID provider = SocialProviderID::None;
    std::string id;
};

struct PlayerMetaData {
    std::string key;
    std::string value;
};

/// The key-value data that travels with a player or a score.
struct BaseMetaPlayer {
    static constexpr std::string_view ScoreKey = "score";

    virtual ~BaseMetaPlayer() = default;

    /// Null if there is none.
    const PlayerMetaData* FindDataEntry(std::string_view key) const;
    PlayerMetaData& GetOrCreateDataEntry(std::string_view key);
    void SetData(std::string_view key, std::string value) { GetOrCreateDataEntry(key).value = std::move(value); }
    void SetDataIfNotExist(std::string_view key, std::string value);
    virtual void SetScore(int64_t score);
    /// 0 without a readable one.
    virtual int64_t GetScore() const;

    std::vector<PlayerMetaData> Metadata;
};

/// A player as the lists show one, who may be the local player.
struct MetaPlayer : BaseMetaPlayer {
    static constexpr std::string_view MultiplierKey = "multiplier";
    static constexpr std::string_view CharacterKey = "character";
    static constexpr std::string_view BoardKey = "board";

    /// For the local player, these two come from the profile.
    std::string GetName() const;
    std::string GetProfilePictureUrl() const;
    /// The id under which the picture is cached.
    std::string GetProfilePictureId() const;

    std::string Name;
    std::string ProfilePictureUrl;
    std::string uid;
    bool IsMe = false;
    /// Picks the substitute name and picture.
    int FakeDataIndex = 0;
};

/// A row of a leaderboard.
struct LeaderboardMetaPlayer : MetaPlayer {
    int64_t GetScore() const override { return Highscore; }

    int64_t Highscore = 0;
};

/// A built-in entry of the leaderboard, for a player without friends.
struct DefaultLeaderboardMetaPlayer : LeaderboardMetaPlayer {};

/// A friend of the player, whose runs earn the player a reward.
struct FriendMetaPlayer : LeaderboardMetaPlayer {
    void SetMetrics(const FriendMetrics& metrics);
    int64_t RunsSinceLastCollect() const { return Runs - LastClaimedRuns; }
    bool IsReadyToCollect(int runsNeeded) const { return !IsMe && RunsSinceLastCollect() >= runsNeeded; }

    int Runs = 0;
    /// The friend's run count when the reward was last collected.
    int64_t LastClaimedRuns = 0;
};

}  // namespace Brantel::Vovezur
