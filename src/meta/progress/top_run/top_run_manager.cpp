/*
 * Runs the weekly tournament on the client: it fetches or creates the group, merges it with the
 * profile's model, takes in scores and pays out an ended week. A group passes through
 * ProcessTopRunGroup, which completes it, and then SetActiveTopRunGroup, which makes it
 * `_activeTopRun`, the one that scores, milestones and the claim work on. A score that no running
 * group can take is kept in the model and tried against a later group. Expiry is judged by the
 * server's clock, while refresh intervals, retries and the dates of kept scores use the client's.
 */
#include "meta/progress/top_run/top_run_manager.h"

#include <algorithm>
#include <exception>

#include "analytics/analytics_manager.h"
#include "analytics/other/other_analytics_events.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_time.h"
#include "backend/rest/challenges_service.h"
#include "backend/rest/top_run_service.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/progress/top_run/top_run_data.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/run_session_data.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(TopRunStatus, Default, Refreshing, Ready);
DESCRIBE_ENUM(TopRunGroupStatus, Default, Active, Expired, Unclaimed, Claimed);

namespace {

constexpr int kStatusNotFound = 404;
constexpr int kStatusConflict = 409;
constexpr int kStatusPreconditionFailed = 412;
constexpr int kFirstServerError = 500;
constexpr int kWeeksInYear = 52;
constexpr auto kRunMilestoneTitle = "ui.toprun.title";

/// Up to the next whole minute; a time on one stays.
DateTime RoundUpToMinute(DateTime time) {
    const int64_t minute = TimeSpan::FromMinutes(1).Ticks();
    // 12:00:20 leaves a rest of 20 seconds, so 40 are added and the result is 12:01:00.
    const int64_t rest = time.Ticks() % minute;
    return rest == 0 ? time : time.AddTicks(minute - rest);
}

}  // namespace

TopRunManager::TopRunManager()
    : _service(MakeShared<TopRunService>()), _topRunClaimedEvent(std::make_unique<TopRunClaimedEvent>()) {}

TopRunManager::~TopRunManager() {
    ProgressTracker::UnregisterProgressProvider(*this);
}

void TopRunManager::Initialize() {
    ProgressTracker::RegisterProgressProvider(*this);
}

const Shared<TopRunData>& TopRunManager::Data() const {
    return GameDataManager::Instance().TopRun();
}

Shared<TopRunModel> TopRunManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->TopRun : nullptr;
}

DateTime TopRunManager::ServerNow() const {
    return AppCore::Time().ServerUtcTime();
}

DateTime TopRunManager::ClientNow() const {
    return AppCore::Time().UTCTime();
}

bool TopRunManager::IsScoreShared() const {
    return AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook);
}

// Reads the stored choice first, then the data consent's region, and falls back when that is empty
// or not among the tournament's countries. The outcome is written to the model, so a later change
// of region no longer matters once a country is stored.
std::string TopRunManager::CurrentCountry() {
    const Shared<TopRunModel> model = Model();
    if (!model) return FallbackCountry;
    if (!model->CurrentCountry.empty()) return model->CurrentCountry;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    std::string region = profile->DataConsent ? profile->DataConsent->Region : std::string();
    const Shared<TopRunData>& data = Data();
    if (region.empty() || !data || !data->HasCountry(region)) region = FallbackCountry;
    model->CurrentCountry = region;
    return region;
}

TopRunScoreMetadata TopRunManager::CurrentSelection() const {
    return {.Multiplier = AppManagers::CoreRunner().RunSessionData().MultiplierUsed(),
            .Board = AppManagers::Boards().SelectedBoard(),
            .Character = AppManagers::Characters().SelectedCharacter().Character};
}

TopRunScoreMetadata TopRunManager::ProfileSelection() const {
    return {.Multiplier = AppManagers::ScoreMultiplier().PermanentBaseMultiplier(),
            .Board = AppManagers::Boards().SelectedBoard(),
            .Character = AppManagers::Characters().SelectedCharacter().Character};
}

