#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/data/ad_records.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class BannerDataSize { Standard = 0, Large = 1, Rectangle = 2, Smart = 3 };

enum class BannerDataPosition { Top = 0, Bottom = 1 };

/// The banner of one view. `RelativeId` names another entry to use instead.
struct BannersDataEntry {
    /// The ad library's size of that name.
    const Ads::BannerSize& GetSize() const;
    Ads::BannerPosition GetPosition() const {
        return Position == BannerDataPosition::Top ? Ads::BannerPosition::Top : Ads::BannerPosition::Bottom;
    }

    std::string Id;
    std::string RelativeId;
    std::string PlacementId;
    BannerDataSize Size = BannerDataSize::Standard;
    BannerDataPosition Position = BannerDataPosition::Top;
    bool PreloadOnly = false;
    bool DestroyOnly = false;
    bool Enabled = false;
};

}  // namespace Brantel::Vovezur
