/*
 * Completes the table of bracket bounds and reads from it the score needed to enter a bracket.
 */
#include "meta/progress/top_run/top_run_tournament_definition.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunMatchmakingRules) {
    FIELD(bracketMaxUsers);
}

DESCRIBE(TopRunTournamentDefinition) {
    FIELD(matchmaking);
    FIELD(bounds);
}

DESCRIBE(TopRunBracketDefinitions) {
    FIELD(past);
    FIELD(current);
}

// Bounds already present are kept, so calling it again changes nothing.
void TopRunTournamentDefinition::Initialize() {
    for (const auto& [id, limit] : matchmaking.bracketMaxUsers) {
        if (!bounds.Contains(id)) bounds.Set(id, 0);
    }
}

// The order of sortedIds matters, since the entry score is the bound of the id before. With ids a,
// b and bounds 100, 500, b needs 100 and a needs 0.
int64_t TopRunTournamentDefinition::GetBracketEntryCondition(std::string_view id,
                                                             const std::vector<std::string>& sortedIds) const {
    const auto found = std::ranges::find(sortedIds, id);
    const auto index = found - sortedIds.begin();
    if (found == sortedIds.end() || index < 1) return 0;
    // A bracket whose own bound is 0 lets anybody in.
    if (bounds.GetOrDefault(id, 0) == 0) return 0;
    return bounds.GetOrDefault(sortedIds[index - 1], 0);
}

}  // namespace Brantel::Vovezur
