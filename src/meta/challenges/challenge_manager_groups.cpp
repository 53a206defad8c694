/*
 * Sends challenge scores to the challenge service and supplies the group of competitors for a
 * challenge. A submission packs the scores that differ from the last submitted ones, remembers the
 * sent values in _packedScores and copies them to the instances on success. A group is looked for
 * in the _challengeGroups cache first, then at the service, and is created when the service has
 * none or an expired one. Groups from the service pass through HandleGroupReceived, which prepares
 * the players and fills the cache.
 */
#include <exception>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_time.h"
#include "backend/rest/challenges_service.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "libs/core/logging/log.h"
#include "libs/http/http_extensions.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

namespace {

const Log& Logger() {
    // A local static is built on first use, so logging doesn't depend on the order in which
    // globals are initialised.
    static const Log log{LogChannels::Engine("DailyChallengeManager", LogLevel::All)};
    return log;
}

}  // namespace

bool ChallengeManager::IsScoreShared() const {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}

// Joins the ID and the current country, so "abc" with "DE" gives "abc_DE". Submitting, fetching
// and creating must all use this form to mean the same group, while the local caches are keyed by
// the plain ID.
std::string ChallengeManager::GetSubmissionChallengeId(std::string_view challengeId) const {
    return std::string(challengeId) + "_" + AppManagers::TopRun().CurrentCountry();
}

bool ChallengeManager::ShouldSubmitProgress() {
    ChallengeModel* model = Model();
    if (!IsScoreShared() || model == nullptr) return false;
    // Without a current scene any changed score is reason enough to submit; with one, only the
    // challenge of the run counts. This decides whether to submit, not what: the packing still
    // goes through all instances.
    if (!AppManagers::Scenes().Current()) {
        for (const auto& [id, instance] : model->ChallengeInstances) {
            if (instance && instance->CurrentScore != instance->LastSubmittedScore) return true;
        }
        return false;
    }
    const Shared<ChallengeInstanceData> challenge = RunChallenge();
    return challenge && challenge->CurrentScore != challenge->LastSubmittedScore;
}

std::vector<Shared<ChallengeScore>> ChallengeManager::PackProgressForSubmission() {
    std::vector<Shared<ChallengeScore>> scores;
    ChallengeModel* model = Model();
    if (model == nullptr) return scores;
    // The record describes one submission only, so values left from an earlier one must go before
    // packing starts.
    _packedScores.Clear();
    for (const auto& [id, instance] : model->ChallengeInstances) {
        // An instance without a matchmaking ID is not sent, though ShouldSubmitProgress may have
        // counted it. The request can therefore go out with an empty list.
        if (!instance || instance->CurrentScore == instance->LastSubmittedScore || instance->MatchmakingId.empty()) {
            continue;
        }
        auto score = MakeShared<ChallengeScore>();
        score->TournamentId = GetSubmissionChallengeId(instance->ChallengeID);
        score->MatchmakingValue = instance->MultiplierOnStart;
        if (const Shared<ChallengeGroup> group = GetCachedGroup(instance->ChallengeID); group && group->Me) {
            score->Metadata = group->Me->Metadata;
        } else {
            score->SetScore(instance->CurrentScore);
        }
        // Records the value really put in the request, which can come from the cached group and
        // not from CurrentScore. OnProgressSubmitSuccess looks it up under the same key.
        _packedScores.Set(id, score->GetScore());
        scores.push_back(std::move(score));
    }
    return scores;
}

void ChallengeManager::OnProgressSubmitSuccess() {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    for (const auto& [id, instance] : model->ChallengeInstances) {
        if (!instance) continue;
        // What was packed is what the service has: a score gained while the request was out is still to be sent.
        const int64_t* packed = _packedScores.Find(id);
        // If 500 was packed and the score rose to 650 meanwhile, 500 is stored, the two still
        // differ and the next submission sends 650. An instance without a matchmaking ID is marked
        // as up to date, or it would keep asking for a submission that never includes it. One with
        // an ID that was not packed is left as it is.
        if (packed != nullptr) {
            instance->LastSubmittedScore = *packed;
        } else if (instance->MatchmakingId.empty()) {
            instance->LastSubmittedScore = instance->CurrentScore;
        }
    }
    _packedScores.Clear();
}

