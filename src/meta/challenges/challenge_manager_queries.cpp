/*
 * Answers lookups over the challenge instances in the current ChallengeModel and records what the
 * player has seen or revealed. Several queries start from GetAllChallenges and narrow it by
 * running state, access, kind, mode or link. UI data, set dates and popup spacing come from game
 * data, while popup and reveal history sits in the profile's UISeenModel. The instances returned
 * are the model's own shared objects, apart from the placeholders built for upcoming challenges,
 * so changes made through them reach the model.
 */
#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

// The pointer is owned by the current profile, so fetch it for each use and do not store it across
// a profile change. Null without a profile or seen data, which callers have to handle.
UISeenModel* SeenModel() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->UISeen ? profile->UISeen.Get() : nullptr;
}

}  // namespace

// Null covers a missing model, an empty id, an unknown id and an empty entry alike. Taking an
// empty id lets callers pass optional fields such as the last seen popup straight in.
Shared<ChallengeInstanceData> ChallengeManager::GetChallenge(std::string_view challengeId) const {
    const ChallengeModel* model = Model();
    if (model == nullptr || challengeId.empty()) return nullptr;
    const Shared<ChallengeInstanceData>* found = model->ChallengeInstances.Find(std::string(challengeId));
    return found ? *found : nullptr;
}

// The output is overwritten on failure too, so an earlier value does not survive a miss.
bool ChallengeManager::TryGetChallenge(std::string_view challengeId, Shared<ChallengeInstanceData>& instance) const {
    instance = GetChallenge(challengeId);
    return instance != nullptr;
}

Shared<ChallengeUIData> ChallengeManager::GetChallengeUIData(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    return data ? data->GetChallengeUIByID(challengeId) : nullptr;
}

// Related challenges are dropped as well as inaccessible ones, so a linked challenge is not listed
// beside the one that refers to it.
std::vector<Shared<ChallengeInstanceData>> ChallengeManager::GetActiveMainChallenges() const {
    std::vector<Shared<ChallengeInstanceData>> active;
    for (const Shared<ChallengeInstanceData>& instance : GetActiveChallenges()) {
        if (instance->AccessRequirementsMet() && !IsRelatedChallenge(*instance)) active.push_back(instance);
    }
    return active;
}

std::vector<Shared<ChallengeInstanceData>> ChallengeManager::GetActiveChallenges() const {
    std::vector<Shared<ChallengeInstanceData>> active;
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (IsRunning(*instance)) active.push_back(instance);
    }
    return active;
}

// Empty entries are filtered out here, which is why the loops over this list dereference without a
// check. The result is a separate vector in the order of the model's map, and the first-match
// lookups below depend on that order.
std::vector<Shared<ChallengeInstanceData>> ChallengeManager::GetAllChallenges() const {
    std::vector<Shared<ChallengeInstanceData>> all;
    if (const ChallengeModel* model = Model()) {
        for (const auto& [id, instance] : model->ChallengeInstances) {
            if (instance) all.push_back(instance);
        }
    }
    return all;
}

std::vector<Shared<ChallengeInstanceData>> ChallengeManager::GetCurrentChallengesByKind(ChallengeKind kind) const {
    std::vector<Shared<ChallengeInstanceData>> found;
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (instance->Kind == kind) found.push_back(instance);
    }
    return found;
}

Shared<ChallengeInstanceData> ChallengeManager::GetChallengeByGameMode(std::string_view gameMode) const {
    // Without this check an empty mode would match the first challenge that has no game mode set.
    if (gameMode.empty()) return nullptr;
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (instance->GameMode == gameMode) return instance;
    }
    return nullptr;
}

Shared<ChallengeInstanceData> ChallengeManager::GetChallengeInTargetCity(std::string_view cityId) const {
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (instance->Kind == ChallengeKind::City && Strings::EqualsIgnoreCase(instance->TargetCity, cityId)) {
            return instance;
        }
    }
    return nullptr;
}

// The set that game data schedules for the current time wins over the end date stored in the
// instance. If neither source knows the challenge, the minimum date is returned, which compares as
// long past.
DateTime ChallengeManager::GetCurrentSetEndDate(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    if (const Shared<ChallengeData> challenge = data ? data->GetById(challengeId) : nullptr) {
        if (const Shared<ChallengeSet> set = challenge->GetChallengeSetForDate(Now())) return set->GetEndDate();
    }
    const Shared<ChallengeInstanceData> instance = GetChallenge(challengeId);
    return instance ? instance->EndDate : VovezurTime::MinValueUTC;
}

bool ChallengeManager::IsRunning(const ChallengeInstanceData& instance) const {
    return instance.IsRunning(Now());
}

bool ChallengeManager::HasAnyActiveChallenge() const {
    return !GetActiveChallenges().empty();
}

