/*
 * Describes the friends requests and replies for JSON and sends the calls for the friend list and
 * the metrics.
 */
#include "backend/rest/friends_service.h"
#include "backend/rest/friend_metrics.h"

#include "meta/progress/meta_players.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(GetFriendsResponse) {
    FIELD(friends);
    FIELD(total);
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

Task<GetFriendsResponse> FriendsService::GetFriends() {
    // Names its version outright, while the metrics calls below use whatever `ServiceVersion()`
    // returns.
    return CallAsync<GetFriendsResponse>("friends", "/v2.0", Get());
}

Task<BaseResponse> FriendsService::PostMetrics(const PostMetricsRequest& request) {
    return CallAsync<BaseResponse>("metrics", Post(request));
}

Task<GetFriendMetricsResponse> FriendsService::GetFriendMetrics(const GetFriendMetricsRequest& request) {
    // Sends one request as it stands; a long id list is cut beforehand with `GenerateRequests`.
    return CallAsync<GetFriendMetricsResponse>("metrics/friends", Post(request));
}

}  // namespace Brantel::Vovezur
