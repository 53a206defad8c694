#include "backend/rest/challenges_service.h"

#include "libs/http/http_extensions.h"
#include "meta/challenges/progress_tracker.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE(CreateChallengeGroupRequest) {
    FIELD(MatchMakingStartValue, "matchmakingStartValue");
    FIELD(GamedataHash, "gamedataHash");
    FIELD(ChallengeID, "challengeID");
    FIELD(MatchmakingId, "matchmakingId");
}

DESCRIBE(ChallengeResponse) {
    FIELD(Group, "group");
}

DESCRIBE(ChallengeScore) {
    FIELD(TournamentId, "tournamentId");
    FIELD(MatchmakingValue, "matchmakingValue");
}

DESCRIBE(SubmitChallengeScoresRequest) {
    FIELD(Scores, "scores");
}

Task<ChallengeResponse> ChallengesService::CreateChallengeGroup(const CreateChallengeGroupRequest& request) {
    return CallAsync<ChallengeResponse>("challenge/group", Post(request));
}

Task<ChallengeResponse> ChallengesService::GetChallengeGroup(std::string_view challengeId) {
    // The id comes from the game data that the server sends. Joined in as it stands, a "/", "?" or ".." in it would
    // send the player's token to another path of the backend than the challenge's group; such an id is escaped, and
    // one that names no segment at all is refused as a bad request without being sent.
    if (challengeId.empty() || challengeId == "." || challengeId == "..") {
        ChallengeResponse refused;
        refused.StatusCode = InternalHttpStatusCode::BAD_REQUEST;
        return TaskFromResult(refused);
    }
    return CallAsync<ChallengeResponse>("challenge/" + Strings::PercentEncode(challengeId) + "/group", Get());
}

Task<BaseResponse> ChallengesService::SubmitNewHighScores(const SubmitChallengeScoresRequest& request) {
    return CallAsync<BaseResponse>("challenge/score", Post(request));
}

}  // namespace Brantel::Vovezur
