/*
 * Maps the section of all challenges to JSON and serves lookups by id over it. RegisterReferences
 * makes this collection the source from which typed key references find set entries, elite
 * challenges and run hints, so records elsewhere can name these by id alone. The lookups walk or
 * search the loaded containers directly and report an unknown id with null or false.
 */
#include "meta/challenges/data/challenge_data_collection.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "libs/core/logging/log.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/data/event_item_data.h"
#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE(CommonChallengeData) {
    FIELD(RunHints, "runHints", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(DefaultSkipStageAdPlacement, "defaultSkipStageAdPlacement");
    FIELD(DefaultSkipStageCost, "defaultSkipStageCost");
    // Always written: a 0 left out would read back as the default of 4 hours.
    FIELD(MinHoursBetweenChallengesPopups, "minHoursBetweenChallengesPopups", kForceSerialize);
    FIELD(MaxSubmittedScore, "maxSubmittedScore", kForceSerialize);
    FIELD(SkipCooldownConfiguration, "skipCooldownConfiguration");
}

DESCRIBE(ChallengeDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Common, "common", kRequired);
    FIELD(ChallengeUiCategories, "uiCategories", kRequired, kForceSerialize);
    FIELD(EliteChallenges, "eliteChallenges", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(Challenges, "challenges", kRequired, kForceSerialize);
    // This field and the next are not marked as required; their containers start out empty, and a
    // lookup in them then finds nothing.
    FIELD(ChallengeDefinitions, "challengeDefinitions");
    FIELD(EventItems, "eventItems");
}

const GameDataSection<ChallengeDataCollection> kChallengesSection;

namespace {

const Log& Logger() {
    static const Log log{LogChannels::Engine("DailyChallengeManager", LogLevel::All)};
    return log;
}

}  // namespace

// The sources capture `this`, so the collection must stay alive and in place for as long as they
// can be called. Each one reads its container at the time of the call and returns it by value.
void ChallengeDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<ChallengeSetEntry>().Register([this] { return GetChallengeDefinitions(); });
    TypedKeyReferences::CreateEntry<EliteChallenge>().Register([this] { return GetEliteChallenges(); });
    TypedKeyReferences::CreateEntry<RunHint>().Register([this] { return GetRunHints(); });
}

const OrderedMap<std::string, Shared<RunHint>>& ChallengeDataCollection::GetRunHints() const {
    // The result is a reference, so the empty map for a collection without `Common` has to outlive
    // the call.
    static const OrderedMap<std::string, Shared<RunHint>> kNone;
    return Common ? Common->RunHints : kNone;
}

Shared<ChallengeData> ChallengeDataCollection::GetById(std::string_view challengeId) const {
    // A linear search that passes over null records. If two ids differ only in case, the first in
    // data order is returned.
    for (const Shared<ChallengeData>& challenge : Challenges) {
        if (challenge && Strings::EqualsIgnoreCase(challenge->Id, challengeId)) return challenge;
    }
    return nullptr;
}

// Null means either an unknown challenge or a known one without UI data; a caller that must tell
// them apart needs GetById.
Shared<ChallengeUIData> ChallengeDataCollection::GetChallengeUIByID(std::string_view challengeId) const {
    const Shared<ChallengeData> challenge = GetById(challengeId);
    return challenge ? challenge->UI : nullptr;
}

bool ChallengeDataCollection::TryGetEventRewardData(std::string_view id, Shared<EventItemData>& item) const {
    // An id whose record is null counts as missing, so a true result guarantees a non-null `item`.
    // On failure `item` is cleared, whatever the caller had in it.
    if (const Shared<EventItemData>* found = EventItems.Find(std::string(id)); found && *found) {
        item = *found;
        return true;
    }
    Logger().Error("Missing EventRewardData ID : " + std::string(id));
    item = nullptr;
    return false;
}

}  // namespace Brantel::Vovezur
