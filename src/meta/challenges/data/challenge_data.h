#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/challenges/milestone_display_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "runner/session/tutorial/run_hints.h"

namespace Brantel::Vovezur {

struct ChallengeSet;
struct ChallengeSetEntry;
struct ChallengeUIData;
struct MutatorData;
struct RequirementsCollection;
struct RewardItemData;

/// What sort of challenge a record is. Flags, stored by name.
enum class ChallengeKind { Daily = 1, Meter = 2, City = 4, None = 65536 };

/// The price of a challenge's access, and how many hours it buys.
struct ParticipationCost {
    bool IsFreeAccess() const { return Cost.CurrencyType == CurrencyType::None || Cost.Value == 0; }

    float Duration = 0;
    Currency Cost;
};

struct MultiplierMapping {
    int ScoreMultiplierMinimum = 0;
    float RequirementsMultiplier = 1;
    /// Below 1: none.
    int MultiplierRounding = 0;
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
    /// No flag when the data names none.
    ChallengeKind Kind{};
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

}  // namespace Brantel::Vovezur
