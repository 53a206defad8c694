#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct TopRunMatchmakingRules {
    /// The most players of a bracket; 0 or absent is no limit.
    OrderedMap<std::string, int> bracketMaxUsers;
};

/// The brackets of one week. A bracket takes part exactly when `bounds` names it; the score given for a bracket is the
/// entry score of the one just above it.
struct TopRunTournamentDefinition {
    int Count() const { return static_cast<int>(bounds.Count()); }
    /// Gives the brackets that only the limits name a bound of 0.
    void Initialize();
    bool IsBracketInTournament(std::string_view id) const { return bounds.Contains(id); }
    int GetBracketMaxUsers(std::string_view id) const { return matchmaking.bracketMaxUsers.GetOrDefault(id, 0); }
    /// The lowest score that may enter the bracket, in a list that runs from the lowest bracket up.
    int64_t GetBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const;

    TopRunMatchmakingRules matchmaking;
    OrderedMap<std::string, int64_t> bounds;
};

/// The brackets of this week and of the last, with each question asked of either week.
struct TopRunBracketDefinitions {
    void Initialize() {
        past.Initialize();
        current.Initialize();
    }

    int CurrentCount() const { return current.Count(); }
    int PastCount() const { return past.Count(); }
    int64_t GetCurrentBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const {
        return current.GetBracketEntryCondition(id, sortedIds);
    }
    int64_t GetPastBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const {
        return past.GetBracketEntryCondition(id, sortedIds);
    }
    bool IsBracketInCurrentTournament(std::string_view id) const { return current.IsBracketInTournament(id); }
    bool IsBracketInPastTournament(std::string_view id) const { return past.IsBracketInTournament(id); }
    int GetCurrentBracketMaxUsers(std::string_view id) const { return current.GetBracketMaxUsers(id); }
    int GetPastBracketMaxUsers(std::string_view id) const { return past.GetBracketMaxUsers(id); }

    TopRunTournamentDefinition past;
    TopRunTournamentDefinition current;
};

}  // namespace Brantel::Vovezur