// Only passes the request on. A caller that uses it directly has to pack the scores beforehand and
// report the outcome itself.
Task<BaseResponse> ChallengeManager::SubmitNewHighScores(const SubmitChallengeScoresRequest& request) {
    return _service->SubmitNewHighScores(request);
}

Task<> ChallengeManager::SubmitLocalChallengeProgress() {
    if (!ShouldSubmitProgress()) {
        co_await Yield();
        co_return;
    }
    SubmitChallengeScoresRequest request;
    request.Scores = PackProgressForSubmission();
    const BaseResponse response = co_await _service->SubmitNewHighScores(request);
    // LastSubmittedScore moves only on success, so after a failed response the scores still count
    // as changed and are packed again next time.
    if (response.IsSuccess) {
        OnProgressSubmitSuccess();
    } else {
        OnProgressSubmitFailed();
    }
}

// Null stands for unmet access, a missing matchmaking ID, cancellation and failure alike; only
// exceptions other than cancellation are logged here.
Task<Shared<ChallengeGroup>> ChallengeManager::FetchChallengeGroup(std::string challengeId,
                                                                   CancellationToken cancellation) {
    const Shared<ChallengeInstanceData> instance = GetChallenge(challengeId);
    if (!instance || !instance->AccessRequirementsMet() || instance->MatchmakingId.empty()) {
        co_await Yield();
        co_return nullptr;
    }
    Shared<ChallengeGroup> group;
    // C++ doesn't allow co_await inside a catch handler, so the handlers only note what happened
    // and the yields follow after the try block.
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        group = co_await ShowOrRequestCompetitorsAsync(challengeId, instance, cancellation);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        Logger().ErrorFormat("Exception while trying to fetch challenge competitors {0}", ExceptionMessage(failure));
        co_await Yield();
        co_return nullptr;
    }
    if (cancelled) {
        co_await Yield();
        co_return nullptr;
    }
    co_return group;
}

// The ID, instance and token are taken by value because a coroutine keeps its own copies across
// suspension, whereas a reference could outlive the caller's object.
Task<Shared<ChallengeGroup>> ChallengeManager::ShowOrRequestCompetitorsAsync(std::string challengeId,
                                                                             Shared<ChallengeInstanceData> instance,
                                                                             CancellationToken cancellation) {
    co_await Yield();
    if (const Shared<ChallengeGroup> cached = GetCachedGroup(challengeId)) {
        // A cached group without cached users is dropped and requested anew.
        if (cached->HasCachedUsers()) co_return cached;
        _challengeGroups.Remove(challengeId);
    }
    const ChallengeResponse response = co_await RequestChallengeGroup(challengeId);
    // Expiry is judged by the server's time, not by the device clock.
    const bool expired = response.Group && response.Group->HasExpired(AppCore::Time().ServerUtcTime());
    // Checked after the wait and before any result is used, so a cancelled fetch doesn't change
    // the cache.
    cancellation.ThrowIfCancellationRequested();
    if (response.IsSuccess && response.Group && !expired) {
        co_return HandleGroupReceived(challengeId, response.Group, *instance);
    }
    // A 404 or an expired group leads to a new one. Codes from 500 up are logged and give null;
    // other failures, such as 403, give null without a log entry here.
    if (expired || response.StatusCode == 404)
        co_return co_await CreateChallengeGroupAsync(challengeId, instance, cancellation);
    if (response.StatusCode > 499) {
        Logger().ErrorFormat(" Get Challenge failed. Status Code: {0} - Error: {1}",
                             InternalHttpStatusCode::Name(response.StatusCode), response.error);
        co_await Yield();
    }
    co_return nullptr;
}

