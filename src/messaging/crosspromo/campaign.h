#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messaging/crosspromo/http_exception.h"
#include "messaging/crosspromo/impression.h"
#include "platform/base/date_time.h"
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

class ImageDataUrl;
class VideoDataUrl;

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
    /// The packaged file of an embedded creative. Throws `MissingMediaException` when it is missing or its name leaves
    /// the packaged creatives' folder.
    std::string GetEmbeddedCreativePath() const;
    /// These throw `InvalidCastException` when the creative is of the other kind.
    Shared<ImageDataUrl> GetImageRenderData() const;
    Shared<VideoDataUrl> GetVideoRenderData() const;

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

}  // namespace Brantel::CrossPromo
