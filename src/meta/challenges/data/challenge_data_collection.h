#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/shop/wallet/currency.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/session/tutorial/run_hints.h"

namespace Brantel::Vovezur {

struct ChallengeData;
struct ChallengeSetEntry;
struct ChallengeUIData;
struct ChallengeUiCategory;
struct EliteChallenge;
struct EventItemData;

struct CommonChallengeData {
    OrderedMap<std::string, Shared<RunHint>> RunHints;
    std::string DefaultSkipStageAdPlacement;
    std::optional<Currency> DefaultSkipStageCost;
    int MinHoursBetweenChallengesPopups = 4;
    /// The highest score that the backend takes for a challenge or the top run: beyond what any run reaches. The
    /// service trusts no client, and without a bound one forged submission would top every competitor group.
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

    /// The sources that the key references find run hints, set entries and elite challenges in.
    const OrderedMap<std::string, Shared<RunHint>>& GetRunHints() const;
    const std::vector<Shared<ChallengeSetEntry>>& GetChallengeDefinitions() const { return ChallengeDefinitions; }
    const OrderedMap<std::string, Shared<EliteChallenge>>& GetEliteChallenges() const { return EliteChallenges; }

    Shared<CommonChallengeData> Common;
    std::vector<Shared<ChallengeUiCategory>> ChallengeUiCategories;
    OrderedMap<std::string, Shared<EliteChallenge>> EliteChallenges;
    std::vector<Shared<ChallengeData>> Challenges;
    std::vector<Shared<ChallengeSetEntry>> ChallengeDefinitions;
    OrderedMap<std::string, Shared<EventItemData>> EventItems;
};

}  // namespace Brantel::Vovezur
