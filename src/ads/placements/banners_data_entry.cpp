/*
 * Maps banner entries of the game data to fields and turns their size into the ad library's own.
 * The placements manager looks entries up by view id and passes the size on when it loads a
 * banner.
 */
#include "ads/placements/banners_data_entry.h"

#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(BannerDataSize, Standard, Large, Rectangle, Smart);

DESCRIBE_ENUM(BannerDataPosition, Top, Bottom);

DESCRIBE(BannersDataEntry) {
    FIELD(Id, kRequired);
    FIELD(RelativeId);
    FIELD(PlacementId);
    FIELD(Size, kEnumAsString);
    FIELD(Position, kEnumAsString);
    FIELD(PreloadOnly);
    FIELD(DestroyOnly);
    FIELD(Enabled);
}

const Ads::BannerSize& BannersDataEntry::GetSize() const {
    switch (Size) {
        case BannerDataSize::Large:
            return Ads::BannerSize::LARGE();
        case BannerDataSize::Rectangle:
            return Ads::BannerSize::RECTANGLE();
        case BannerDataSize::Smart:
            return Ads::BannerSize::SMART();
        case BannerDataSize::Standard:
            break;
    }
    // Standard comes here through its break, as would a value outside the enum.
    return Ads::BannerSize::STANDARD();
}

}  // namespace Brantel::Vovezur
