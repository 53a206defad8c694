/*
 * Maps the promotion display structures and their enums to the names used in JSON, and supplies
 * the logic that those structures need at run time. The describe blocks pair fields with keys,
 * while Clone and ApplyOverride let one place have its own variant of the shared texts.
 * GetCallActionType turns the action's text into the enum that PromotionsHelper acts on.
 */
#include "meta/shop/promotions/promotion_display_data.h"

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PromotionShopWidgetType, Default, CurrencyPack, CurrencyBanner);

DESCRIBE_ENUM(PromotionEndRunBannerWidgetType, Default, SingleProduct, MixedContent);

// Data names an action by these words. A new action needs its name here and a case in
// PromotionsHelper::PerformAction.
DESCRIBE_ENUM(CallToActionType, OpenPopup, PurchaseOrView, Inspect, OpenStore, OpenOffers, OpenChallenge,
              OpenMeCharacters, OpenMeBoards);

DESCRIBE(SharedPromotionDisplayData) {
    FIELD(HeadlineTextKey, "headlineTextKey");
    FIELD(DescriptionTextKey, "descriptionTextKey");
    FIELD(AddedValueTextKey, "addedValueTextKey");
    FIELD(AdditionalTextKey, "additionalTextKey");
    FIELD(LastCallNotificationKey, "lastCallNotificationKey");
    FIELD(ColorSchema, "colorSchema");
}

// Repeats the inherited fields in each concrete display's block. The last FIELD has no semicolon
// because the place of use adds it.
#define BASE_DISPLAY_FIELDS                        \
    FIELD(CallToActionType, "callToActionType");   \
    FIELD(BackgroundImageId, "backgroundImageId"); \
    FIELD(IconId, "iconId");                       \
    FIELD(ExternalIconId, "externalIconId");       \
    FIELD(Overrider, "override")

DESCRIBE(HomeButtonPromotionDisplayData) {
    BASE_DISPLAY_FIELDS;
    FIELD(ShowTimer, "showTimer");
}

DESCRIBE(ShopPromotionDisplayData) {
    BASE_DISPLAY_FIELDS;
    FIELD(SubType, "subType", kEnumAsString);
    FIELD(Widget, "widget");
}

DESCRIBE(PopupPromotionDisplayData) {
    BASE_DISPLAY_FIELDS;
    FIELD(MainScreenCooldownSeconds, "mainScreenCooldownSeconds");
    FIELD(BannerType, "bannerType");
    FIELD(SubType, "subType", kEnumAsString);
}

DESCRIBE(EndRunBannerDisplayData) {
    BASE_DISPLAY_FIELDS;
    FIELD(SubType, "subType", kEnumAsString);
}

DESCRIBE(MeMenuPromotionDisplayData) {
    BASE_DISPLAY_FIELDS;
}

#undef BASE_DISPLAY_FIELDS

// Shared display.
Shared<SharedPromotionDisplayData> SharedPromotionDisplayData::Clone() const {
    // The copy is a separate object, so overriding its texts leaves the source untouched for the
    // other places.
    const auto copy = MakeShared<SharedPromotionDisplayData>();
    copy->HeadlineTextKey = HeadlineTextKey;
    copy->DescriptionTextKey = DescriptionTextKey;
    copy->AddedValueTextKey = AddedValueTextKey;
    copy->AdditionalTextKey = AdditionalTextKey;
    copy->ColorSchema = ColorSchema;
    return copy;
}

void SharedPromotionDisplayData::ApplyOverride(const SharedPromotionDisplayData* overrider) {
    if (overrider == nullptr) return;
    for (auto field : {&SharedPromotionDisplayData::HeadlineTextKey, &SharedPromotionDisplayData::DescriptionTextKey,
                       &SharedPromotionDisplayData::AddedValueTextKey, &SharedPromotionDisplayData::ColorSchema}) {
        // Empty means not set, so an override can replace a text but not blank it: "A" overridden
        // by "" stays "A", by "B" becomes "B".
        if (!(overrider->*field).empty()) this->*field = overrider->*field;
    }
}

std::optional<CallToActionType> BasePromotionDisplayData::GetCallActionType() const {
    if (CallToActionType.empty()) return Vovezur::CallToActionType::OpenPopup;
    return ParseEnum<Vovezur::CallToActionType>(CallToActionType, NameMatch::Exact);
}

}  // namespace Brantel::Vovezur
