/*
 * Maps the challenge records to their JSON fields and answers which entry of a challenge runs on a
 * given date. GetChallengeEntryForDate looks for a set that covers the date and lets that set pick
 * the entry; with no such set it turns to the fallbacks, which rotate daily from the end of the
 * last set. Set entries and run hints are stored as ids and resolved through key references when
 * asked for.
 */
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/shop/wallet/currency.h"

#include "backend/gamedata/key_reference.h"
#include "core/requirements/requirements_collection.h"
#include "core/time/vovezur_time.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"
#include "runner/powers/mutators/mutator_data.h"

namespace Brantel::Vovezur {

DESCRIBE_FLAGS(ChallengeKind, Daily, Meter, City, None);

DESCRIBE(ParticipationCost) {
    FIELD(Duration, "duration");
    FIELD(Cost, "cost", kRequired, kForceSerialize);
}

DESCRIBE(MultiplierMapping) {
    FIELD(ScoreMultiplierMinimum, "scoreMultiplierMinimum", kRequired, kForceSerialize);
    FIELD(RequirementsMultiplier, "requirementsMultiplier", kRequired, kForceSerialize);
    FIELD(MultiplierRounding, "multiplierRounding", kRequired, kForceSerialize, MinimumValueAttribute(0));
}

DESCRIBE(ChallengeData) {
    FIELD(Id, "id", kForceSerialize);
    FIELD(GameMode, "gameMode", kForceSerialize);
    FIELD(Mutators, "mutators", kForceSerialize);
    FIELD(Kind, "kind", kEnumAsString);
    FIELD(TargetCity, "targetCity");
    FIELD(RouteConfig, "routeConfig");
    FIELD(RelatedChallenge, "relatedChallenge");
    FIELD(MilestoneDisplayData, "milestone");
    FIELD(SeasonChallengeSets, "seasonChallengeSets", kForceSerialize);
    // The ids must name set entries, and a list that is given must hold at least one.
    FIELD(FallbackChallengesIds, "fallbackChallenges", ArrayMinItemsAttribute(1),
          TypedKeyReferenceAttribute(TypeOf<ChallengeSetEntry>()));
    FIELD(MultiplierMapping, "multiplierMapping", ArrayMinItemsAttribute(1));
    FIELD(MatchmakingId, "matchmakingId");
    FIELD(ChallengeEnabled, "challengeEnabled", kRequired, kForceSerialize);
    FIELD(Default, "default");
    FIELD(AccessRequirement, "accessRequirement");
    FIELD(StageRequirements, "stageRequirements");
    FIELD(VisibilityRequirement, "visibilityRequirement");
    FIELD(SunsetPeriodInSeconds, "sunsetPeriod");
    FIELD(UI, "ui");
    FIELD(CooldownSkipCost, "cooldownSkipCost");
    FIELD(RunHintId, "runHint", TypedKeyReferenceAttribute(TypeOf<RunHint>()));
    FIELD(HoursDisplayedAsUpcoming, "hoursDisplayedAsUpcoming");
    FIELD(RevealReward, "revealReward");
    FIELD(SkipStageCost, "skipStageCost");
    FIELD(SkipStageByAds, "skipStageByAds");
}

// The key identifies this record's own list of fallbacks when FallbackChallenges asks the key
// references for it.
ChallengeData::ChallengeData() : _referenceKey(NewReferenceKey()) {}

Shared<RunHint> ChallengeData::RunHint() const {
    return RunHintId.empty() ? nullptr : KeyReference<Vovezur::RunHint>::Get(RunHintId);
}

const std::vector<Shared<ChallengeSetEntry>>& ChallengeData::FallbackChallenges() const {
    return *KeyReference<ChallengeSetEntry>::GetList(_referenceKey, FallbackChallengesIds);
}

void ChallengeData::GetRequirementsMultiplier(int scoreMultiplier, float& requirementsMultiplier,
                                              int& roundingValue) const {
    const Vovezur::MultiplierMapping* best = nullptr;
    // The steps may stand in any order, since the whole list is searched. With minimums 1, 5 and
    // 10, a multiplier of 7 skips 10 and settles on 5; a multiplier of 0 reaches none and leaves 1
    // and no rounding.
    for (const Vovezur::MultiplierMapping& step : MultiplierMapping) {
        if (step.ScoreMultiplierMinimum > scoreMultiplier) continue;
        if (best == nullptr || step.ScoreMultiplierMinimum > best->ScoreMultiplierMinimum) best = &step;
    }
    requirementsMultiplier = best ? best->RequirementsMultiplier : 1.0f;
    roundingValue = best ? best->MultiplierRounding : 0;
}

Shared<ChallengeSet> ChallengeData::GetChallengeSetForDate(DateTime date) const {
    for (const Shared<ChallengeSet>& set : SeasonChallengeSets) {
        if (!set) continue;
        TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(set->TimeSlot(), date);
        // The scheduler leaves a single occurrence's end instant outside it, while a set keeps both of its ends: at
        // that instant the occurrence is the one that ends there.
        if (!status.Happening) {
            const TimeSlotStatus before = SchedulerManager::GetTimeSlotStatus(set->TimeSlot(), date.AddTicks(-1));
            if (before.Happening && before.EndTime == date) status = before;
        }
        // The dates are tested again because the status may still be one that is not happening at
        // `date`. Sets are tried in data order, so where two overlap the earlier one in the list
        // wins.
        if (status.StartTime <= date && date <= status.EndTime) return set;
    }
    return nullptr;
}

Shared<ChallengeSetEntry> ChallengeData::GetChallengeEntryForDate(DateTime date, DateTime& start,
                                                                  Shared<ChallengeSet>& set) const {
    set = GetChallengeSetForDate(date);
    // A covering set has the last word: if its entries run out before `date`, the result is null
    // and no fallback steps in. `set` stays filled in that case and is null only when none covers
    // the date.
    if (set) return set->GetChallengeEntry(date, start);
    return GetFallBackChallenge(date, start);
}

DateTime ChallengeData::GetLatestChallengeSetEndDate() const {
    // The last set in the list is taken as the latest, so the data has to keep the sets in order
    // of time. Its end is worked out for the app's current time, not for a date that a caller is
    // asking about.
    if (SeasonChallengeSets.empty() || !SeasonChallengeSets.back()) return VovezurTime::MinValueUTC;
    return SeasonChallengeSets.back()->GetEndDate();
}

Shared<ChallengeSetEntry> ChallengeData::GetFallBackChallenge(DateTime date, DateTime& start) const {
    // Set first, so that the early null returns below leave a defined start.
    start = VovezurTime::MinValueUTC;
    const std::vector<Shared<ChallengeSetEntry>>& fallbacks = FallbackChallenges();
    // Also keeps the modulo below from dividing by zero.
    if (fallbacks.empty()) return nullptr;
    const DateTime end = GetLatestChallengeSetEndDate();
    // Before the last set has ended the count of days would be negative: there is no fallback then.
    if (date < end) return nullptr;
    // Whole days only, the fraction being cut off. With 3 fallbacks and a date 4 days and 6 hours
    // after the end, `days` is 4, the start is the end plus 4 days, and 4 % 3 = 1 picks the second
    // fallback. Without sets the count runs from the minimum date, and the rotation works the same
    // way.
    const auto days = static_cast<int64_t>((date - end).TotalDays());
    start = (end + TimeSpan::FromTicks(days * TimeSpan::kTicksPerDay)).WithKind(DateTimeKind::Utc);
    return fallbacks[static_cast<size_t>(days % static_cast<int64_t>(fallbacks.size()))];
}

}  // namespace Brantel::Vovezur
