#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Brantel::Ads {

/// One paid impression as the mediation SDK reports it, and the time from the play request to the report.
struct ImpressionData {
    /// 0 when no play request was timed.
    int64_t AdDisplayTimeMS = 0;
    std::string AuctionId;
    /// As the SDK names it: "rewarded_video" for rewarded ads.
    std::string AdUnit;
    std::string AdNetwork;
    std::string InstanceName;
    std::string InstanceId;
    std::string Country;
    std::string Placement;
    std::optional<double> Revenue;
    std::string Precision;
    std::string Ab;
    std::string SegmentName;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM;
    std::optional<int32_t> ConversionValue;
    /// Everything the SDK sent, as received; not part of the text form.
    std::string AllData;

    std::string ToString() const;
};

enum class BannerPosition { Top = 0, Bottom = 1 };

/// A banner's size: one of the SDK's named sizes, or pixels. The constructors throw `ArgumentException`.
class BannerSize {
public:
    BannerSize(std::string description, float aspectRatio);
    BannerSize(int width, int height);

    static const BannerSize& STANDARD();
    static const BannerSize& LARGE();
    static const BannerSize& RECTANGLE();
    /// Fixed when first asked for, from the screen's width then.
    static const BannerSize& SMART();
    static float GetSmartBannerSize();

    /// Empty for a size in pixels.
    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    float AspectRatio() const { return _aspectRatio; }

    std::string ToString() const;
    bool operator==(const BannerSize&) const = default;

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    float _aspectRatio = 1;
};

/// A loaded banner.
struct BannerData {
    BannerData(std::string placementName, BannerSize size, BannerPosition position)
        : Placement(std::move(placementName)), Size(std::move(size)), Position(position) {}

    std::string Placement;
    BannerSize Size;
    BannerPosition Position;
    /// From the start of the load to its success.
    int64_t LoadTimeMS = 0;
};

/// The reward that the SDK reports with a watched rewarded ad.
class Placement {
public:
    Placement(std::string placementName, std::string rewardName, int rewardAmount)
        : _placementName(std::move(placementName)), _rewardAmount(rewardAmount), _rewardName(std::move(rewardName)) {}

    const std::string& getPlacementName() const { return _placementName; }
    int getRewardAmount() const { return _rewardAmount; }
    const std::string& getRewardName() const { return _rewardName; }

    std::string ToString() const;

private:
    std::string _placementName;
    int _rewardAmount = 0;
    std::string _rewardName;
};

/// A failure that the provider reports for a banner load.
class AdError {
public:
    AdError(int errorCode, std::string errorType) : _errorCode(errorCode), _errorType(std::move(errorType)) {}

    int ErrorCode() const { return _errorCode; }
    const std::string& ErrorType() const { return _errorType; }
    /// "3 : no fill".
    std::string ToString() const;

private:
    int _errorCode = 0;
    std::string _errorType;
};

}  // namespace Brantel::Ads
