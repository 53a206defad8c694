#include "ads/placements/ad_placements_data.h"

#include "backend/gamedata/game_data_section.h"
#include "backend/gamedata/typed_key_references.h"
#include "backend/requirements/requirements_collection.h"
#include "json/json_attributes.h"
#include "json/validation/validation_attributes.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<AdPlacementsDataCollection> kAdPlacementsSection;

}  // namespace

DESCRIBE(BaseAdPlacementData) {
    FIELD(AdPlacementID, kRequired);
    FIELD(DailyCap);
    FIELD(SessionCap);
    FIELD(MinInterval);
    FIELD(Probability, kForceSerialize);
}

DESCRIBE(AdPlacementData) {
    FIELD(RewardLootTableId, TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
    FIELD(Reward);
}

DESCRIBE(DailyVideoPlacement) {
    FIELD(EndRunSessionCap);
}

DESCRIBE(EndRunCapData) {
    FIELD(RunTimeSeconds, kForceSerialize);
    FIELD(InRunAdViews, kForceSerialize);
    FIELD(PreGroupAdWatchedChance, kForceSerialize);
    FIELD(PreGroupNoneAdWatchedChance, kForceSerialize);
    FIELD(PostGroupAdWatchedChance, kForceSerialize);
    FIELD(PostGroupNoneAdWatchedChance, kForceSerialize);
    FIELD(GroupThreshold, kForceSerialize);
}

DESCRIBE(InterstitialPlacementData) {
    FIELD(InterstitialRequirements);
    FIELD(EndRunCapData);
}

DESCRIBE(InterstitialsGlobalCapData) {
    FIELD(SessionCap);
    FIELD(DailyCap);
    FIELD(MinInterval);
    FIELD(DailyAdViews, kForceSerialize);
    FIELD(HourlyCap, kForceSerialize);
    FIELD(EndRunCapData);
    FIELD(Requirements);
}

DESCRIBE(InterstitialViewControl) {
    FIELD(Ignored);
    FIELD(Checked);
}

DESCRIBE(InterstitialsData) {
    FIELD(ViewControls);
    FIELD(GlobalCaps);
    FIELD(InterstitialPlacements);
}

DESCRIBE(MediationConfiguration) {
    FIELD(MaxAdRetries);
    FIELD(AdRequestTimeout);
    FIELD(AdAvailabilityFrequency);
    FIELD(InterstitialTimeout);
    FIELD(InterstitialRestartDelay);
    FIELD(InterstitialFrequency);
}

DESCRIBE(AdMeterData) {
    FIELD(Id, kRequired);
    FIELD(AdsRequired, MinimumValueAttribute(1));
    FIELD(IsActive);
    FIELD(Rewards);
    FIELD(ActivePlacementIds);
    FIELD(InactivePlacementIds);
}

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

DESCRIBE(AdPlacementsDataCollection) {
    FIELD(AdPlacements, kRequired);
    FIELD(DailyVideoPlacement);
    FIELD(InterstitialsData);
    FIELD(MediationConfiguration);
    FIELD(AdMeter);
    FIELD(BannersData);
}

Shared<LootTableData> AdPlacementData::RewardLootTable() const {
    return KeyReference<LootTableData>::Get(RewardLootTableId);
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
    return Ads::BannerSize::STANDARD();
}

Shared<BannersDataEntry> AdPlacementsDataCollection::GetBanner(std::string_view id) const {
    return BannersData.GetOrDefault(id);
}

void AdPlacementsDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<AdMeterData>().Register([this] { return AdMeter; });
}

}  // namespace Brantel::Vovezur
