/*
 * Gives the metric records their JSON form and cuts a long list of user ids into requests of
 * limited size.
 */
#include "backend/rest/friend_metrics.h"

#include "meta/progress/meta_players.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(Metric, Highscore, NumOfRuns);

DESCRIBE(MetricData) {
    FIELD(id);
    FIELD(value);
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

std::vector<GetFriendMetricsRequest> GetFriendMetricsRequest::GenerateRequests(const std::vector<std::string>& userIds,
                                                                               int maxRequestSize) {
    // With a size of 0 the count below would never equal the limit once an id is in, and all ids
    // would land in one request.
    if (maxRequestSize <= 0) throw ArgumentOutOfRangeException("The request size must be positive");
    std::vector<GetFriendMetricsRequest> requests;
    for (const std::string& userId : userIds) {
        // Five ids with a size of 2 give requests of 2, 2 and 1, in the original order; no ids
        // give no requests.
        if (requests.empty() || std::ssize(requests.back().uids) == maxRequestSize) requests.emplace_back();
        requests.back().uids.push_back(userId);
    }
    return requests;
}

}  // namespace Brantel::Vovezur
