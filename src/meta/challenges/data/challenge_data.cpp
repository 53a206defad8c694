#include "meta/challenges/data/challenge_data.h"

#include <cmath>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_section.h"
#include "backend/gamedata/typed_key_references.h"
#include "backend/requirements/requirements_collection.h"
#include "core/time/vovezur_time.h"
#include "json/json_attributes.h"
#include "json/validation/validation_attributes.h"
#include "libs/core/logging/log.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "runner/powers/mutators/mutator_data.h"
#include "ui/popups/info_popup_state_info.h"

namespace Brantel::Vovezur {

DESCRIBE_FLAGS(ChallengeKind, Daily, Meter, City, None);
DESCRIBE_ENUM(EliteChallengeUnlockType, Tier, Score, MultipliedScore);
DESCRIBE_ENUM(ChallengeUiCategoryType, SeasonHeader, SectionHeader, SectionHeaderUpcoming);

DESCRIBE(RewardTier) {
    FIELD(RequiredScore, "requiredScore", kRequired, kForceSerialize, MinimumValueAttribute(1));
    FIELD(AdRequired, "adRequired");
    FIELD(OptionalMultiplier, "optionalMultiplier");
    FIELD(GroupId, "groupId");
    FIELD(IsUnique, "isUnique");
    FIELD(Rewards, "rewards", kRequired, kForceSerialize, ArrayMinItemsAttribute(1));
}

DESCRIBE(EliteRewardTier) {
    FIELD(Label, "label", kRequired, kForceSerialize);
}

DESCRIBE(EliteChallenge) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(ReviveHint, "reviveHint", kRequired, kForceSerialize);
    FIELD(MilestoneDisplayData, "milestone");
    FIELD(UnlockingType, "unlockingType", kEnumAsString, kRequired, kForceSerialize);
    FIELD(UnlockingValue, "unlockingValue", kRequired, kForceSerialize);
    FIELD(RequiredScoreRounding, "requiredScoreRounding", kRequired, kForceSerialize);
    FIELD(RequiredScoreMultiplierMin, "requiredScoreMultiplierMin", kRequired, kForceSerialize);
    FIELD(RequiredScoreMultiplierMax, "requiredScoreMultiplierMax", kRequired, kForceSerialize);
    FIELD(Tiers, "tiers", kRequired, kForceSerialize);
}

DESCRIBE(ParticipationCost) {
    FIELD(Duration, "duration");
    FIELD(Cost, "cost", kRequired, kForceSerialize);
}

DESCRIBE(ChallengeSetEntry) {
    FIELD(ID, "id", kJsonKey);
    FIELD(EliteChallengeId, "eliteChallenge", TypedKeyReferenceAttribute(TypeOf<EliteChallenge>()));
    FIELD(RuleSetId, "ruleSetId");
    FIELD(SuccessParameter, "successParameter", kEnumAsString, kRequired, kForceSerialize);
    FIELD(SuccessBehaviour, "successBehaviour", kEnumAsString, kRequired, kForceSerialize);
    FIELD(RewardTiers, "rewardTiers", kRequired, kForceSerialize, ArrayMinItemsAttribute(1));
    FIELD(DurationHours, "durationHours", kForceSerialize, MinimumValueAttribute(1));
    FIELD(GroupRewardUnlockOffset, "groupRewardUnlockOffset");
    FIELD(ParticipationCost, "participationCost");
    FIELD(ParticipationRequirement, "participationRequirement");
}

DESCRIBE(ChallengeSet) {
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(ChallengesIds, "challenges", kRequired, kForceSerialize, ArrayMinItemsAttribute(1),
          TypedKeyReferenceAttribute(TypeOf<ChallengeSetEntry>()));
    FIELD(Participation, "participation");
}

DESCRIBE(MultiplierMapping) {
    FIELD(ScoreMultiplierMinimum, "scoreMultiplierMinimum", kRequired, kForceSerialize);
    FIELD(RequirementsMultiplier, "requirementsMultiplier", kRequired, kForceSerialize);
    FIELD(MultiplierRounding, "multiplierRounding", kRequired, kForceSerialize, MinimumValueAttribute(0));
}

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
    FIELD(HeaderInfoKey, "headerInfo");
    FIELD(RewardDescriptionKey, "rewardDescriptionKey");
    FIELD(RewardDescriptionAdsKey, "rewardDescriptionAdsKey");
    FIELD(HighScoreColorSchema, "highScoreColorSchema");
    FIELD(TooltipColorSchema, "tooltipColorSchema");
    FIELD(TooltipNewInstancePriority, "tooltipNewInstancePriority");
    FIELD(TooltipNewGroupPriority, "tooltipNewGroupPriority");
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

DESCRIBE(EventItemData) {
    FIELD(ID, "id", kRequired);
    FIELD(Icon, "icon", kRequired);
    FIELD(Name, "name", kRequired);
    FIELD(Description, "description", kRequired);
    FIELD(IsMultiplier, "isMultiplier", kRequired);
}

DESCRIBE(EventItemContext) {
    FIELD(MultiplierValue, "multiplierValue", kForceSerialize);
    FIELD(IsActive, "isActive");
}

DESCRIBE(ChallengeUiCategory) {
    FIELD(Type, "type", kEnumAsString, kRequired, kForceSerialize);
    FIELD(Label, "label", kRequired, kForceSerialize);
    FIELD(SubLabel, "subLabel");
    FIELD(EmptyLabel, "emptyLabel");
    FIELD(ShowEmpty, "showEmpty");
    FIELD(RequiresActiveSeason, "requiresActiveSeason");
    FIELD(ChallengeIds, "challengeIds", kRequired, kForceSerialize);
}