// Returns true when the score beats the player's best in a group that is still running; group,
// model and brackets then change together. With 500 stored, a run of 500 changes nothing and one
// of 501 counts. Without a running group the score is kept for later and the answer is false.
bool TopRunManager::UpdateLocalProgress(const RunSessionData& session) {
    const Shared<TopRunModel> model = Model();
    if (!model) return false;
    const auto score = static_cast<int64_t>(session.EndGamePoints.Current.Value());
    TopRunScoreMetadata metadata = CurrentSelection();
    metadata.Multiplier = session.MultiplierUsed();
    if (_activeTopRun && _activeTopRun->Me && !_activeTopRun->HasExpired(ServerNow())) {
        TournamentMetaPlayer& me = *_activeTopRun->Me;
        if (score <= me.scores.current) return false;
        me.scores.current = score;
        _activeTopRun->ShouldUpdateRemoteScore = true;
        // Needs the new score in place first, since the sort and the brackets read it from the
        // player record.
        _activeTopRun->ReevaluateBrackets();
        me.SetScoreMetadata(metadata);
        model->SetScore(score);
        model->CurrentTopScoreMetadata = me.Metadata;
        model->NotifyChanges();
        return true;
    }
    // Dated by the client's clock; CheckUnsubmittedScore later uses the date to tell whether the
    // score belongs to a group's week.
    model->TrySetUnsubmittedScore(score, ClientNow(), TournamentMetaPlayer::ConvertToMetadataArray(metadata));
    return false;
}

bool TopRunManager::ShouldSubmitProgress() {
    if (!AppManagers::Scenes().Current()) return false;
    return _activeTopRun && IsScoreShared() && _activeTopRun->ShouldUpdateRemoteScore;
}

std::vector<Shared<ChallengeScore>> TopRunManager::PackProgressForSubmission() {
    auto score = MakeShared<ChallengeScore>();
    score->TournamentId = CurrentCountry();
    score->MatchmakingValue = Model() ? Model()->CurrentScore : 0;
    if (_activeTopRun && _activeTopRun->Me) score->Metadata = _activeTopRun->Me->Metadata;
    // The challenge service takes every submitted score from its "score" entry, a tournament's as a challenge's: with
    // the three entries of the setting alone, the week's best would reach the player's group as 0.
    score->SetScore(score->MatchmakingValue);
    return {score};
}

void TopRunManager::OnProgressSubmitSuccess() {
    if (_activeTopRun) _activeTopRun->ShouldUpdateRemoteScore = false;
}

// `ShouldUpdateRemoteScore` stays set, so the same group can ask for another submission; the copy
// kept in the model is there for a group fetched or created later.
void TopRunManager::OnProgressSubmitFailed() {
    const Shared<TopRunModel> model = Model();
    if (!model) return;
    model->TrySetUnsubmittedScore(model->CurrentScore, ClientNow(),
                                  TournamentMetaPlayer::ConvertToMetadataArray(CurrentSelection()));
}

// Takes effect when CreateTournamentAsync makes the next group; the running week keeps its
// country.
void TopRunManager::SetWantedCountry(const std::string& country) {
    const Shared<TopRunData>& data = Data();
    const Shared<TopRunModel> model = Model();
    if (country.empty() || !data || !data->HasCountry(country) || !model) {
        _log.Warning("Trying to set invalid top run country: " + country);
        return;
    }
    model->SetNextCountry(country);
}

void TopRunManager::SetStatus(TopRunStatus status) {
    if (status == _status) return;
    _status = status;
    OnTopRunStatusChanged.Invoke();
}

// A missing group or a passed `_nextUpdate` is reason enough to ask the service. Before that time
// an expired group with no reward waiting also qualifies, once RequestRetryMinTime has passed
// since the last creation, so the new week need not wait for the schedule.
bool TopRunManager::ShouldUpdateTopRun() {
    if (!_activeTopRun) return true;
    if (ClientNow() >= _nextUpdate) return true;
    const Shared<TopRunModel> model = Model();
    if (!_activeTopRun->HasExpired(ServerNow()) || (model && model->HasUnclaimedReward)) return false;
    return ClientNow() > _lastCreateAttempt + RequestRetryMinTime;
}

