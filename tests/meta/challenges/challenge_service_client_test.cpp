/*
 * Follows the daily challenge's score from a finished run to the backend and back as a ranked
 * group, with a local backend whose switches inject failures and record requests. The tests
 * compare CurrentScore, what the player has gained, with LastSubmittedScore, what the service has
 * confirmed; the gap between them is what is still to be sent. That gap has to survive refusals, a
 * restart and points gained while a request is out. The remaining tests cover group fetching
 * without a social provider, the logging of a failed fetch and the escaping of ids in URLs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/rest/challenges_service.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "identity/social/social_provider_connection_helper.h"
#include "libs/http/http_extensions.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/progress_tracker.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "server/faults.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class ChallengeScoresTest : public Testing::EconomyFixture {
protected:
    static ChallengeManager& Challenges() { return AppManagers::Challenges(); }
    static Shared<ChallengeInstanceData> Daily() {
        return Challenges().GetChallenge(ChallengeManager::DailyChallengeId);
    }

    // Success is set to a summed score before submitting, so successive runs add up: 4200 and then
    // 300 give 4500. Progress goes through ProgressTracker under the manager's provider key, and
    // Finish waits for it, so callers can check the scores straight afterwards.
    void PlayRun(int points) {
        const Shared<ChallengeInstanceData> daily = Daily();
        daily->SuccessParameter = ChallengeSuccessParameter::Score;
        daily->SuccessBehaviour = ChallengeSuccessBehaviour::Sum;
        RunSessionData& run = AppManagers::CoreRunner().RunSessionData();
        run.Reset();
        run.Points.Add(points);
        run.SetEndGameScore(1);
        Finish(ProgressTracker::SubmitProgress(std::string(ChallengeManager::ProgressProviderKey), &run));
    }

    // Returns void because ASSERT_TRUE can only be used in a void function.
    void ConnectFacebook() {
        ASSERT_TRUE(Finish(SocialProviderConnectionHelper::ConnectToSocialProvider(Auth::AuthProvider::Facebook)));
    }
};

TEST_F(ChallengeScoresTest, ScoresAreKeptWhileTheServiceIsDownAndSentWhenItIsBack) {
    ConnectFacebook();
    // The fault has to be in place before the run, as PlayRun itself submits the score.
    Backend().Switches().Add({.where = "challenge/score", .status = 503});
    PlayRun(4200);
    EXPECT_EQ(Daily()->CurrentScore, 4200);
    EXPECT_EQ(Daily()->LastSubmittedScore, 0) << "the refused scores wait";
    PlayRun(300);
    EXPECT_EQ(Daily()->LastSubmittedScore, 0);

    // The service is back; the next start sends what waits, and the group shows it, ranked.
    Backend().Switches().Clear();
    Restart();
    // The challenge is looked up anew after the restart and tested for null before it is read.
    // 4500 is the sum of both refused runs, so neither was lost.
    EXPECT_TRUE(RunUntil([] { return Daily() && Daily()->LastSubmittedScore == 4500; }, 600));
    EXPECT_EQ(Daily()->LastSubmittedScore, 4500);
    const Shared<ChallengeGroup> group =
        Finish(Challenges().FetchChallengeGroup(std::string(ChallengeManager::DailyChallengeId)));
    ASSERT_TRUE(group);
    ASSERT_TRUE(group->Me);
    EXPECT_EQ(group->Me->Score, 4500);
    EXPECT_EQ(group->Me->uid, AppManagers::Auth().GetUserId());
    EXPECT_GT(group->Players.size(), 1u);
    // Sorted from highest to lowest by score; equal scores next to each other also pass.
    EXPECT_TRUE(std::ranges::is_sorted(group->Players, std::greater<>(),
                                       [](const Shared<ChallengeMetaPlayer>& player) { return player->Score; }));
    EXPECT_TRUE(group->HasCachedUsers());
    EXPECT_EQ(Challenges().GetCachedGroup(ChallengeManager::DailyChallengeId), group);
}

TEST_F(ChallengeScoresTest, WithoutTheSocialProviderNothingIsSentButTheGroupIsFetched) {
    // Recording starts before the run, so that a submission made while the run finishes would be
    // caught.
    Backend().Switches().StartRecording();
    PlayRun(900);
    EXPECT_FALSE(Challenges().ShouldSubmitProgress());
    EXPECT_TRUE(Backend().Switches().Recorded("challenge/score").empty());
    const Shared<ChallengeGroup> group =
        Finish(Challenges().FetchChallengeGroup(std::string(ChallengeManager::DailyChallengeId)));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Me->Score, 900) << "the local score stands for the player";
    // A second look within five minutes needs no request.
    const size_t requests = Backend().Switches().Recorded("challenge/").size();
    // The wider filter "challenge/" counts group requests as well as scores, so an unchanged count
    // shows that the second fetch was answered with the group already held.
    EXPECT_EQ(Finish(Challenges().FetchChallengeGroup(std::string(ChallengeManager::DailyChallengeId))), group);
    EXPECT_EQ(Backend().Switches().Recorded("challenge/").size(), requests);
}

TEST_F(ChallengeScoresTest, ASuccessConfirmsThePackedScoreAndNotOneGainedMeanwhile) {
    ConnectFacebook();
    PlayRun(1000);
    ChallengeInstanceData& daily = *Daily();
    ASSERT_EQ(daily.LastSubmittedScore, 1000);
    // Raises the total from 1000 to 1500. The packed score below is that whole total, not the 500
    // gained since the last submission.
    Challenges().UpdateChallengeInstance(daily, 500);
    const std::vector<Shared<ChallengeScore>> packed = Challenges().PackProgressForSubmission();
    ASSERT_EQ(packed.size(), 1u) << "the coin meter has no rivals and is not sent";
    EXPECT_EQ(packed.front()->GetScore(), 1500);
    EXPECT_EQ(packed.front()->MatchmakingValue, daily.MultiplierOnStart);
    // A run ends while the request is out.
    Challenges().UpdateChallengeInstance(daily, 200);
    // The call takes no score, so the manager has to remember what it packed. The total is now
    // 1700, yet 1500 is confirmed; confirming the current total would leave the last 200 unsent.
    Challenges().OnProgressSubmitSuccess();
    EXPECT_EQ(daily.LastSubmittedScore, 1500);
    EXPECT_TRUE(Challenges().ShouldSubmitProgress()) << "the 200 are still to be sent";
}

TEST_F(ChallengeScoresTest, AServiceFailureIsLoggedByTheNameOfItsStatus) {
    Backend().Switches().Add({.where = "/group", .status = 503});
    const Testing::ExpectError failed(" Get Challenge failed. Status Code: ServiceUnavailable - Error: ");
    // A refused fetch yields an empty group, while the log names the status, 503, in words.
    EXPECT_FALSE(Finish(Challenges().FetchChallengeGroup(std::string(ChallengeManager::DailyChallengeId))));
    EXPECT_EQ(InternalHttpStatusCode::Name(404), "NotFound");
    // A code without a name falls back to its digits.
    EXPECT_EQ(InternalHttpStatusCode::Name(599), "599");
}

TEST_F(ChallengeScoresTest, AnIdTravelsAsOnePathSegment) {
    Backend().Switches().StartRecording();
    ChallengesService service;
    // The id holds characters that would otherwise end the path segment or begin a query or
    // fragment.
    const ChallengeResponse response = Finish(service.GetChallengeGroup("a/b?c=1&d#e_xx"));
    EXPECT_EQ(response.StatusCode, 404);
    const std::vector<HttpRequest> requests = Backend().Switches().Recorded("/group");
    ASSERT_EQ(requests.size(), 1u);
    // The slash becomes %2F, the question mark %3F, the equals sign %3D, the ampersand %26 and the
    // hash %23, while letters, digits and the underscore stay as they are.
    EXPECT_NE(requests.front().url.find("/challenge/a%2Fb%3Fc%3D1%26d%23e_xx/group"), std::string::npos)
        << requests.front().url;
}

}  // namespace
}  // namespace Brantel::Vovezur
