/*
 * Maps the shop's structs to the JSON keys of the game data, with the checks each value must pass,
 * and turns the ids in them into the objects they name. RegisterReferences offers the product
 * groups to such lookups, and CollectGroups fills the separate map of copies that GetProductGroup
 * reads. Keys are part of the data's format, so renaming one here needs the same change in the
 * data.
 */
#include "meta/shop/shop_data.h"

#include "ads/placements/ad_placements_data.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<ShopData> kShopSection;

}  // namespace

// Action is stored as text, so these names are what the data spells out; renaming one breaks
// entries that use it.
DESCRIBE_ENUM(ShopWidgetAction, Purchase, MultiplierPopup);

DESCRIBE(ShopWidgetData) {
    FIELD(Widget, "widget", kRequired, kForceSerialize);
    FIELD(Text, "text");
    FIELD(Description, "description");
    FIELD(ShowDescription, "showDescription");
    FIELD(ShowTimer, "showTimer", kForceSerialize);
    FIELD(Tooltip, "tooltip");
    FIELD(Url, "url");
    FIELD(AdMeterId, "adMeterId", TypedKeyReferenceAttribute(TypeOf<Vovezur::AdMeterData>()));
    FIELD(ProductId, "product", TypedKeyReferenceAttribute(TypeOf<ProductData>()));
    FIELD(Promotion, "promotion");
    FIELD(PromotionGroupId, "promotionGroupId");
    FIELD(Action, "action", kEnumAsString);
    FIELD(RequiredPromotionGroupIds, "requiredPromotionGroupIds");
}

DESCRIBE(ShopLayoutData) {
    FIELD(Layout, "layout");
    FIELD(Identifier, "identifier");
    FIELD(Widgets, "widgets", kRequired);
}

DESCRIBE(BoostsData) {
    FIELD(SingleUseGroupId, "singleUseGroup", kRequired, kForceSerialize,
          TypedKeyReferenceAttribute(TypeOf<ProductGroupData>()));
    FIELD(UpgradesList, "upgrades", kRequired, kForceSerialize);
}

DESCRIBE(FreeStuffData) {
    FIELD(WeeklyFacebookGiftTimeSlotId, "weeklyFacebookGiftTimeSlot", kRequired,
          TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    // Zero is allowed for both numbers and -1 is refused.
    FIELD(FreeLootBoxTime, "freeLootBoxTime", kRequired, MinimumValueAttribute(0));
    FIELD(MaxAdLootBoxes, "maxAdLootBoxes", kRequired, MinimumValueAttribute(0));
    FIELD(AdditionalFacebookConnectRewards, "additionalfacebookConnectRewards", kRequired);
}

DESCRIBE(LinkData) {
    FIELD(Singular, "singular");
    FIELD(ViewAttribution, "viewAttribution");
    FIELD(Android, "android");
    FIELD(IOS, "ios");
    FIELD(Amazon, "amazon");
    FIELD(SchemaId, "schemaId", kRequired);
}

DESCRIBE(ShopData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(ValuePacksGroupId, "valuePacksGroupId", kRequired, kForceSerialize,
          TypedKeyReferenceAttribute(TypeOf<ProductGroupData>()));
    FIELD(Groups, "groups", kRequired);
    FIELD(ShopLayout, "shopLayout", kRequired);
    FIELD(OffersLayout, "offersLayout", kRequired);
    FIELD(Boosts, "boosts", kRequired);
    FIELD(FreeStuff, "freeStuff", kRequired);
}

Shared<Vovezur::AdMeterData> ShopWidgetData::AdMeterData() const {
    // Inside this struct the plain name AdMeterData means the method, so the type needs its
    // namespace.
    return KeyReference<Vovezur::AdMeterData>::Get(AdMeterId);
}

Shared<ProductData> ShopWidgetData::Product() const {
    // A product set by SetProduct wins, but ProductId stays as it was: HasMatchedID still matches
    // the data's id, not that of the product set.
    return _overrideProduct ? _overrideProduct : KeyReference<ProductData>::Get(ProductId);
}

Shared<TimeSlotData> FreeStuffData::WeeklyFacebookGiftTimeSlot() const {
    return KeyReference<TimeSlotData>::Get(WeeklyFacebookGiftTimeSlotId);
}

void ShopData::RegisterReferences() {
    // The lambda reads Groups when it is called, so groups filled in later are found too, but this
    // object must outlive the registration. It hands out the originals: what is added to a copy in
    // GroupsMap does not show through a key reference.
    TypedKeyReferences::CreateEntry<ProductGroupData>().Register([this] { return Groups; });
}

void ShopData::CollectGroups() {
    // Starting empty drops the earlier copies with everything added to them, so a second run gives
    // the groups as the data has them. Cloning keeps Groups itself unchanged for that.
    GroupsMap.Clear();
    for (const auto& group : Groups) {
        // A second group of one id is passed over: the data's first says what the shop sells, and adding it twice
        // would stop the whole processing of the game data on one slip in it.
        GroupsMap.TryAdd(group->Id, group->Clone());
    }
}

}  // namespace Brantel::Vovezur
