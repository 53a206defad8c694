/*
 * Builds and prints the value records that describe ads: impressions, banner sizes, rewards and
 * errors. A banner size is checked in its constructor, from either a name with a ratio or a pixel
 * width and height. The named sizes live in one static object that is created on first use and
 * then handed out by reference.
 */
#include "ads/data/ad_records.h"

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/device/screen.h"

namespace Brantel::Ads {
namespace {

// An absent value becomes empty text, so a missing revenue prints as "revenue=" and stays distinct
// from a reported 0.
std::string Optional(const auto& value) {
    return value ? Format("{0}", *value) : std::string();
}

}  // namespace

std::string ImpressionData::ToString() const {
    return "ImpressionData{auctionId='" + AuctionId + "', adUnit='" + AdUnit + "', country='" + Country + "', ab='" +
           Ab + "', segmentName='" + SegmentName + "', placement='" + Placement + "', adNetwork='" + AdNetwork +
           "', instanceName='" + InstanceName + "', instanceId='" + InstanceId + "', revenue=" + Optional(Revenue) +
           ", precision='" + Precision + "', lifetimeRevenue=" + Optional(LifetimeRevenue) + ", encryptedCPM='" +
           EncryptedCPM + "', conversionValue=" + Optional(ConversionValue) +
           ", adDisplayTimeMS=" + std::to_string(AdDisplayTimeMS) + "}";
}

BannerSize::BannerSize(std::string description, float aspectRatio) {
    if (description.empty()) throw ArgumentException("description cannot be null or empty");
    // The negated comparison also rejects NaN, which "aspectRatio <= 0" would let through.
    if (!(aspectRatio > 0)) throw ArgumentException("aspect ratio must be greater than zero");
    _name = std::move(description);
    _aspectRatio = aspectRatio;
}

BannerSize::BannerSize(int width, int height) {
    if (width <= 0) throw ArgumentException("width must be greater than zero");
    if (height <= 0) throw ArgumentException("height must be greater than zero");
    _width = width;
    _height = height;
    // Both sides are cast before the division to keep the fraction: 320 by 50 gives 6.4, where
    // integers would give 6.
    _aspectRatio = static_cast<float>(width) / static_cast<float>(height);
}

namespace {

/// The four shared sizes, made together and in this order on first use of any, so that the smart ratio is read from
/// the screen once, when they are created.
struct SharedBannerSizes {
    BannerSize standard{"BANNER", 320.0f / 50.0f};
    BannerSize large{"LARGE", 320.0f / 90.0f};
    BannerSize rectangle{"RECTANGLE", 300.0f / 250.0f};
    BannerSize smart{"SMART", BannerSize::GetSmartBannerSize()};
};

const SharedBannerSizes& SharedSizes() {
    static const SharedBannerSizes sizes;
    return sizes;
}

}  // namespace

const BannerSize& BannerSize::STANDARD() {
    return SharedSizes().standard;
}

const BannerSize& BannerSize::LARGE() {
    return SharedSizes().large;
}

const BannerSize& BannerSize::RECTANGLE() {
    return SharedSizes().rectangle;
}

const BannerSize& BannerSize::SMART() {
    return SharedSizes().smart;
}

float BannerSize::GetSmartBannerSize() {
    constexpr int kWideScreenPixels = 720;
    // The comparison is strict: a width of 720 still gives 320/50 = 6.4, and 721 gives 728/90,
    // about 8.09.
    return Screen::Width() > kWideScreenPixels ? 728.0f / 90.0f : 320.0f / 50.0f;
}

std::string BannerSize::ToString() const {
    // A named size has no pixels and prints as "BANNER w:0 h:0"; a pixel size has no name, so its
    // text starts with a space.
    return Format("{0} w:{1} h:{2}", _name, _width, _height);
}

std::string Placement::ToString() const {
    return _placementName + " : " + _rewardName + " : " + std::to_string(_rewardAmount);
}

std::string AdError::ToString() const {
    return std::to_string(_errorCode) + " : " + _errorType;
}

}  // namespace Brantel::Ads
