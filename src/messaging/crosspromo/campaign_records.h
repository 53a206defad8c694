#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messaging/crosspromo/campaign.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::CrossPromo {

struct CapConfiguration {
    std::optional<CappingData> ImpressionCap;
    std::optional<CappingData> FrequencyCap;
};

struct DeepLinkData;

struct GetCampaignsRequest {
    bool IsTesting = false;
    std::string Language;
    std::optional<std::vector<std::pair<std::string, std::string>>> Metrics;
};

struct GetCampaignsResponse {
    std::optional<CapConfiguration> GlobalCapConfig;
    std::optional<CampaignList> Campaigns;
};

struct CapImpression {
    std::string CampaignId;
    DateTime Date;
};

/// The library's JSON: compact, every listed key written in a fixed order. Reading throws `FormatException` for a
/// value of the wrong kind or malformed text.
namespace CrossPromoJson {

std::string Serialize(const GetCampaignsRequest& request);
std::string Serialize(const Campaign& campaign);
std::string Serialize(const std::vector<CapImpression>& impressions);
std::string Serialize(const DeepLinkData& data);
std::string Serialize(const std::vector<std::pair<std::string, std::string>>& map);
GetCampaignsResponse DeserializeResponse(std::string_view text);
Shared<Campaign> DeserializeCampaign(std::string_view text);
std::vector<CapImpression> DeserializeImpressions(std::string_view text);
std::optional<DeepLinkData> DeserializeDeepLink(std::string_view text);
/// Null for a text that is no object of texts.
std::optional<std::vector<std::pair<std::string, std::string>>> DeserializeMap(std::string_view text);
/// The same readers over a stream of UTF-8 JSON, read to its end.
GetCampaignsResponse DeserializeResponse(std::istream& stream);
Shared<Campaign> DeserializeCampaign(std::istream& stream);
std::vector<CapImpression> DeserializeImpressions(std::istream& stream);
std::optional<DeepLinkData> DeserializeDeepLink(std::istream& stream);

}  // namespace CrossPromoJson

}  // namespace Brantel::CrossPromo
