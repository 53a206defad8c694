#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One bracket of the weekly tournament.
struct TopRunBracketData {
    std::string Bracket;
    /// The text key of its name.
    std::string Name;
    /// The lowest bracket has the smallest.
    int SortingOrder = 0;
    /// What a player who ends the week in it earns.
    RewardWithFallbackList Rewards;
};

struct TopRunRulesData {
    std::vector<Shared<TopRunBracketData>> Brackets;
};

/// The section "topRun" of the game data. A country code is also the tournament's id, the flag's sprite and the key
/// of the country's name.
struct TopRunData {
    static constexpr int kDefaultUpdateFrequency = 900;

    bool HasCountry(std::string_view country) const;
    /// Null for an unknown id.
    Shared<TopRunBracketData> FindBracket(std::string_view id) const;

    /// Seconds between two scheduled fetches of the group.
    int UpdateFrequency = kDefaultUpdateFrequency;
    std::vector<std::string> Countries;
    Shared<TopRunRulesData> Rules;
};

}  // namespace Brantel::Vovezur
