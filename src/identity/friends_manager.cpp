#include "identity/friends_manager.h"

#include "app/app_managers.h"
#include "backend/rest/friend_metrics.h"
#include "backend/rest/friends_service.h"
#include "identity/auth_manager.h"
#include "meta/progress/meta_players.h"
#include "meta/progress/top_run/top_run_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kMaxFriendsPerRequest = 150;

FriendsManager::FriendMap NamedFriendsById(const std::vector<Shared<FriendMetaPlayer>>& friends) {
    FriendsManager::FriendMap byId;
    for (const Shared<FriendMetaPlayer>& player : friends) {
        if (player && !player->Name.empty()) byId.Set(player->uid, player);
    }
    return byId;
}

void ApplyMetrics(FriendMetaPlayer& player, const FriendMetrics& metrics) {
    player.SetMetrics(metrics);
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Before a profile is loaded there are no stored counts to keep up with, and reading the absent one would throw
    // for every friend of the answer.
    if (!profile || !profile->TopRun) return;
    TopRunModel& topRun = *profile->TopRun;
    // A friend whose count went down (a new device, a deletion) starts again from there.
    if (topRun.GetFriendRuns(player.uid) > player.Runs) topRun.FriendRuns.Set(player.uid, player.Runs);
    player.LastClaimedRuns = topRun.GetFriendRuns(player.uid);
}

}  // namespace

FriendsManager::FriendsManager() : _service(MakeShared<FriendsService>()) {}

void FriendsManager::Initialize() {
    AppManagers::Auth().OnTokenRefreshed.Add(this, &FriendsManager::OnTokenRefreshed);
}

void FriendsManager::OnTokenRefreshed() {
    FetchAndCacheFriendsAsync();
}

Task<bool> FriendsManager::FetchAndCacheFriendsAsync() {
    Clear();
    const int clearCount = _clearCount;
    if (!AppManagers::Auth().IsConnectedToAnyProvider()) {
        co_await Yield();
        co_return true;
    }
    const GetFriendsResponse response = co_await _service->GetFriends();
    if (!response.IsSuccess) {
        _logger.ErrorFormat(" Error while fetching the friends. Status Code: {0} - Error: {1}", response.StatusCode,
                            response.error);
        co_return false;
    }
    const FriendMap friends = NamedFriendsById(response.friends);
    co_await UpdateFriendsMetrics(friends);
    // A clear or a newer fetch since this one began wins: taken up, this answer would list each friend twice beside the
    // newer one's, or bring back the friends of a player whose data has just been deleted.
    if (clearCount == _clearCount) _friends = friends.Values();
    co_return true;
}

Task<> FriendsManager::UpdateCurrentFriendsMetrics() {
    return UpdateFriendsMetrics(NamedFriendsById(_friends));
}

Task<> FriendsManager::UpdateFriendsMetrics(FriendMap friends) {
    std::vector<Task<GetFriendMetricsResponse>> calls;
    for (const auto& request : GetFriendMetricsRequest::GenerateRequests(friends.Keys(), kMaxFriendsPerRequest)) {
        calls.push_back(_service->GetFriendMetrics(request));
    }
    const std::vector<GetFriendMetricsResponse> responses = co_await WhenAll(calls);
    for (const GetFriendMetricsResponse& response : responses) {
        if (!response.IsSuccess) {
            _logger.ErrorFormat(" Error getting FriendMetrics. Status Code {0} - Error: {1}", response.StatusCode,
                                response.error);
            continue;
        }
        for (const FriendMetrics& metrics : response.metrics) {
            if (const Shared<FriendMetaPlayer>* player = friends.Find(metrics.uid)) ApplyMetrics(**player, metrics);
        }
    }
}

Task<> FriendsManager::UpdateMetrics() {
    const Shared<UserStatsModel> stats = AppManagers::Profiles().Current()->Stats;
    PostMetricsRequest request;
    request.AddMetric(Metric::Highscore, stats->GetDefaultHighScore());
    request.AddMetric(Metric::NumOfRuns, stats->GetUserStat(UserStatKind::TotalRuns));
    co_await _service->PostMetrics(request);
}

void FriendsManager::Clear() {
    ++_clearCount;
    _friends.clear();
}

}  // namespace Brantel::Vovezur