// The order of the checks matters: a waiting reward outranks a recorded claim, and Expired is left
// for an ended group with neither, which SetTournamentAsync takes as the moment to raise the
// reward flag. The start date serves as the week's identity.
TopRunGroupStatus TopRunManager::GetGroupStatus(const Shared<TopRunGroup>& group) {
    if (!group) return TopRunGroupStatus::Default;
    if (!group->HasExpired(ServerNow())) return TopRunGroupStatus::Active;
    const Shared<TopRunModel> model = Model();
    if (model && model->HasUnclaimedReward) return TopRunGroupStatus::Unclaimed;
    if (model && model->LastClaimedStartDate == group->Start) return TopRunGroupStatus::Claimed;
    return TopRunGroupStatus::Expired;
}

// Applies the kept score or discards it. It must beat the model's score and be dated from Start up
// to, but not including, End. Against a current 500, a kept 800 from this week is applied; a kept
// 500, or an 800 from last week, is dropped.
void TopRunManager::CheckUnsubmittedScore(TopRunGroup& group) {
    const Shared<TopRunModel> model = Model();
    if (!model || !model->Unsubmitted) return;
    const UnsubmittedScore& unsubmitted = *model->Unsubmitted;
    const std::string date = unsubmitted.ScoreDate.ToString("o");
    if (unsubmitted.Score > model->CurrentScore && group.IsDateWithinTournament(unsubmitted.ScoreDate)) {
        _log.InfoFormat("Applying unsubmitted score. Value: {0}. Date: {1}. Group from: {2} to {3}", unsubmitted.Score,
                        date, group.Start.ToString("o"), group.End.ToString("o"));
        model->ApplyUnsubmittedScore();
        group.ShouldUpdateRemoteScore = true;
    } else {
        _log.InfoFormat("Discarding unsubmitted score. Value: {0}. Date: {1}. Group from: {2} to {3}",
                        unsubmitted.Score, date, group.Start.ToString("o"), group.End.ToString("o"));
        model->DiscardUnsubmittedScore();
    }
}

// Completes a group in place, once per group, as a second pass would push End out again. The local
// player must exist before the scores are merged, and the merge must precede the bracket
// evaluation, which reads them.
void TopRunManager::ProcessTopRunGroup(const Shared<TopRunGroup>& group) {
    const Shared<TopRunModel> model = Model();
    const Shared<TopRunData>& data = Data();
    if (!group || !model || !data || !data->Rules) return;
    TopRunGroup& topRun = *group;
    topRun.Initialize(data->Rules->Brackets);

    const std::string uid = AppManagers::Auth().GetUserId();
    const TopRunScoreMetadata profileSelection = ProfileSelection();
    topRun.Me = nullptr;
    for (const Shared<TournamentMetaPlayer>& player : topRun.players) {
        if (!player || player->uid != uid) continue;
        topRun.Me = player;
        player->IsMe = true;
        if (!player->FindDataEntry(MetaPlayer::CharacterKey)) player->SetIfNotExist(profileSelection);
        break;
    }
    // The code below dereferences `Me`, so a group that lacks the player gets a local record that
    // starts from the model's score.
    if (!topRun.Me) {
        _log.WarningFormat("No player with my UID present in top run group. Uid {0}", uid);
        auto me = MakeShared<TournamentMetaPlayer>();
        me->IsMe = true;
        me->uid = uid;
        me->scores.current = model->CurrentScore;
        me->SetScoreMetadata(profileSelection);
        topRun.players.push_back(me);
        topRun.Me = me;
    }

    // Moves the end out by the buffer and then up to a whole minute; from here on HasExpired and
    // GetTimeLeft go by this later time.
    topRun.End = RoundUpToMinute(topRun.End.AddSeconds(ExpirationBufferSeconds));

    // Order by uid depends on neither score nor arrival, so the same players get the same index on
    // each fetch. The local player uses up no number: with uids a, b and c, b being local, a gets
    // 0 and c gets 1.
    topRun.SortPlayersByUid();
    int fakeIndex = 0;
    for (const Shared<TournamentMetaPlayer>& player : topRun.players) {
        if (player && !player->IsMe) player->FakeDataIndex = fakeIndex++;
    }
    // Week 20 gives 19; week 1 would give 0 and wraps to 52.
    topRun.PastWeek = topRun.Week - 1 > 0 ? topRun.Week - 1 : kWeeksInYear;

    topRun.rewards.Clear();
    const RewardsManager& rewards = AppManagers::Rewards();
    for (const Shared<TopRunBracketData>& bracket : data->Rules->Brackets) {
        if (!bracket) continue;
        RewardList list;
        for (const Shared<RewardWithFallback>& reward : bracket->Rewards) {
            if (!reward) continue;
            if (Shared<RewardItemData> available = rewards.GetAvailableReward(*reward)) list.push_back(available);
        }
        // Stored even when empty, so that CollectTopRunReward can tell a bracket with nothing to
        // give from one that isn't defined.
        topRun.rewards.Set(bracket->Bracket, std::move(list));
    }

    TournamentMetaPlayer& me = *topRun.Me;
    // The higher score wins and brings its own metadata; on a tie the model's side is used. With
    // 700 in the group and 500 in the model, both end at 700 with the group's metadata.
    const bool meIsBetter = me.scores.current > model->CurrentScore;
    const int64_t best = meIsBetter ? me.scores.current : model->CurrentScore;
    std::optional<std::vector<PlayerMetaData>> metadata =
        meIsBetter ? std::optional(me.Metadata) : model->CurrentTopScoreMetadata;
    // Reached when the model's side was used but has no metadata; the group's stands in unless it
    // is empty too.
    if (!metadata) {
        metadata = me.Metadata.empty() ? model->CurrentTopScoreMetadata : std::optional(me.Metadata);
    }
    const int64_t pastBest = std::max(me.scores.past, model->PreviousScore);
    // Compared before both sides receive the best, since afterwards they are equal. With 300 in
    // the group and 500 in the model the flag is set.
    topRun.ShouldUpdateRemoteScore = me.scores.current != model->CurrentScore;
    model->CurrentScore = best;
    me.scores.current = best;
    model->CurrentTopScoreMetadata = metadata;
    if (metadata) me.Metadata = *metadata;
    model->PreviousScore = pastBest;
    me.scores.past = pastBest;
    // No change is announced, but the best that the server knew is kept at the next save point: left unsaved, the
    // file and the cloud copy would hold the lower score until some other change, and a merge meanwhile would judge
    // the two copies by it.
    model->MarkAsDirty();

    topRun.ReevaluateBrackets();
    topRun.EvaluatePastBrackets();
    // Follows the evaluation, which would otherwise overwrite it: the bracket recorded at the
    // claim counts over one worked out again from fetched scores.
    if (!model->PreviousBracket.empty()) me.PastBracket = model->PreviousBracket;
}

