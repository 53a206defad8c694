/*
 * Creates or fetches the player's tournament group; both calls share one path and differ in verb,
 * and creation also sends the tournament and game-data hash.
 */
#include "backend/rest/top_run_service.h"

#include "meta/progress/top_run/top_run_group.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kGroupPath = "tournament/group";
// Passed explicitly by both calls, and distinct from the "/v2.0" that ServiceVersion() returns.
constexpr std::string_view kGroupVersion = "/v3.0";

}  // namespace

DESCRIBE(TournamentRequest) {
    FIELD(tournamentId);
    FIELD(gamedataHash);
}

DESCRIBE(TournamentResponse) {
    FIELD(group);
}

Task<TournamentResponse> TopRunService::CreateTournamentGroup(const TournamentRequest& request) {
    return CallAsync<TournamentResponse>(kGroupPath, kGroupVersion, Post(request));
}

Task<TournamentResponse> TopRunService::GetTournamentGroup() {
    return CallAsync<TournamentResponse>(kGroupPath, kGroupVersion, Get());
}

}  // namespace Brantel::Vovezur
