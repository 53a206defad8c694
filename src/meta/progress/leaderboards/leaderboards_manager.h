#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct FriendMetaPlayer;
struct LeaderboardMetaPlayer;
struct Milestone;
struct RewardItemData;

struct LeaderboardEntryData {
    std::string Name;
    int64_t Score = 0;
};

/// The section "leaderboards" of the game data.
struct LeaderboardsData {
    /// Seconds between two refreshes of the friends' figures.
    int UpdateFrequency = 0;
    /// Runs that a friend plays before the player may collect coins from that friend again.
    int FriendRunsNeeded = 0;
    /// Shown when the player has no friends.
    std::vector<Shared<LeaderboardEntryData>> DefaultLeaderboards;
};

/// The friends' leaderboard, reached as `AppManagers::Leaderboards()`: the signed-in player's friends with their best
/// scores, or the game data's entries when there are none, and the player's own entry; the run's milestones from them,
/// and the coins that a friend's runs earn the player.
class LeaderboardsManager final : public Object {
public:
    static constexpr int kMinFriendCoins = 250;
    /// Excluded.
    static constexpr int kMaxFriendCoins = 350;

    /// The coins just collected from a friend.
    Event<int> CollectedCoinsFromFriend;

    void Initialize();
    void RefreshUpdateTime();
    /// The friends' figures, when a refresh is due and the player is signed in with a provider.
    Task<> RefreshLeaderboards();
    /// A new list at every call; the local player's entry is last unless sorted, best first.
    std::vector<Shared<LeaderboardMetaPlayer>> GetLeaderboardsPlayers(bool sorted) const;
    Shared<FriendMetaPlayer> GetMe() const;
    std::vector<Shared<LeaderboardMetaPlayer>> GetDefaultLeaderboardEntries() const;
    /// The other player with the lowest score above the run's, or null.
    Shared<LeaderboardMetaPlayer> GetNextMilestone(int64_t runScore) const;
    void GetRunMilestones(std::vector<Shared<Milestone>>& milestones, int currentScore) const;
    /// Coins, a new amount each time.
    Shared<RewardItemData> GetCollectReward() const;
    /// Pays the friend's reward and counts the friend's runs as collected. The caller checks that it is due.
    void CollectFriendRun(const Shared<FriendMetaPlayer>& friendPlayer, Ref<Transform> flyingStartPoint);
    DateTime NextUpdate() const { return _nextUpdate; }

private:
    DateTime _nextUpdate = DateTime::MinValue().WithKind(DateTimeKind::Utc);
};

}  // namespace Brantel::Vovezur