void TopRunManager::SetActiveTopRunGroup(Shared<TopRunGroup> group) {
    const Shared<TopRunModel> model = Model();
    if (group && group->Me && model) {
        group->Me->scores.current = model->CurrentScore;
        group->ReevaluateBrackets();
        // The first group or a newer one sets the date; fetching the same week again leaves it.
        if (!_activeTopRun || _activeTopRun->Start < group->Start) model->SetStartDate(group->Start);
        // A group that names no tournament leaves the country alone: taken as it is, the empty id would clear the
        // player's choice, which the next read would replace with the region's country.
        if (model->CurrentCountry != group->tournamentId && !group->tournamentId.empty()) {
            model->ReplaceCountry(group->tournamentId);
        }
    }
    _activeTopRun = std::move(group);
}

std::string TopRunManager::GetBracketName(std::string_view bracketId) const {
    const Shared<TopRunData>& data = Data();
    const Shared<TopRunBracketData> bracket = data ? data->FindBracket(bracketId) : nullptr;
    return bracket ? bracket->Name : std::string();
}

// Appends one milestone for each other player. With a week's best of 400 and a run at 650, a
// player at 600 counts as beaten and one at 650 not yet.
void TopRunManager::GetRunMilestone(std::vector<Shared<Milestone>>& milestones, int64_t currentScore) {
    if (!_activeTopRun || _activeTopRun->players.empty() || _activeTopRun->HasExpired(ServerNow())) return;
    const int64_t mine = _activeTopRun->Me ? _activeTopRun->Me->scores.current : 0;
    const int64_t best = std::max(mine, currentScore);
    for (const Shared<TournamentMetaPlayer>& player : _activeTopRun->players) {
        if (!player || player->IsMe) continue;
        auto milestone = MakeShared<Milestone>();
        milestone->Player = player;
        milestone->Target = player->scores.current;
        milestone->MilestoneType = MilestoneType::TopRun;
        milestone->IsBeaten = player->scores.current < best;
        milestone->DisplayData = MakeShared<MilestoneDisplayData>();
        milestone->DisplayData->TitleTextKey = kRunMilestoneTitle;
        milestones.push_back(std::move(milestone));
    }
}

