/*
 * Declares the creation and fetching of a tournament group, which both answer with the same
 * response type.
 */
#pragma once

#include "backend/rest/app_service_base.h"

namespace Brantel::Vovezur {

struct TopRunGroup;

struct TournamentRequest {
    std::string tournamentId;
    std::string gamedataHash;
};

struct TournamentResponse : BaseResponse {
    Shared<TopRunGroup> group;
};

/// The player's group in the weekly tournament.
class TopRunService final : public AppServiceBase {
public:
    TopRunService() : AppServiceBase("top_run") {}

    // The group calls pass their own version, so changing this value does not change theirs.
    std::string_view ServiceVersion() const override { return "/v2.0"; }

    Task<TournamentResponse> CreateTournamentGroup(const TournamentRequest& request);
    Task<TournamentResponse> GetTournamentGroup();
};

}  // namespace Brantel::Vovezur
