#pragma once

#include <cstdint>
#include <vector>

#include "backend/rest/app_service_base.h"
#include "meta/progress/meta_players.h"

namespace Brantel::Vovezur {

struct ChallengeGroup;

struct CreateChallengeGroupRequest {
    /// The challenge's score multiplier when it started.
    int MatchMakingStartValue = 0;
    std::string GamedataHash;
    /// The challenge's submission id.
    std::string ChallengeID;
    std::string MatchmakingId;
};

struct ChallengeResponse : BaseResponse {
    Shared<ChallengeGroup> Group;
};

struct ChallengeScore : BaseMetaPlayer {
    /// The challenge's submission id, or the top run's current country.
    std::string TournamentId;
    int64_t MatchmakingValue = 0;
};

struct SubmitChallengeScoresRequest {
    std::vector<Shared<ChallengeScore>> Scores;
};

/// The groups in which players compete in a challenge, and their scores.
class ChallengesService final : public AppServiceBase {
public:
    ChallengesService() : AppServiceBase("challenge") {}

    std::string_view ServiceVersion() const override { return "/v2.0"; }

    Task<ChallengeResponse> CreateChallengeGroup(const CreateChallengeGroupRequest& request);
    /// An id that no address can hold ends with 400, unsent.
    Task<ChallengeResponse> GetChallengeGroup(std::string_view challengeId);
    Task<BaseResponse> SubmitNewHighScores(const SubmitChallengeScoresRequest& request);
};

}  // namespace Brantel::Vovezur
