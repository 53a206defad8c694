#pragma once

#include <cstdint>
#include <vector>

#include "backend/rest/app_service_base.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

struct FriendMetaPlayer;

enum class Metric { Highscore, NumOfRuns };

struct MetricData {
    Metric id = Metric::Highscore;
    int64_t value = 0;
};

struct GetFriendsResponse : BaseResponse {
    std::vector<Shared<FriendMetaPlayer>> friends;
    int total = 0;
};

struct PostMetricsRequest {
    void AddMetric(Metric metric, int64_t value) { metrics.Set(metric, {metric, value}); }

    OrderedMap<Metric, MetricData> metrics;
};

struct GetFriendMetricsRequest {
    /// Cuts the ids into requests of at most `maxRequestSize`, which must be positive.
    static std::vector<GetFriendMetricsRequest> GenerateRequests(const std::vector<std::string>& userIds,
                                                                 int maxRequestSize);

    std::vector<std::string> uids;
};

struct FriendMetrics {
    /// 0 for a metric that the friend lacks.
    int64_t TryGetMetric(Metric metric) const { return entries.GetOrDefault(metric).value; }

    std::string uid;
    OrderedMap<Metric, MetricData> entries;
};

struct GetFriendMetricsResponse : BaseResponse {
    std::vector<FriendMetrics> metrics;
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
