/*
 * Binds the quest board's sections, sets, refresh prices and pools to the JSON keys of the game
 * data, with no logic of its own.
 */
#include "meta/progress/quests/quest_section_data.h"

#include <stdexcept>

#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/progress/quests/quest_objective_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(QuestSectionType, None, Rotating, Appendable);

DESCRIBE(QuestSetData) {
    FIELD(SetTimeOffsetSecs, "setTimeOffsetSecs");
    FIELD(Objectives, "objectives", kRequired, kForceSerialize);
}

DESCRIBE(RefreshSetCost) {
    FIELD(CostKeys, "costKeys");
    FIELD(AdWatch, "adWatch");
}

DESCRIBE(QuestSectionData) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(TitleKey, "titleKey", kRequired, kForceSerialize);
    // Written by name, so renaming an enumerator breaks existing data; the player's section keeps
    // the number.
    FIELD(Type, "type", kEnumAsString, kRequired, kForceSerialize);
    FIELD(SectionTimeOffsetSecs, "sectionTimeOffsetSecs");
    FIELD(MaxPaidRefresh, "maxPaidRefresh");
    FIELD(Sets, "sets", kRequired, kForceSerialize);
    FIELD(RefreshSets, "refreshSets");
    // The key carries the unit that the member's name lacks: IsInSunsetPeriod adds the player's
    // copy as seconds, so 300 means five minutes.
    FIELD(SunsetPeriod, "sunsetPeriodSecs");
    FIELD(RefreshCost, "refreshSetCost");
    FIELD(CompletionKey, "completionKey");
}

DESCRIBE(QuestPoolEntry) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(Objectives, "objectives");
}

}  // namespace Brantel::Vovezur
