#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/challenges/milestone_display_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/session/tutorial/run_hints.h"

namespace Brantel::Vovezur {

struct InfoPopupItemData;
struct MutatorData;
struct RequirementsCollection;
struct TimeSlotData;

/// What sort of challenge a record is. Flags; the numbers are stored.
enum class ChallengeKind { Daily = 1, Meter = 2, City = 4, None = 65536 };
enum class EliteChallengeUnlockType { Tier = 0, Score = 1, MultipliedScore = 2 };
enum class ChallengeUiCategoryType { SeasonHeader = 0, SectionHeader = 1, SectionHeaderUpcoming = 2 };

/// One reward tier of a set entry. Its rewards belong to the game data: an instance takes `RewardsAsClone`.
struct RewardTier {
    virtual ~RewardTier() = default;

    /// Fresh copies of the rewards and fallbacks, with no time slot.
    RewardWithFallbackList RewardsAsClone() const;

    /// Before the player's multiplier scales it.
    int RequiredScore = 0;
    bool AdRequired = false;
    /// With `AdRequired`: above 0 the ad is optional and multiplies the rewards; 0 makes it compulsory.
    int OptionalMultiplier = 0;
    /// The stage, from 0.
    int GroupId = 0;
    bool IsUnique = false;
    RewardWithFallbackList Rewards;
};

struct EliteRewardTier : RewardTier {
    std::string Label;
};

/// A harder part of a set entry that a player joins once the main score reaches it.
struct EliteChallenge {
    const std::string& JsonKey() const { return Id; }

    std::string Id;
    std::string ReviveHint;
    Shared<MilestoneDisplayData> MilestoneDisplayData;
    EliteChallengeUnlockType UnlockingType = EliteChallengeUnlockType::Tier;
    /// A tier index, a score, or a score that the player's multiplier scales, by `UnlockingType`.
    int UnlockingValue = 0;
    /// Below 1: none.
    int RequiredScoreRounding = 0;
    /// The range of the day's factor on the tiers' requirements.
    float RequiredScoreMultiplierMin = 1;
    float RequiredScoreMultiplierMax = 1;
    std::vector<Shared<EliteRewardTier>> Tiers;
};

/// The price of a challenge's access, and how many hours it buys.
struct ParticipationCost {
    bool IsFreeAccess() const { return Cost.CurrencyType == CurrencyType::None || Cost.Value == 0; }

    float Duration = 0;
    Currency Cost;
};

/// One scheduled run of a challenge, with its tiers.
struct ChallengeSetEntry {
    const std::string& JsonKey() const { return ID; }
    /// Null without one.
    Shared<Vovezur::EliteChallenge> EliteChallenge() const;
    TimeSpan Duration() const { return TimeSpan::FromHours(DurationHours); }

    std::string ID;
    std::string EliteChallengeId;
    std::string RuleSetId;
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    /// In ascending order of requirement: the last tier of a stage is its highest.
    std::vector<Shared<RewardTier>> RewardTiers;
    int DurationHours = 24;
    /// Hours after the start from which stage i may be left for stage i + 1.
    std::vector<int> GroupRewardUnlockOffset;
    Shared<Vovezur::ParticipationCost> ParticipationCost;
    Shared<RequirementsCollection> ParticipationRequirement;
};

/// The entries that run one after the other from each start of a time slot.
struct ChallengeSet {
    ChallengeSet();

    /// Null for an unknown slot.
    Shared<TimeSlotData> TimeSlot() const;
    const std::vector<Shared<ChallengeSetEntry>>& Challenges() const;
    /// The entry that covers `date`, with its start; null once all have passed (then `start` is the end of the last).
    Shared<ChallengeSetEntry> GetChallengeEntry(DateTime date, DateTime& start) const;
    /// The start of the slot's occurrence of the present plus the hours of all entries.
    DateTime GetEndDate() const;
    DateTime GetEndDate(DateTime now) const;

    std::string TimeSlotId;
    std::vector<std::string> ChallengesIds;
    /// Carried; the entry's own requirement counts.
    Shared<RequirementsCollection> Participation;

private:
    std::string _referenceKey;
};

struct MultiplierMapping {
    int ScoreMultiplierMinimum = 0;
    float RequirementsMultiplier = 1;
    /// Below 1: none.
    int MultiplierRounding = 0;
};

/// The texts, pictures and colour schemas of one challenge.
struct ChallengeUIData {
    int Order = 0;
    std::string HeaderColorSchema;
    std::string PopupTitleKey;
    std::string HeaderTitleKey;
    std::string HeaderSubTitleKey;
    std::string PopupSprite;
    std::string HeaderSprite;
    std::string TabTitleKey;
    std::string Icon;
    std::string AvatarDecorationSprite;
    std::string WidgetDecorationSprite;
    std::string LoadingColorSchema;
    std::vector<std::string> TravelingToKeys;
    std::vector<std::string> ReturningToKeys;
    std::vector<Shared<InfoPopupItemData>> InfoPopupItems;
    std::string TapToPlayTipKey;
    std::string ObjectiveBannerKey;
    Shared<RunHint> CustomHint;
    std::string PopupTextKey;
    std::string EventWidgetSprite;
    std::string IntroDescriptionTextKey;
    std::string LoadingScreenSprite;
    std::string StagesImage;
    std::string SelectionScreenSprite;
    std::string HeaderInfoKey;
    std::string RewardDescriptionKey;
    std::string RewardDescriptionAdsKey;
    std::string HighScoreColorSchema;
    std::string TooltipColorSchema;
    int TooltipNewInstancePriority = 0;
    int TooltipNewGroupPriority = 0;
};

/// One challenge of the catalogue: what a run of it is, when it runs, and what it pays.
struct ChallengeData {
    ChallengeData();

