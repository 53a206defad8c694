#pragma once

#include <cstdint>
#include <vector>

#include "backend/rest/app_service_base.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

enum class Metric { Highscore, NumOfRuns };

struct MetricData {
    Metric id = Metric::Highscore;
    int64_t value = 0;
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

}  // namespace Brantel::Vovezur
