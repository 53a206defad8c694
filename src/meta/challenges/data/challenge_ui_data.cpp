/*
 * Binds the display records of challenges and of list sections to their JSON keys, so that looks
 * and grouping come from data. A `ChallengeUiCategory` refers to its challenges by id, while
 * `ChallengeUIData` carries the look of a single challenge. No field of `ChallengeUIData` is
 * marked as required, so one that the data leaves out keeps its default from the header.
 */
#include "meta/challenges/data/challenge_ui_data.h"

#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"
#include "ui/popups/info_popup_state_info.h"

namespace Brantel::Vovezur {

// The category stores its type by these names and not by number, so renaming an enumerator changes
// the JSON text that matches it.
DESCRIBE_ENUM(ChallengeUiCategoryType, SeasonHeader, SectionHeader, SectionHeaderUpcoming);

DESCRIBE(ChallengeUIData) {
    FIELD(Order, "order");
    FIELD(HeaderColorSchema, "headerColorSchema");
    FIELD(PopupTitleKey, "popupTitleKey");
    FIELD(HeaderTitleKey, "headerTitleKey");
    FIELD(HeaderSubTitleKey, "headerSubTitleKey");
    FIELD(PopupSprite, "popupSprite");
    FIELD(HeaderSprite, "headerSprite");
    FIELD(TabTitleKey, "tabTitleKey");
    FIELD(Icon, "icon");
    FIELD(AvatarDecorationSprite, "avatarDecorationSprite");
    FIELD(WidgetDecorationSprite, "widgetDecorationSprite");
    FIELD(LoadingColorSchema, "loadingColorSchema");
    FIELD(TravelingToKeys, "travelingToKeys");
    FIELD(ReturningToKeys, "returningToKeys");
    FIELD(InfoPopupItems, "infoPopupItems");
    FIELD(TapToPlayTipKey, "tapToPlayTipKey");
    FIELD(ObjectiveBannerKey, "objectiveBannerKey");
    FIELD(CustomHint, "customHint");
    FIELD(PopupTextKey, "popupTextKey");
    FIELD(EventWidgetSprite, "eventWidgetSprite");
    FIELD(IntroDescriptionTextKey, "introDescriptionTextKey");
    FIELD(LoadingScreenSprite, "loadingScreenSprite");
    FIELD(StagesImage, "stagesImage");
    FIELD(SelectionScreenSprite, "selectionScreenSprite");
    // The key drops the member's `Key` ending; the other keys of this record are the member names
    // with a lower-case first letter.
    FIELD(HeaderInfoKey, "headerInfo");
    FIELD(RewardDescriptionKey, "rewardDescriptionKey");
    FIELD(RewardDescriptionAdsKey, "rewardDescriptionAdsKey");
    FIELD(HighScoreColorSchema, "highScoreColorSchema");
    FIELD(TooltipColorSchema, "tooltipColorSchema");
    FIELD(TooltipNewInstancePriority, "tooltipNewInstancePriority");
    FIELD(TooltipNewGroupPriority, "tooltipNewGroupPriority");
}

DESCRIBE(ChallengeUiCategory) {
    FIELD(Type, "type", kEnumAsString, kRequired, kForceSerialize);
    FIELD(Label, "label", kRequired, kForceSerialize);
    FIELD(SubLabel, "subLabel");
    FIELD(EmptyLabel, "emptyLabel");
    FIELD(ShowEmpty, "showEmpty");
    FIELD(RequiresActiveSeason, "requiresActiveSeason");
    // The key is required, but no minimum length is set for the list.
    FIELD(ChallengeIds, "challengeIds", kRequired, kForceSerialize);
}

}  // namespace Brantel::Vovezur