Task<ChallengeResponse> ChallengeManager::RequestChallengeGroup(std::string challengeId) {
    return _service->GetChallengeGroup(GetSubmissionChallengeId(challengeId));
}

Task<Shared<ChallengeGroup>> ChallengeManager::CreateChallengeGroupAsync(std::string challengeId,
                                                                         Shared<ChallengeInstanceData> instance,
                                                                         CancellationToken cancellation) {
    // Local progress goes out before the group is requested. Its outcome isn't looked at, so
    // creation goes ahead even if the submission failed.
    co_await SubmitLocalChallengeProgress();
    CreateChallengeGroupRequest request;
    request.ChallengeID = GetSubmissionChallengeId(challengeId);
    request.MatchMakingStartValue = instance->MultiplierOnStart;
    request.MatchmakingId = instance->MatchmakingId;
    request.GamedataHash = GameDataManager::Instance().GamedataHash;
    const ChallengeResponse response = co_await _service->CreateChallengeGroup(request);
    // The service may have created the group by now; cancelling drops only the local handling.
    cancellation.ThrowIfCancellationRequested();
    if (response.IsSuccess) {
        co_return response.Group ? HandleGroupReceived(challengeId, response.Group, *instance) : nullptr;
    }
    Logger().WarningFormat("Create Challenge Group failed. Status Code: {0} - Error: {1}",
                           InternalHttpStatusCode::Name(response.StatusCode), response.error);
    co_return nullptr;
}

Shared<ChallengeGroup> ChallengeManager::HandleGroupReceived(const std::string& challengeId,
                                                             Shared<ChallengeGroup> group,
                                                             const ChallengeInstanceData& instance) {
    const std::string userId = AppManagers::Auth().GetUserId();
    // A null entry in the service's list of players would be followed below and end the fetch with no group.
    std::erase(group->Players, nullptr);
    for (const Shared<ChallengeMetaPlayer>& player : group->Players) {
        player->CacheScore();
        if (player->uid == userId) {
            player->IsMe = true;
            group->Me = player;
        }
    }
    // If the service's list lacks the player, an entry is added, so Me is set in any group that
    // reaches the cache.
    if (!group->Me) {
        auto me = MakeShared<ChallengeMetaPlayer>();
        me->IsMe = true;
        me->uid = userId;
        group->Me = me;
        group->Players.push_back(me);
    }
    // The higher score wins: 400 from the service against 550 here becomes 550, while 700 against
    // 550 stays 700.
    if (group->Me->Score < instance.CurrentScore) group->Me->SetScore(instance.CurrentScore);
    int index = 0;
    for (const Shared<ChallengeMetaPlayer>& player : group->Players) {
        // Only the others are numbered, without gaps: in a list of A, me, B, A gets 0 and B gets
        // 1.
        if (!player->IsMe) player->FakeDataIndex = index++;
    }
    group->FetchTime = AppCore::Time().UTCTime();
    // Two screens may fetch one challenge's group at once, as the end of a run and its challenge's popup do. Refusing
    // the second group as a duplicate would log an error and leave the screen that asked second without competitors,
    // though a fresh group has just come; it replaces the first, being the fresher.
    _challengeGroups.Set(challengeId, group);
    return group;
}

// Builds a new player on each call, outside any group or cache, so later changes to the instance's
// score don't reach it.
Shared<ChallengeMetaPlayer> ChallengeManager::GetDummyMePlayer(const ChallengeInstanceData& instance) const {
    auto me = MakeShared<ChallengeMetaPlayer>();
    me->IsMe = true;
    me->uid = AppManagers::Auth().GetUserId();
    me->SetScore(instance.CurrentScore);
    return me;
}

// Expects the plain challenge ID without the country. Expiry isn't checked, and null means that
// nothing is cached.
Shared<ChallengeGroup> ChallengeManager::GetCachedGroup(std::string_view challengeId) const {
    const Shared<ChallengeGroup>* group = _challengeGroups.Find(std::string(challengeId));
    return group ? *group : nullptr;
}

}  // namespace Brantel::Vovezur
