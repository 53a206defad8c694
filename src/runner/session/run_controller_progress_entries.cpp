/*
 * Connects a run to the progress kept outside it: milestones and snapshots are taken at the start,
 * and scores are submitted and leaderboards refreshed at the end. At the start, targets from the
 * managers are gathered, sorted, filtered and handed to the dictionary as providers bound to the
 * session data. At the end, the plain hooks finish their work at once, while the slower
 * submissions run as tasks that the controller awaits together.
 */
#include "runner/session/run_controller_progress_entries.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "identity/friends_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/meta_players.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "profile/profile_manager.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_dictionary.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/run_session_data.h"
#include "runner/session/tutorial/run_hints.h"

namespace Brantel::Vovezur {

// Sorts first, because the filter takes the last milestone with a player as the leader. Within one
// type, targets of 100 (rival), 200 (the player) and 300 (rival) become 100 and 300; if the 300 is
// the player's, all three stay.
void RunControllerMilestonesEntry::SortAndFilter(std::vector<Shared<Milestone>>& milestones) {
    std::ranges::stable_sort(milestones, [](const Shared<Milestone>& a, const Shared<Milestone>& b) {
        if (a->MilestoneType == b->MilestoneType) {
            const int64_t left = a->ConvertedTarget();
            const int64_t right = b->ConvertedTarget();
            return left != right ? left < right : a->Priority < b->Priority;
        }
        // Score milestones go ahead of the other types whatever their targets are.
        if (a->MilestoneType == MilestoneType::ScoreMilestone) return true;
        if (b->MilestoneType == MilestoneType::ScoreMilestone) return false;
        return a->ConvertedTarget() < b->ConvertedTarget();
    });
    bool first = true;
    for (auto milestone = milestones.rbegin(); milestone != milestones.rend(); ++milestone) {
        // Milestones without a player neither count as the leader nor get dropped.
        if (!(*milestone)->Player) continue;
        if (first) {
            if ((*milestone)->Player->IsMe) return;  // The player leads: nothing is dropped.
            first = false;
            continue;
        }
        if ((*milestone)->Player->IsMe) {
            // A reverse iterator's `base()` points one element further on, so stepping once more
            // first yields the element itself. Erasing invalidates the iterators, hence the return
            // straight after.
            milestones.erase(std::next(milestone).base());
            return;
        }
    }
}

// Mode-bound sources are skipped when there is no mode, but challenges are asked in any case. The
// providers are added in sorted order, so sorting has to come before the loop.
void RunControllerMilestonesEntry::RunStarted() {
    std::vector<Shared<Milestone>> milestones;
    milestones.reserve(50);
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    if (mode && mode->TopRunEnabled()) {
        AppManagers::TopRun().GetRunMilestone(milestones, _runSessionData.Points.Current.Value());
    }
    if (mode && mode->LeaderboardsEnabled()) {
        AppManagers::Leaderboards().GetRunMilestones(milestones, _runSessionData.Points.Current.Value());
    }
    AppManagers::Challenges().GetRunMilestones(milestones);
    SortAndFilter(milestones);
    for (Shared<Milestone>& milestone : milestones) {
        _dictionary.AddMilestone(MilestoneProviderFactory::GetProvider(std::move(milestone), _runSessionData));
    }
}

// The metrics update begins only once the refresh is done, and a refresh that throws keeps it from
// running.
Task<> RunControllerLeaderboardsEntry::AsyncRunEnded() {
    co_await AppManagers::Leaderboards().RefreshLeaderboards();
    co_await AppManagers::Friends().UpdateMetrics();
}

Task<> RunControllerTopRunEntry::AsyncRunEnded() {
    co_await ProgressTracker::SubmitProgress(std::string(TopRunManager::ProgressProviderKey), &_runSessionData);
}

void RunControllerMilestonesEntry::RunEnded() {
    _dictionary.CleanupMilestones();
}

void RunControllerChallengesEntry::RunStarted() {
    AppManagers::Challenges().TakeProgressSnapshot();
}

// The controller calls this before `AsyncRunEnded`, so the challenge is marked finished before its
// progress is submitted.
void RunControllerChallengesEntry::RunEnded() {
    AppManagers::Challenges().SetCurrentChallengeFinish();
}

Task<> RunControllerChallengesEntry::AsyncRunEnded() {
    return ProgressTracker::SubmitProgress(std::string(ChallengeManager::ProgressProviderKey), &_runSessionData);
}

void RunControllerSeasonHuntEntry::RunStarted() {
    AppManagers::SeasonHunt().TakeProgressSnapshot();
}

}  // namespace Brantel::Vovezur