DESCRIBE(CommonChallengeData) {
    FIELD(RunHints, "runHints", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(DefaultSkipStageAdPlacement, "defaultSkipStageAdPlacement");
    FIELD(DefaultSkipStageCost, "defaultSkipStageCost");
    FIELD(MinHoursBetweenChallengesPopups, "minHoursBetweenChallengesPopups", kForceSerialize);
    FIELD(MaxSubmittedScore, "maxSubmittedScore", kForceSerialize);
    FIELD(SkipCooldownConfiguration, "skipCooldownConfiguration");
}

DESCRIBE(ChallengeDataCollection) {
    FIELD(Common, "common", kRequired);
    FIELD(ChallengeUiCategories, "uiCategories", kRequired, kForceSerialize);
    FIELD(EliteChallenges, "eliteChallenges", kRequired, kForceSerialize, ReferenceableDictionaryAttribute());
    FIELD(Challenges, "challenges", kRequired, kForceSerialize);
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

RewardWithFallbackList RewardTier::RewardsAsClone() const {
    RewardWithFallbackList copies;
    copies.reserve(Rewards.size());
    for (const Shared<RewardWithFallback>& entry : Rewards) {
        if (!entry) continue;
        auto copy = MakeShared<RewardWithFallback>();
        if (entry->Reward) copy->Reward = entry->Reward->Clone();
        if (entry->FallbackReward) copy->FallbackReward = entry->FallbackReward->Clone();
        copies.push_back(std::move(copy));
    }
    return copies;
}

Shared<EliteChallenge> ChallengeSetEntry::EliteChallenge() const {
    return EliteChallengeId.empty() ? nullptr : KeyReference<Vovezur::EliteChallenge>::Get(EliteChallengeId);
}

ChallengeSet::ChallengeSet() : _referenceKey(NewReferenceKey()) {}

Shared<TimeSlotData> ChallengeSet::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

const std::vector<Shared<ChallengeSetEntry>>& ChallengeSet::Challenges() const {
    return *KeyReference<ChallengeSetEntry>::GetList(_referenceKey, ChallengesIds);
}

Shared<ChallengeSetEntry> ChallengeSet::GetChallengeEntry(DateTime date, DateTime& start) const {
    start = SchedulerManager::GetTimeSlotStatus(TimeSlot(), date).StartTime;
    for (const Shared<ChallengeSetEntry>& entry : Challenges()) {
        if (!entry) continue;
        if (date < start + entry->Duration()) return entry;
        start = start + entry->Duration();
    }
    return nullptr;
}

DateTime ChallengeSet::GetEndDate() const {
    return GetEndDate(AppCore::Time().UTCTime());
}

DateTime ChallengeSet::GetEndDate(DateTime now) const {
    DateTime end = SchedulerManager::GetTimeSlotStatus(TimeSlot(), now).StartTime;
    for (const Shared<ChallengeSetEntry>& entry : Challenges()) {
        if (entry) end = end + entry->Duration();
    }
    return end;
}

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
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(set->TimeSlot(), date);
        if (status.StartTime <= date && date <= status.EndTime) return set;
    }
    return nullptr;
}

Shared<ChallengeSetEntry> ChallengeData::GetChallengeEntryForDate(DateTime date, DateTime& start,
                                                                  Shared<ChallengeSet>& set) const {
    set = GetChallengeSetForDate(date);
    if (set) return set->GetChallengeEntry(date, start);
    return GetFallBackChallenge(date, start);
}

DateTime ChallengeData::GetLatestChallengeSetEndDate() const {
    if (SeasonChallengeSets.empty() || !SeasonChallengeSets.back()) return VovezurTime::MinValueUTC;
    return SeasonChallengeSets.back()->GetEndDate();
}

Shared<ChallengeSetEntry> ChallengeData::GetFallBackChallenge(DateTime date, DateTime& start) const {
    start = VovezurTime::MinValueUTC;
    const std::vector<Shared<ChallengeSetEntry>>& fallbacks = FallbackChallenges();
    if (fallbacks.empty()) return nullptr;
    const DateTime end = GetLatestChallengeSetEndDate();
    // Before the last set has ended the count of days would be negative: there is no fallback then.
    if (date < end) return nullptr;
    const auto days = static_cast<int64_t>((date - end).TotalDays());
    start = (end + TimeSpan::FromTicks(days * TimeSpan::kTicksPerDay)).WithKind(DateTimeKind::Utc);
    return fallbacks[static_cast<size_t>(days % static_cast<int64_t>(fallbacks.size()))];
}

void ChallengeDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<ChallengeSetEntry>().Register([this] { return ChallengeDefinitions; });
    TypedKeyReferences::CreateEntry<EliteChallenge>().Register([this] { return EliteChallenges; });
    TypedKeyReferences::CreateEntry<RunHint>().Register(
        [this] { return Common ? Common->RunHints : decltype(Common->RunHints){}; });
}

Shared<ChallengeData> ChallengeDataCollection::GetById(std::string_view challengeId) const {
    for (const Shared<ChallengeData>& challenge : Challenges) {
        if (challenge && Strings::EqualsIgnoreCase(challenge->Id, challengeId)) return challenge;
    }
    return nullptr;
}

Shared<ChallengeUIData> ChallengeDataCollection::GetChallengeUIByID(std::string_view challengeId) const {
    const Shared<ChallengeData> challenge = GetById(challengeId);
    return challenge ? challenge->UI : nullptr;
}

bool ChallengeDataCollection::TryGetEventRewardData(std::string_view id, Shared<EventItemData>& item) const {
    if (const Shared<EventItemData>* found = EventItems.Find(std::string(id)); found && *found) {
        item = *found;
        return true;
    }
    Logger().Error("Missing EventRewardData ID : " + std::string(id));
    item = nullptr;
    return false;
}

}  // namespace Brantel::Vovezur