    bool ShowUnrevealedState() const { return RevealReward != nullptr; }
    bool HasUpcomingDisplay() const { return HoursDisplayedAsUpcoming > 0; }
    /// Null without one.
    Shared<Vovezur::RunHint> RunHint() const;
    const std::vector<Shared<ChallengeSetEntry>>& FallbackChallenges() const;

    /// Of the steps whose minimum the multiplier reaches, the highest (the first of equals); else 1 and no rounding.
    void GetRequirementsMultiplier(int scoreMultiplier, float& requirementsMultiplier, int& roundingValue) const;
    /// The entry of the set that covers `date`, or else of the fallbacks (with no set). Before the last set has ended
    /// and outside every set there is none.
    Shared<ChallengeSetEntry> GetChallengeEntryForDate(DateTime date, DateTime& start, Shared<ChallengeSet>& set) const;
    /// The first set whose slot, asked for `date`, covers it, both ends included.
    Shared<ChallengeSet> GetChallengeSetForDate(DateTime date) const;
    /// That of the last set in data order; the minimum date without sets.
    DateTime GetLatestChallengeSetEndDate() const;
    /// One fallback a whole day, in turn, counted from the end of the last set.
    Shared<ChallengeSetEntry> GetFallBackChallenge(DateTime date, DateTime& start) const;

    std::string Id;
    std::string GameMode = "default";
    std::vector<Shared<MutatorData>> Mutators;
    ChallengeKind Kind = ChallengeKind::Daily;
    /// "default" stands for the featured or built-in city.
    std::string TargetCity;
    std::string RouteConfig;
    std::string RelatedChallenge;
    Shared<MilestoneDisplayData> MilestoneDisplayData;
    std::vector<Shared<ChallengeSet>> SeasonChallengeSets;
    std::vector<std::string> FallbackChallengesIds;
    std::vector<MultiplierMapping> MultiplierMapping;
    /// Without one the challenge has no rivals and submits no score.
    std::string MatchmakingId;
    bool ChallengeEnabled = false;
    bool Default = false;
    Shared<RequirementsCollection> AccessRequirement;
    std::optional<std::vector<Shared<RequirementsCollection>>> StageRequirements;
    Shared<RequirementsCollection> VisibilityRequirement;
    /// After the end, the seconds in which unclaimed rewards may still be claimed; 0 for none.
    int SunsetPeriodInSeconds = 0;
    Shared<ChallengeUIData> UI;
    /// Carried; the common skip configuration counts.
    Shared<CurrencyConversionData> CooldownSkipCost;
    std::string RunHintId;
    int HoursDisplayedAsUpcoming = 0;
    Shared<RewardItemData> RevealReward;
    std::optional<Currency> SkipStageCost;
    bool SkipStageByAds = false;

private:
    std::string _referenceKey;
};

/// An item of an event that a challenge's rewards may give.
struct EventItemData {
    std::string ID;
    std::string Icon;
    std::string Name;
    std::string Description;
    bool IsMultiplier = false;
};

/// The live state of an event item's multiplier in a challenge.
struct EventItemContext {
    bool operator==(const EventItemContext&) const = default;

    int MultiplierValue = 1;
    bool IsActive = false;
};

/// One section of the world-tour list.
struct ChallengeUiCategory {
    ChallengeUiCategoryType Type = ChallengeUiCategoryType::SeasonHeader;
    std::string Label;
    std::string SubLabel;
    std::string EmptyLabel;
    bool ShowEmpty = false;
    bool RequiresActiveSeason = false;
    std::vector<std::string> ChallengeIds;
};

struct CommonChallengeData {
    OrderedMap<std::string, Shared<RunHint>> RunHints;
    std::string DefaultSkipStageAdPlacement;
    std::optional<Currency> DefaultSkipStageCost;
    int MinHoursBetweenChallengesPopups = 4;
    /// The highest score that the backend takes for a challenge or the top run: beyond what any run reaches.
    int64_t MaxSubmittedScore = 100'000'000;
    /// Turns a skip price and the seconds of cooldown left into the price asked; without it the price stands.
    Shared<CurrencyConversionData> SkipCooldownConfiguration;
};

/// The section "challenges": every challenge the game can run, and what they share.
struct ChallengeDataCollection {
    void RegisterReferences();

    /// Ignores case; null for an unknown id.
    Shared<ChallengeData> GetById(std::string_view challengeId) const;
    Shared<ChallengeUIData> GetChallengeUIByID(std::string_view challengeId) const;
    /// Logs a missing id.
    bool TryGetEventRewardData(std::string_view id, Shared<EventItemData>& item) const;

    Shared<CommonChallengeData> Common;
    std::vector<Shared<ChallengeUiCategory>> ChallengeUiCategories;
    OrderedMap<std::string, Shared<EliteChallenge>> EliteChallenges;
    std::vector<Shared<ChallengeData>> Challenges;
    std::vector<Shared<ChallengeSetEntry>> ChallengeDefinitions;
    OrderedMap<std::string, Shared<EventItemData>> EventItems;
};

}  // namespace Brantel::Vovezur
