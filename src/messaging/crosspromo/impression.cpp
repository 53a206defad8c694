/*
 * Copies one showing of a creative between the analytics data, the impression and the link data,
 * so the four values a link carries come back unchanged on the other side.
 */
#include "messaging/crosspromo/impression.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "platform/device/device_info.h"

namespace Brantel::CrossPromo {

// The device's id is set before the null check, so null data still gives an impression that names
// the device.
Impression::Impression(const ImpressionData* data) {
    VendorId = DeviceInfo::InstallId();
    if (data == nullptr) return;
    Id = data->Uuid;
    CampaignId = data->CampaignId;
    CreativeId = data->CreativeId;
    Placement = data->Placement;
    SourceAppId = data->SourceAppId;
    TargetAppId = data->TargetAppId;
    VideoLength = data->VideoLength;
    WatchedTime = data->WatchedTime;
}

// VendorId comes from the link, not from this device; creative, placement and times keep their
// defaults.
Impression::Impression(const DeepLinkData& data) {
    Id = data.ImpressionId;
    CampaignId = data.CampaignId;
    SourceAppId = data.SourceAppId;
    VendorId = data.VendorId;
}

DeepLinkData::DeepLinkData(const Impression* impression) {
    if (impression == nullptr) return;
    ImpressionId = impression->Id;
    SourceAppId = impression->SourceAppId;
    CampaignId = impression->CampaignId;
    VendorId = impression->VendorId;
}

}  // namespace Brantel::CrossPromo