// The result is a tier index inside the first instance with something unclaimed, not a position in
// the list of challenges. If the first instance has nothing and the second has tiers 2 and 4
// unclaimed, the result is 2. With nothing unclaimed it is -1.
int ChallengeManager::GetFirstUnclaimedOrReadyChallengeIndex() const {
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        const std::vector<int> unclaimed = instance->GetUnclaimedTierIndex();
        if (!unclaimed.empty()) return unclaimed.front();
    }
    return -1;
}

// Walks the link backwards, from a related challenge to the one that names it. The parent output
// is set either way and is null when nothing refers to the id.
bool ChallengeManager::IsRelatedChallenge(std::string_view challengeId, Shared<ChallengeInstanceData>& parent) const {
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (instance->RelatedChallenge == challengeId) {
            parent = instance;
            return true;
        }
    }
    parent = nullptr;
    return false;
}

// Keeps the order of the ids and silently drops unknown ones. UpcomingId acts as a marker that
// expands in place: "a", the marker, "b" with two upcoming entries gives a, two placeholders, then
// b.
std::vector<Shared<ChallengeInstanceData>> ChallengeManager::GetVisibleChallenges(
    const std::vector<std::string>& challengeIds) const {
    std::vector<Shared<ChallengeInstanceData>> visible;
    for (const std::string& id : challengeIds) {
        if (const Shared<ChallengeInstanceData> instance = GetChallenge(id)) visible.push_back(instance);
        if (id != UpcomingId) continue;
        for (const auto& [upcomingId, upcoming] : _upcoming) {
            if (!upcoming.Data) continue;
            // Placeholders are built anew on each call and are not put into the model, so
            // GetChallenge does not find them through this list. IsUpcoming tells them apart from
            // real instances, and no reward tiers or end date are filled in.
            auto placeholder = MakeShared<ChallengeInstanceData>();
            placeholder->ChallengeID = upcomingId;
            placeholder->CurrentSetEntryID = std::string(UpcomingId);
            placeholder->Default = upcoming.Data->Default;
            placeholder->GameMode = upcoming.Data->GameMode;
            placeholder->Kind = upcoming.Data->Kind;
            placeholder->Mutators = upcoming.Data->Mutators;
            placeholder->IsUpcoming = true;
            placeholder->StartDate = upcoming.NextStartTime;
            visible.push_back(std::move(placeholder));
        }
    }
    return visible;
}

// Picks the next challenge to present, going round the sorted candidates from the one after the
// last popup. Default challenges are left out. Null means that none is both unseen and old enough.
Shared<ChallengeInstanceData> ChallengeManager::GetNextChallengeToShow() const {
    std::vector<Shared<ChallengeInstanceData>> candidates = GetActiveMainChallenges();
    std::erase_if(candidates, [](const Shared<ChallengeInstanceData>& instance) { return instance->Default; });
    SortChallenges(candidates);
    if (const Shared<ChallengeInstanceData> last = GetChallengeFromLastSeenPopup()) {
        const auto found = std::ranges::find(candidates, last);
        // With candidates A, B, C, D and B shown last, the order becomes C, D, A, B, so B is tried
        // last. If D was last, found + 1 is the end, the rotation changes nothing and the search
        // begins at A again.
        if (found != candidates.end()) std::rotate(candidates.begin(), found + 1, candidates.end());
    }
    const UISeenModel* seen = SeenModel();
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    // Game data without its common record would be dereferenced null; the record's own default stands in.
    const int minHours = data && data->Common ? data->Common->MinHoursBetweenChallengesPopups
                                              : CommonChallengeData{}.MinHoursBetweenChallengesPopups;
    const DateTime now = Now();
    for (const Shared<ChallengeInstanceData>& instance : candidates) {
        if (seen && seen->HasSeenChallengeFTUE(instance->ChallengeID, instance->StartDate)) continue;
        // The spacing is measured from the challenge's own start. With a minimum of 24 hours, one
        // that began 10 hours ago is passed over and the next candidate is tried.
        if ((now - instance->StartDate).TotalHours() >= minHours) return instance;
    }
    return nullptr;
}

Shared<ChallengeInstanceData> ChallengeManager::GetChallengeFromLastSeenPopup() const {
    const UISeenModel* seen = SeenModel();
    return seen ? GetChallenge(seen->LastChallengePopupSeen) : nullptr;
}

// Seen state is looked up by id and start date together, so the same id with a new start date is
// asked about afresh. Without seen data the answer is yes.
bool ChallengeManager::ShouldShowChallengeFTUE(const ChallengeInstanceData& instance) const {
    if (instance.Default || instance.ChallengeID.empty() || !instance.AccessRequirementsMet()) return false;
    const UISeenModel* seen = SeenModel();
    return seen == nullptr || !seen->HasSeenChallengeFTUE(instance.ChallengeID, instance.StartDate);
}