Task<bool> TopRunManager::FetchAndSetTournamentAsync(bool forceUpdate) {
    co_await Yield();
    if (!forceUpdate && !ShouldUpdateTopRun()) co_return static_cast<bool>(_activeTopRun);
    SetStatus(TopRunStatus::Refreshing);
    bool result = static_cast<bool>(_activeTopRun);
    try {
        result = co_await SetTournamentAsync(co_await FetchTournamentAsync());
    } catch (const std::exception& failure) {
        // Kept here, not passed on: the sign-in steps and the account deletion await this refresh, and a failed fetch
        // would stop them half done (a deletion would stay marked and be offered again). The panel leaves its loading
        // state only on Ready, so a failure must reach it too.
        _log.ErrorFormat(" Fetching the top run failed: {0}", failure.what());
    }
    SetStatus(TopRunStatus::Ready);
    co_return result;
}

Task<TournamentResponse> TopRunManager::FetchTournamentAsync() {
    const Shared<TopRunData>& data = Data();
    // Set before the request, so a failed one counts against the interval as well. At a frequency
    // of 900, a fetch at 12:00 puts the next at 12:15.
    _nextUpdate = ClientNow().AddSeconds(data ? data->UpdateFrequency : TopRunData::kDefaultUpdateFrequency);
    co_return co_await _service->GetTournamentGroup();
}

// Turns the service's answer into the active group. 404 leads to a new group, and 412 keeps the
// active one and gives it more time. Other answers that lack success or a group leave everything
// as it was and return false.
Task<bool> TopRunManager::SetTournamentAsync(TournamentResponse response) {
    Shared<TopRunGroup> candidate = response.group;
    const Shared<TopRunModel> model = Model();
    if (!model) co_return false;
    if (!response.IsSuccess && response.StatusCode >= kFirstServerError) {
        _log.ErrorFormat(" Tournament response failed. Status Code: {0} - Error: {1}", response.StatusCode,
                         response.error);
    }
    if (response.StatusCode == kStatusNotFound) {
        candidate = co_await CreateTournamentAsync();
    } else if (response.StatusCode == kStatusPreconditionFailed) {
        if (!_activeTopRun) co_return false;
        _activeTopRun->End = _activeTopRun->End.AddSeconds(ExpirationBufferSeconds);
        co_return true;
    } else if (!candidate || !response.IsSuccess) {
        _log.ErrorFormat(" Unexpected top run error. Status Code: {0} - Error: {1}", response.StatusCode,
                         response.error);
        co_return false;
    }

    const TopRunGroupStatus status = GetGroupStatus(candidate);
    _log.InfoFormat("Group status is {0}", EnumName(status));
    switch (status) {
        case TopRunGroupStatus::Active:
            if (model->HasUnclaimedReward) model->SetHasUnclaimedReward(false);
            // Comes before ProcessTopRunGroup, so that an applied score takes part in the merge
            // there.
            CheckUnsubmittedScore(*candidate);
            break;
        case TopRunGroupStatus::Expired:
            model->SetHasUnclaimedReward(true);
            break;
        case TopRunGroupStatus::Claimed:
            // The service still returns the week that was claimed, so the next one is asked for.
            // If that yields nothing, the ended group stays the candidate.
            if (Shared<TopRunGroup> created = co_await CreateTournamentAsync()) candidate = std::move(created);
            break;
        case TopRunGroupStatus::Default:
        case TopRunGroupStatus::Unclaimed:
            break;
    }
    ProcessTopRunGroup(candidate);
    SetActiveTopRunGroup(candidate);
    co_return static_cast<bool>(candidate);
}

