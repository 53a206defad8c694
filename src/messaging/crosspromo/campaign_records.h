#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/errors.h"
#include "platform/base/shared.h"

/// The records of the cross-promotion: campaigns as the match service sends them, the impressions kept for capping,
/// the payload of an attributed link, and what the presenter and analytics are handed.
namespace Brantel::CrossPromo {

/// How many impressions a window allows; a count of 0 is no cap.
struct CappingData {
    /// The window, whose length the service sends in nanoseconds.
    int64_t IntervalInMilliseconds() const { return Interval / 1'000'000; }

    int32_t Count = 0;
    int64_t Interval = 0;
};

struct CapConfiguration {
    std::optional<CappingData> ImpressionCap;
    std::optional<CappingData> FrequencyCap;
};

struct CreativeLocalization {
    std::string TitleText;
    std::string DescriptionText;
    std::string BottomText;
    std::string ActionButtonText;
};

struct Creative {
    std::string Id;
    /// An address of the media, or for an embedded creative a file name in the packaged creatives' folder.
    std::string Source;
    bool Embedded = false;
    std::string StoreURL;
    std::optional<CreativeLocalization> Localization;
};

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

struct Reward {
    std::string Id;
    int32_t Count = 0;
};

/// What the presenter shows of a campaign.
struct CrossPromoData {
    ImpressionData Impression;
    std::optional<std::string> TitleText;
    std::optional<std::string> DescriptionText;
    std::optional<std::string> BottomText;
    std::optional<std::string> ActionButtonText;
    std::optional<std::vector<Reward>> Rewards;
    std::string StoreURL;
    std::string ViewAttributionURL;
};

struct ImageDataUrl;
struct VideoDataUrl;

/// A promotion of another game for one placement, with its caps and its creative.
struct Campaign {
    CrossPromoData GetCrossPromoData() const;
    /// By the extension after the last "." of the last part, in any case; anything after it makes no image.
    static bool CheckImageType(std::string_view source);
    bool IsImageCreative() const { return Creative && CheckImageType(Creative->Source); }
    /// Where the media is read from: the cached file or the address for a downloaded creative, the packaged file for
    /// an embedded one. Throws `MissingMediaException` for an embedded file that is missing or whose name leaves its
    /// folder, and `InvalidDataException` for a downloaded creative whose source is no web address.
    std::string GetCreativeSource() const;
    /// These throw `InvalidCastException` when the creative is of the other kind.
    ImageDataUrl GetImageRenderData() const;
    VideoDataUrl GetVideoRenderData() const;

    std::string Id;
    std::string Placement;
    bool IsInControlGroup = false;
    int32_t Priority = 0;
    std::string TargetAppId;
    std::optional<CappingData> ImpressionCap;
    std::optional<CappingData> FrequencyCap;
    /// Inactive after it; a campaign without one is never active.
    DateTime EndDate;
    std::optional<std::vector<std::string>> ExcludedCampaigns;
    std::optional<Creative> Creative;
    /// Replaced at each selection.
    std::string ImpressionUUID;
};

using CampaignList = std::vector<Shared<Campaign>>;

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

enum class CampaignSelectionPolicy : int32_t { All = 0, LocalMedia = 1 };
enum class MediaCachingPolicy : int32_t { Automatic = 0, None = 1 };

/// The library's folders and the application facts it reports.
namespace CrossPromoConstants {

/// The downloaded media.
std::filesystem::path CacheRootPath();
/// The capping file's folder.
std::filesystem::path PersistentRootPath();
/// Within the packaged files.
inline constexpr auto EmbeddedRootPath = "assets/crosspromo/embedded";
inline constexpr const char* ImageExtensions[] = {".JPG", ".JPEG", ".JPE", ".BMP", ".PNG"};
/// The game's package identifier, which its impressions name as their source.
const std::string& ApplicationIdentifier();
void SetApplicationIdentifier(std::string identifier);

}  // namespace CrossPromoConstants

/// A status other than success from the match service or a download.
class HttpException : public Exception {
public:
    HttpException(int errorCode, std::string message) : Exception(std::move(message)), ErrorCode(errorCode) {}

    int ErrorCode;
};

class MissingMediaException : public FileNotFoundException {
public:
    explicit MissingMediaException(std::string fileName)
        : FileNotFoundException("Embedded creative media not found"), FileName(std::move(fileName)) {}

    std::string FileName;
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

}  // namespace CrossPromoJson
}  // namespace Brantel::CrossPromo