// Uses the same guards as ShouldShowChallengeFTUE; change them together, or challenges that would
// not be shown could be marked as seen.
void ChallengeManager::MarkChallengeFTUEAsSeen(const ChallengeInstanceData& instance) {
    if (instance.Default || instance.ChallengeID.empty() || !instance.AccessRequirementsMet()) return;
    if (UISeenModel* seen = SeenModel()) seen->MarkChallengeFTUEAsSeen(instance.ChallengeID, instance.StartDate);
}

// Joins the id with the set's time slot, so the same challenge in another slot has to be revealed
// again. The check and the marking both build their key here and must keep doing so to match.
std::string ChallengeManager::RevealKey(const ChallengeInstanceData& instance) {
    return Format(ChallengeAndSetIdFormat, instance.ChallengeID, instance.CurrentSetEntryTimeSlot);
}

bool ChallengeManager::HasBeenRevealed(const ChallengeInstanceData& instance) const {
    const UISeenModel* seen = SeenModel();
    return seen != nullptr && seen->RevealedChallenges.Contains(RevealKey(instance));
}

// Records the reveal, drops the access notification, tells listeners and then gives the reveal
// reward if there is one. Call it once per reveal, as HasBeenRevealed is not consulted here.
// Without a reward the response is empty and the joint write below is not requested.
DerivedRewardResponse ChallengeManager::MarkAsRevealed(ChallengeInstanceData& instance) {
    if (ChallengeModel* model = Model()) model->MarkAsSeen(instance, true);
    AppManagers::InGameNotifications().RemoveNotification(
        InGameNotificationsHelper::NewChallengeAccessNotification(instance.ChallengeID), UINotificationType::Generic);
    if (UISeenModel* seen = SeenModel()) seen->AddRevealedChallenge(RevealKey(instance), Now());
    OnChallengeUpdated(ChallengeUpdateData{instance.ChallengeID, RewardState::Locked, 0, false});
    if (instance.RevealReward) {
        DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
            instance.RevealReward, DetailedRewardOrigin(RewardOrigin::ChallengeRevealed));
        // The reveal and its reward land as one: written apart, a kill between them kept the reveal and lost the
        // reward.
        AppManagers::Profiles().WriteAllTogether();
        return response;
    }
    return DerivedRewardResponse();
}

// Picks the accessible, unseen challenge with the highest tooltip priority. Since the search
// starts at 0 and needs a strictly greater value, a priority of 0 or less opts out and ties keep
// the first: priorities 0, 3, 3 select the second.
Shared<ChallengeInstanceData> ChallengeManager::GetThemedChallengeNewInstance() const {
    Shared<ChallengeInstanceData> best;
    int bestPriority = 0;
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (!instance->AccessRequirementsMet() || instance->MarkAsSeen) continue;
        const Shared<ChallengeUIData> ui = GetChallengeUIData(instance->ChallengeID);
        if (ui && ui->TooltipNewInstancePriority > bestPriority) {
            best = instance;
            bestPriority = ui->TooltipNewInstancePriority;
        }
    }
    return best;
}

// Finds a staged challenge whose current group is completed and over and whose next group is open,
// ranked like GetThemedChallengeNewInstance but by the new-group priority. Time is judged against
// the caller's utcTime, not Now().
Shared<ChallengeInstanceData> ChallengeManager::GetThemedChallengeNewGroup(DateTime utcTime) const {
    Shared<ChallengeInstanceData> best;
    int bestPriority = 0;
    for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
        if (!instance->AccessRequirementsMet() || instance->MarkAsSeen) continue;
        if (!instance->IsStagedChallenge() || !instance->IsGroupCompleted(instance->LastSeenGroupId)) continue;
        // The remaining time has to be below zero; at exactly zero the group is not offered yet.
        if (instance->GetGroupRemainingTime(instance->LastSeenGroupId, utcTime) >= TimeSpan::Zero()) continue;
        if (!instance->GetNextGroupAccess()) continue;
        const Shared<ChallengeUIData> ui = GetChallengeUIData(instance->ChallengeID);
        if (ui && ui->TooltipNewGroupPriority > bestPriority) {
            best = instance;
            bestPriority = ui->TooltipNewGroupPriority;
        }
    }
    return best;
}

void ChallengeManager::RemoveNewChallengeNotifications() {
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewChallengeNotification(),
                                                          UINotificationType::Generic);
}

// Does nothing without an instance or a model. The context is passed on unchecked, so it may be
// null.
void ChallengeManager::SetEventItemContext(ChallengeInstanceData* instance, const Shared<EventItemContext>& context) {
    ChallengeModel* model = Model();
    if (instance != nullptr && model != nullptr) model->UpdateChallengeContext(*instance, context);
}

}  // namespace Brantel::Vovezur
