/*
 * Builds the friends' leaderboard on demand from the friends manager, the game data and the
 * current profile, and turns it into run milestones and coin rewards. GetLeaderboardsPlayers is
 * the base of both milestone methods, which read whatever figures the friends hold and start no
 * refresh themselves. Fresh figures come through RefreshLeaderboards, limited by _nextUpdate, the
 * one piece of state kept here apart from the event. Initialize ties that time to profile and game
 * data events. CollectFriendRun pays for a friend's runs and then moves the friend's claimed
 * count, which restarts the progress shown on the row.
 */
#include "meta/progress/leaderboards/leaderboards_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "identity/auth_manager.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/progress/meta_players.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/milestones/milestone.h"

namespace Brantel::Vovezur {

DESCRIBE(LeaderboardEntryData) {
    FIELD(Name, "name");
    FIELD(Score, "score", MinimumValueAttribute(0));
}

// The minimum of 1 for friendRunsNeeded matters to the leaderboard row, which divides by it. At
// least one default entry gives a player without friends somebody to compare with.
DESCRIBE(LeaderboardsData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(UpdateFrequency, "updateFrequency", kRequired, MinimumValueAttribute(1));
    FIELD(FriendRunsNeeded, "friendRunsNeeded", kRequired, MinimumValueAttribute(1));
    FIELD(DefaultLeaderboards, "defaultLeaderboards", kRequired, ArrayMinItemsAttribute(1));
}

const GameDataSection<LeaderboardsData> kLeaderboardsSection;

namespace {

// Equal scores keep their incoming order. The local player is appended last, so a friend with 500
// stays above a local player who also has 500. The entries are dereferenced and must not be null.
void SortByScore(std::vector<Shared<LeaderboardMetaPlayer>>& players) {
    std::ranges::stable_sort(players, std::greater{},
                             [](const Shared<LeaderboardMetaPlayer>& player) { return player->Highscore; });
}

}  // namespace

// Each of these events starts a full interval again, so a refresh that was nearly due is put off
// by another UpdateFrequency seconds.
void LeaderboardsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { RefreshUpdateTime(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { RefreshUpdateTime(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { RefreshUpdateTime(); });
}

// With an UpdateFrequency of 300, a call at 12:00:00 makes the next refresh due at 12:05:00.
// Without the section the old time stays; its initial minimum value means that a refresh is due.
void LeaderboardsManager::RefreshUpdateTime() {
    const Shared<LeaderboardsData>& data = GameDataManager::Instance().Leaderboards();
    if (data) _nextUpdate = AppCore::Time().UTCTime().AddSeconds(data->UpdateFrequency);
}

Task<> LeaderboardsManager::RefreshLeaderboards() {
    // Leaving here does not move _nextUpdate, so a player who signs in after the time has passed
    // gets the refresh at the next call.
    if (AppCore::Time().UTCTime() < _nextUpdate || !AppManagers::Auth().IsConnectedToAnyProvider()) co_return;
    // Moved first, so that a failed refresh is not tried again at once.
    RefreshUpdateTime();
    co_await AppManagers::Friends().UpdateCurrentFriendsMetrics();
}

std::vector<Shared<LeaderboardMetaPlayer>> LeaderboardsManager::GetLeaderboardsPlayers(bool sorted) const {
    std::vector<Shared<LeaderboardMetaPlayer>> players;
    for (const Shared<FriendMetaPlayer>& player : AppManagers::Friends().GetFriendsForLeaderboards()) {
        // The list shares the friend objects rather than copying them, so a later change to a
        // friend, such as a new claimed count, is seen through it.
        if (player) players.push_back(player);
    }
    // This must come before the local player is added, or the list would never be empty and the
    // defaults would never appear.
    if (players.empty()) players = GetDefaultLeaderboardEntries();
    players.push_back(GetMe());
    if (sorted) SortByScore(players);
    return players;
}

// A new object at every call, with the high score as it is now. Without a profile the name stays
// empty and the score 0. IsMe makes GetName and GetProfilePictureUrl read the profile instead of
// the fields filled here, and keeps the entry from ever being ready to collect.
Shared<FriendMetaPlayer> LeaderboardsManager::GetMe() const {
    auto me = MakeShared<FriendMetaPlayer>();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->Identity) {
        me->Name = profile->Identity->Name;
        me->ProfilePictureUrl = profile->Identity->ProfilePictureUrl.value_or("");
    }
    me->Highscore = profile && profile->Stats ? profile->Stats->GetDefaultHighScore() : 0;
    me->uid = AppManagers::Auth().GetUserId();
    me->IsMe = true;
    return me;
}

std::vector<Shared<LeaderboardMetaPlayer>> LeaderboardsManager::GetDefaultLeaderboardEntries() const {
    std::vector<Shared<LeaderboardMetaPlayer>> entries;
    const Shared<LeaderboardsData>& data = GameDataManager::Instance().Leaderboards();
    if (!data) return entries;
    for (const Shared<LeaderboardEntryData>& entry : data->DefaultLeaderboards) {
        if (!entry) continue;
        // The type matters beyond this method: the picture widget recognises it and derives the
        // portrait's id from the entry's name.
        auto player = MakeShared<DefaultLeaderboardMetaPlayer>();
        player->Name = entry->Name;
        player->Highscore = entry->Score;
        entries.push_back(player);
    }
    return entries;
}

Shared<LeaderboardMetaPlayer> LeaderboardsManager::GetNextMilestone(int64_t runScore) const {
    const std::vector<Shared<LeaderboardMetaPlayer>> players = GetLeaderboardsPlayers(true);
    // A single entry is the local player's own, which leaves nobody to overtake.
    if (players.size() < 2) return nullptr;
    Shared<LeaderboardMetaPlayer> next;
    for (const Shared<LeaderboardMetaPlayer>& player : players) {
        if (player->IsMe || player->Highscore <= runScore) continue;
        // With others at 900, 700 and 400, a run at 500 yields 700. A run at exactly 700 yields
        // 900, since an equal score counts as passed, and a run at 900 yields null.
        if (!next || player->Highscore < next->Highscore) next = player;
    }
    return next;
}

// Appends to the given list without clearing it. The local player's own best is among the
// milestones too.
void LeaderboardsManager::GetRunMilestones(std::vector<Shared<Milestone>>& milestones, int currentScore) const {
    const std::vector<Shared<LeaderboardMetaPlayer>> players = GetLeaderboardsPlayers(false);
    if (players.empty()) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const int64_t own = profile && profile->Stats ? profile->Stats->GetDefaultHighScore() : 0;
    // A player with a best of 1000 starts a run with a friend's 800 already beaten, whatever the
    // current score. A friend at exactly 1000 is not beaten until the run goes past 1000.
    const int64_t threshold = std::max<int64_t>(own, currentScore);
    for (const Shared<LeaderboardMetaPlayer>& player : players) {
        auto milestone = MakeShared<Milestone>();
        milestone->Player = player;
        milestone->Target = player->GetScore();
        milestone->MilestoneType = MilestoneType::Leaderboard;
        milestone->IsBeaten = player->GetScore() < threshold;
        milestone->DisplayData = MakeShared<MilestoneDisplayData>();
        milestone->DisplayData->TitleTextKey = LocalizationHelper::GetMilestoneLeaderboardKey();
        milestones.push_back(std::move(milestone));
    }
}

Shared<RewardItemData> LeaderboardsManager::GetCollectReward() const {
    return RewardItemData::FromCurrency(CurrencyType::Coins, GlobalRandom().Range(kMinFriendCoins, kMaxFriendCoins));
}

void LeaderboardsManager::CollectFriendRun(const Shared<FriendMetaPlayer>& friendPlayer,
                                           Ref<Transform> flyingStartPoint) {
    if (!friendPlayer) return;
    // Drawn once and reused, because another call to GetCollectReward would draw a different
    // amount from the one announced and paid.
    const Shared<RewardItemData> reward = GetCollectReward();
    CollectedCoinsFromFriend.Invoke(reward->Value);
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(reward, RewardOrigin::FacebookConnect);
    if (flyingStartPoint) {
        response.TryShowAsFlying(flyingStartPoint);
    } else {
        response.Dismiss();
    }
    // All runs so far count as paid, including any surplus: with 5 needed and 8 played, the next
    // reward starts from 0, not 3. This has to precede SetFriendRun, which is handed the friend
    // with the new count.
    friendPlayer->LastClaimedRuns = friendPlayer->Runs;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->TopRun) profile->TopRun->SetFriendRun(*friendPlayer);
    // The friend's coins and the record of the runs they paid for land as one: written apart, a kill between them
    // paid the same runs again.
    AppManagers::Profiles().WriteAllTogether();
}

}  // namespace Brantel::Vovezur
