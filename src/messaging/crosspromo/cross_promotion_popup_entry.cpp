/*
 * Describes the fields of a cross-promotion popup entry for reflection, which fills them from
 * JSON, and tells whether the entry names a video.
 */
#include "messaging/crosspromo/cross_promotion_popup_entry.h"

#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/shop_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CrossPromotionPopupEntry) {
    FIELD(Id);
    FIELD(CreativeId);
    FIELD(TimeSlot);
    FIELD(Placements);
    FIELD(Priority);
    FIELD(DisplayData);
    FIELD(AssociatedPromotion);
    FIELD(LinkData);
    FIELD(Reward);
    FIELD(MaxRewardClaims);
    FIELD(HeadlineKey);
    FIELD(BodyTextKey);
    FIELD(ButtonTextKey);
    FIELD(ExternalVideoURL);
    FIELD(InternalVideoURL);
    FIELD(AddressableVideoKey);
    FIELD(ExternalImageURL);
    FIELD(AddressableImageKey);
    FIELD(VideoPreviewImageURL);
    FIELD(VideoPreviewImageKey);
    FIELD(AutoPlay);
    // These three are the fields whose defaults are not false, zero or empty (true, 16 and 9), so
    // an authored false or 0 differs from a fresh entry.
    FIELD(AllowReplay, kForceSerialize);
    FIELD(AspectRatioWidth, kForceSerialize);
    FIELD(AspectRatioHeight, kForceSerialize);
    FIELD(IsMainMenuButton);
}

// One named source is enough. A preview image does not count, and an entry can be video and image
// at once.
bool CrossPromotionPopupEntry::IsVideo() const {
    return !ExternalVideoURL.empty() || !AddressableVideoKey.empty() || !InternalVideoURL.empty();
}

}  // namespace Brantel::Vovezur
