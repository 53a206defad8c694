#include "backend/rest/friends_service.h"

#include "meta/progress/meta_players.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(Metric, Highscore, NumOfRuns);

DESCRIBE(MetricData) {
    FIELD(id);
    FIELD(value);
}

DESCRIBE(GetFriendsResponse) {
    FIELD(friends);
    FIELD(total);
}

DESCRIBE(PostMetricsRequest) {
    FIELD(metrics);
}

DESCRIBE(GetFriendMetricsRequest) {
    FIELD(uids);
}

DESCRIBE(FriendMetrics) {
    FIELD(uid);
    FIELD(entries);
}

DESCRIBE(GetFriendMetricsResponse) {
    FIELD(metrics);
}

DESCRIBE(BefriendPlayersRequest) {
    FIELD(ids);
    FIELD(provider);
}

DESCRIBE(SocialProviderRequest) {
    FIELD(provider);
}

DESCRIBE(SocialIDRequest) {
    FIELD(id);
}

std::vector<GetFriendMetricsRequest> GetFriendMetricsRequest::GenerateRequests(const std::vector<std::string>& userIds,
                                                                               int maxRequestSize) {
    if (maxRequestSize <= 0) throw ArgumentOutOfRangeException("The request size must be positive");
    std::vector<GetFriendMetricsRequest> requests;
    for (const std::string& userId : userIds) {
        if (requests.empty() || std::ssize(requests.back().uids) == maxRequestSize) requests.emplace_back();
        requests.back().uids.push_back(userId);
    }
    return requests;
}

Task<GetFriendsResponse> FriendsService::GetFriends() {
    return CallAsync<GetFriendsResponse>("friends", "/v2.0", Get());
}

Task<BaseResponse> FriendsService::PostMetrics(const PostMetricsRequest& request) {
    return CallAsync<BaseResponse>("metrics", Post(request));
}

Task<GetFriendMetricsResponse> FriendsService::GetFriendMetrics(const GetFriendMetricsRequest& request) {
    return CallAsync<GetFriendMetricsResponse>("metrics/friends", Post(request));
}

}  // namespace Brantel::Vovezur
