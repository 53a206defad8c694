/*
 * Binds the milestone display settings and the names of the success enums to JSON, and supplies
 * the default texts of the revive hint.
 */
#include "meta/challenges/milestone_display_data.h"

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ChallengeSuccessParameter, Score, Coins, ScoreOnBoard, ScoreRunning, CoinsOnBoard, CoinsRunning);
DESCRIBE_ENUM(ChallengeSuccessBehaviour, SingleRun, Sum);

DESCRIBE(MilestoneDisplayData) {
    FIELD(TitleTextKey, "titleTextKey");
    FIELD(ImageId, "imageId");
    FIELD(GroupId, "groupId", kForceSerialize);
    FIELD(DropdownTextKey, "dropdownTextKey");
}

// Built on the first call and shared by reference after that. The initialisers follow the member
// order, headline before description, so reordering the members would swap texts without a compile
// error.
const ReviveHintData& ReviveHintData::Default() {
    using LocalizationHelper::GetReviveCommunicationKey;
    static const ReviveHintData hint{GetReviveCommunicationKey("header"), GetReviveCommunicationKey("description"),
                                     GetReviveCommunicationKey("milestone_01_header"),
                                     GetReviveCommunicationKey("milestone_01_description")};
    return hint;
}

}  // namespace Brantel::Vovezur
