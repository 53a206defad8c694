#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brantel {

struct AdNetworkError {
    int code = 0;
    std::string description;

    std::string ToString() const;
};

/// What a watched rewarded ad pays, as the network's dashboard names it.
struct AdNetworkReward {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// The ad that an event is about.
struct AdNetworkInfo {
    std::string adUnit;
    std::string adNetwork;
    std::string placement;

    std::string ToString() const;
};

/// The player as the network's targeting sees them.
struct AdNetworkSegment {
    int age = 0;
    int level = 0;
    int isPaying = 0;
    int64_t userCreationDate = 0;
    double iapTotal = 0;
    std::vector<std::pair<std::string, std::string>> custom;

    /// Every field, as the network reports the segment back.
    std::vector<std::pair<std::string, std::string>> KeyValues() const;
};

/// One impression's revenue record.
struct AdNetworkImpression {
    std::string auctionId, adUnit, adNetwork, instanceName, instanceId, country, placement;
    std::optional<double> revenue;
    std::string precision, ab, segmentName;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
    std::string allData;
};

}  // namespace Brantel
