#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::CrossPromo {

struct ImpressionData {
    std::string CampaignId;
    std::string CreativeId;
    std::string Placement;
    std::string SourceAppId;
    std::string TargetAppId;
    /// Whole seconds.
    int32_t VideoLength = 0;
    int32_t WatchedTime = 0;
    std::string Uuid;
};

struct DeepLinkData;

/// One showing of a creative, as analytics and the attributed link know it.
struct Impression : ImpressionData {
    Impression() = default;
    /// The device's id, and the data's values.
    explicit Impression(const ImpressionData* data);
    explicit Impression(const DeepLinkData& data);

    std::string Id;
    std::string VendorId;
};

/// What travels to the advertised game in its link.
struct DeepLinkData {
    DeepLinkData() = default;
    explicit DeepLinkData(const Impression* impression);

    std::string ImpressionId;
    std::string SourceAppId;
    std::string CampaignId;
    std::string VendorId;

    bool operator==(const DeepLinkData&) const = default;
};

}  // namespace Brantel::CrossPromo
