// The popup data reads an entry of the type CrossPromotion as a record of its own, with that record's defaults, and
// leaves the entries of every other type as they were.

#include <gtest/gtest.h>

#include "json/json_api.h"
#include "messaging/crosspromo/cross_promotion_popup_entry.h"
#include "meta/shop/shop_data.h"

namespace Brantel::Vovezur {
namespace {

// The first list puts an entry of another type ahead of the CrossPromotion one, so index 0 and
// index 1 must come out as different record types. The endRunPopups entry names only its width
// among the optional fields checked below, which leaves the others to their defaults.
constexpr std::string_view kPopups = R"({
  "popupIntervalSeconds": 60, "maxPopupsPerTime": 2,
  "postInterstitialPopups": [
    { "type": "RateUs", "viewConfig": "ui_rate_us_popup_view" },
    { "type": "CrossPromotion", "viewConfig": "ui_cross_promo_image_popup_view", "sessionCap": 1,
      "id": "xp_menu", "creativeId": "xp_orchard_poster", "addressableImageKey": "xp_orchard_poster",
      "linkData": { "android": "market://details?id=orchard" }, "allowReplay": false }
  ],
  "endRunPopups": [
    { "type": "CrossPromotion", "viewConfig": "ui_cross_promo_video_popup_view", "internalVideoURL": "trailer.ogv",
      "aspectRatioWidth": 4 }
  ]
})";

TEST(CrossPromotionPopupEntry, CrossPromotionEntriesReadAsTheirOwnRecordWithItsDefaults) {
    const Shared<PopupData> data = PopupData::ReadSection(kPopups, nullptr);
    ASSERT_EQ(data->PostInterstitialPopups.size(), 2u);
    EXPECT_EQ(dynamic_cast<const CrossPromotionPopupEntry*>(data->PostInterstitialPopups[0].Get()), nullptr);
    EXPECT_EQ(data->PostInterstitialPopups[0]->ViewConfig, "ui_rate_us_popup_view");

    // The cast gives null for an entry read as another type, hence the ASSERT before the fields
    // are used. The pointer is borrowed from data, which must outlive it.
    const auto* menu = dynamic_cast<const CrossPromotionPopupEntry*>(data->PostInterstitialPopups[1].Get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->SessionCap, 1);  // The fields of every popup entry come with it.
    EXPECT_EQ(menu->ViewConfig, "ui_cross_promo_image_popup_view");
    EXPECT_EQ(menu->CreativeId, "xp_orchard_poster");
    EXPECT_EQ(menu->LinkData->Android, "market://details?id=orchard");
    EXPECT_FALSE(menu->AllowReplay);
    // The entry names neither side of the aspect ratio, so 16 and 9 are the record's own defaults.
    EXPECT_EQ(menu->AspectRatioWidth, 16);
    EXPECT_EQ(menu->AspectRatioHeight, 9);

    const auto* endRun = dynamic_cast<const CrossPromotionPopupEntry*>(data->EndRunPopups.at(0).Get());
    ASSERT_NE(endRun, nullptr);
    EXPECT_TRUE(endRun->AllowReplay);
    // Each side falls back on its own: a width of 4 with no height gives 4 by 9, not a return to
    // 16 by 9.
    EXPECT_EQ(endRun->AspectRatioWidth, 4);
    EXPECT_EQ(endRun->AspectRatioHeight, 9);
    EXPECT_EQ(endRun->Type, PopupType::CrossPromotion);
}

TEST(CrossPromotionPopupEntry, TheKindOfCreativeFollowsWhichSourcesAreNamed) {
    struct Case {
        std::string externalVideo, internalVideo, addressableVideo, externalImage, addressableImage;
        bool isVideo, isAddressableVideo, isPackagedVideo, isImage, isAddressableImage;
    };
    // The columns follow the order of the fields in Case: five sources, then five expected
    // answers. The last row names both a clip and a poster and expects both kinds, so IsVideo and
    // IsImage do not exclude each other. An internal video counts as packaged but not as
    // addressable.
    const Case cases[] = {
        {"", "", "", "", "", false, false, false, false, false},
        {"https://x/v.ogv", "", "", "", "", true, false, false, false, false},
        {"", "v.ogv", "", "", "", true, false, true, false, false},
        {"", "", "clip", "", "", true, true, false, false, false},
        {"", "", "", "https://x/p.png", "", false, false, false, true, false},
        {"", "", "", "", "poster", false, false, false, true, true},
        {"", "", "clip", "", "poster", true, true, false, true, true},
    };
    // A new entry for each row keeps the sources of one row out of the next.
    for (const Case& c : cases) {
        CrossPromotionPopupEntry entry;
        entry.ExternalVideoURL = c.externalVideo;
        entry.InternalVideoURL = c.internalVideo;
        entry.AddressableVideoKey = c.addressableVideo;
        entry.ExternalImageURL = c.externalImage;
        entry.AddressableImageKey = c.addressableImage;
        // The sources joined together tell a failing row apart in the output; for the first row
        // the text is empty.
        const std::string name =
            c.externalVideo + c.internalVideo + c.addressableVideo + c.externalImage + c.addressableImage;
        EXPECT_EQ(entry.IsVideo(), c.isVideo) << name;
        EXPECT_EQ(entry.IsAddressableVideo(), c.isAddressableVideo) << name;
        EXPECT_EQ(entry.IsPackagedVideo(), c.isPackagedVideo) << name;
        EXPECT_EQ(entry.IsImage(), c.isImage) << name;
        EXPECT_EQ(entry.IsAddressableImage(), c.isAddressableImage) << name;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
