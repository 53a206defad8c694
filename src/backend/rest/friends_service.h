/*
 * Declares the calls that fetch the friend list, post the player's metrics and get those of
 * friends. The list arrives in the common envelope, so its success flag tells an empty list from a
 * failed call.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "backend/rest/app_service_base.h"
#include "backend/rest/friend_metrics.h"

namespace Brantel::Vovezur {

// Only declared here, so code that reads a friend's members must include the full type.
struct FriendMetaPlayer;

struct GetFriendsResponse : BaseResponse {
    std::vector<Shared<FriendMetaPlayer>> friends;
    int total = 0;
};

struct BefriendPlayersRequest {
    std::vector<std::string> ids;
    int provider = 0;
};

struct SocialProviderRequest {
    int provider = 0;
};

struct SocialIDRequest : SocialProviderRequest {
    std::string id;
};

/// The friend list, and the figures that friends compare.
class FriendsService final : public AppServiceBase {
public:
    FriendsService() : AppServiceBase("friends") {}

    Task<GetFriendsResponse> GetFriends();
    Task<BaseResponse> PostMetrics(const PostMetricsRequest& request);
    Task<GetFriendMetricsResponse> GetFriendMetrics(const GetFriendMetricsRequest& request);
};

}  // namespace Brantel::Vovezur