// Sends no request and returns null until RequestRetryMinTime has passed since the last answer.
// The group comes back unprocessed, so callers pass it to ProcessTopRunGroup.
Task<Shared<TopRunGroup>> TopRunManager::CreateTournamentAsync() {
    const Shared<TopRunModel> model = Model();
    if (!model || ClientNow() <= _lastCreateAttempt + RequestRetryMinTime) {
        co_await Yield();
        co_return nullptr;
    }
    TournamentRequest request;
    request.tournamentId = model->NextCountry.empty() ? CurrentCountry() : model->NextCountry;
    request.gamedataHash = GameDataManager::Instance().GamedataHash;
    TournamentResponse response = co_await _service->CreateTournamentGroup(request);
    _lastCreateAttempt = ClientNow();
    if (response.StatusCode == kStatusConflict) {
        _log.Warning("Client thought that there was no active tournament and server disagreed");
    }
    // A success that carries no group has nothing to check the kept score against, and nothing to make active.
    if (!response.IsSuccess || !response.group) {
        _log.ErrorFormat(" Tournament response failed while creating a tournament group. Status Code: {0} - Error: {1}",
                         response.StatusCode, response.error);
        co_return nullptr;
    }
    // The model is reset before the kept score is checked, so the comparison uses its new state. A
    // failed request has returned by now and leaves the model untouched.
    model->Reset();
    model->SwapCountry();
    CheckUnsubmittedScore(*response.group);
    co_return response.group;
}

// Claims the ended week. Bracket, rewards, score and rank are all read from the old group, the
// claim is recorded and paid, and the next group takes its place after that. Null means that
// nothing was claimed.
Task<Shared<TopRunResult>> TopRunManager::CollectTopRunReward() {
    const Shared<TopRunModel> model = Model();
    if (!model || !model->HasUnclaimedReward || !_activeTopRun || !_activeTopRun->Me) {
        co_await Yield();
        co_return nullptr;
    }
    const std::string bracket = _activeTopRun->Me->CurrentBracket;
    const RewardList* rewards = _activeTopRun->TryGetBracketRewards(bracket);
    // Returns with the reward flag still set, so the claim stays open.
    if (rewards == nullptr) {
        AppLegacyLoggers::Instance().Meta.Error("TopRun: Trying to claim reward for a bracket which isn't defined.");
        co_await Yield();
        co_return nullptr;
    }
    auto result = MakeShared<TopRunResult>();
    // Copied, since `rewards` points into the active group, which is replaced further down while
    // the result lives on.
    result->Rewards = *rewards;
    model->SetHasUnclaimedReward(false);
    model->SetLastClaimedTournamentStartDate(_activeTopRun->Start);
    model->SetPreviousBracket(bracket);
    // The rewards are given here, with the claim, and not by the result view as it closes: booked in one write and
    // paid in a later one, a kill with the result view up kept the week claimed and lost its rewards. The view shows
    // them when it closes, as before; the counters under it hold their amounts until then.
    if (!result->Rewards.empty()) {
        result->Granted =
            AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(result->Rewards, RewardOrigin::TopRun, true);
    }
    AppManagers::Profiles().WriteAllTogether();
    OnCollectTopRunReward.Invoke(bracket);
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::TopRunUnclaimedReward(),
                                                          UINotificationType::Generic);
    result->Week = _activeTopRun->Week;
    // Read before CreateTournamentAsync, whose SwapCountry may change the model's country.
    result->CountryID = model->CurrentCountry;
    result->Score = _activeTopRun->Me->scores.current;
    result->Rank = _activeTopRun->RankOf(*_activeTopRun->Me);
    result->BracketId = bracket;
    OnTopRunResult.Invoke(*result);
    AppManagers::Analytics().LogEvent(_topRunClaimedEvent->Configure(*result, *_activeTopRun->Me));

    Shared<TopRunGroup> next;
    try {
        next = co_await CreateTournamentAsync();
    } catch (const std::exception& failure) {
        // The claim is booked and paid by now, and the result view that this returns is what shows the week's rewards:
        // ended faulted here, the task would leave them unshown. The next fetch makes the new week's group.
        _log.ErrorFormat(" Creating the next top run group failed: {0}", failure.what());
    }
    // `next` is null after a refused or failed creation: processing skips it and no group stays
    // active, which makes ShouldUpdateTopRun answer true from then on.
    ProcessTopRunGroup(next);
    SetActiveTopRunGroup(next);
    co_return result;
}

}  // namespace Brantel::Vovezur
