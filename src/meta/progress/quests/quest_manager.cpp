/*
 * Keeps the player's quest season in step with the game data and the clock, counts mission reports
 * into objectives and turns claims into season points. Loaded and merged profiles and processed
 * game data all lead to OnReadyToInitialize, which rebuilds the season or moves its sections on,
 * freezes objectives in a sunset and then has screens redraw. Mission reports find their
 * objectives through two caches that share the model's objects and are refilled on the next lookup
 * after _dirtyCachedEntries is set, so code that swaps objectives must set it. Until a profile
 * with quests has been loaded there is no model to work on.
 */
#include "meta/progress/quests/quest_manager.h"

#include <algorithm>
#include <charconv>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "core/systems/system_provider.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {
namespace {

// Sizing hints only: a map or list that outgrows them still works, at the price of growing.
constexpr size_t kCacheKeys = 10;
constexpr size_t kCacheListCapacity = 5;
constexpr auto GlobalSlotPrefix = "global_seasonal_quest_";

const std::vector<Shared<QuestObjectiveEntry>>& EmptyList() {
    // Static because GetObjectivesFor returns a reference, which has to stay valid after the call;
    // one empty list serves every miss.
    static const std::vector<Shared<QuestObjectiveEntry>> empty;
    return empty;
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

template <class Key>
void AddToCache(std::unordered_map<Key, std::vector<Shared<QuestObjectiveEntry>>>& cache, Key enumValue,
                const Shared<QuestObjectiveEntry>& objective) {
    // An existing list is left alone by try_emplace, so capacity is reserved only when a key is
    // first met. The list shares the objective with the model: progress counted through the cache
    // is progress in the model.
    auto [slot, added] = cache.try_emplace(enumValue);
    if (added) slot->second.reserve(kCacheListCapacity);
    slot->second.push_back(objective);
}

bool InActiveRun() {
    // HasInstance is asked first, so that CoreRunner is not reached while there are no managers.
    return AppManagers::HasInstance() && AppManagers::CoreRunner().IsInActiveRun();
}

}  // namespace

QuestManager::QuestManager() {
    _entriesByTarget.reserve(kCacheKeys);
    _entriesByCondition.reserve(kCacheKeys);
}

QuestManager::~QuestManager() = default;

const Shared<QuestDataCollection>& QuestManager::Data() {
    return GameDataManager::Instance().Quests();
}

void QuestManager::Initialize() {
    // Only subscribes; the season is not touched until a profile arrives. Call it once, as a
    // second round of handlers would count each target report twice.
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { HandleProfileLoaded(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { HandleProfileMerged(); });
    MissionTargetHelper& targets = MissionTargetHelper::Instance();
    targets.TargetUpdate.Add(this, &QuestManager::OnTargetUpdate);
    targets.TargetReset.Add(this, &QuestManager::OnTargetReset);
    MissionConditionHelper::Instance().ConditionReset.Add(this, &QuestManager::OnConditionReset);
    EventProvider::State_PlayerStartedRun.AddListener(this, [this] { CalculateQuestStateBeforeRun(); });
}

void QuestManager::HandleProfileLoaded() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->Quests) return;
    _questModel = profile->Quests;
    const Shared<QuestDataCollection>& data = Data();
    _enabled = data && data->GlobalData && data->GlobalData->Enabled;
    // A profile loaded in place of another (a sign-in) would otherwise go on counting runs into the objectives of the
    // profile it replaced.
    _dirtyCachedEntries = true;
    OnReadyToInitialize();
    // Once only: a second load would add the handler again, and each update would build the season twice.
    if (!HasAccess() && !_listensToMultiplier) {
        _listensToMultiplier = true;
        AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &QuestManager::OnScoreMultiplierUpdated);
    }
    GameDataManager& gameData = GameDataManager::Instance();
    // Removing before adding leaves one handler for this manager, however many profiles are
    // loaded.
    gameData.OnGameDataProcessed.RemoveAll(this);
    gameData.OnGameDataProcessed.Add(this, [this] { OnReadyToInitialize(); });
}

void QuestManager::HandleProfileMerged() {
    // The lists share objectives with the model from before the merge. Dropping them lets go of
    // those objects, and the flag makes the next lookup refill from the model chosen below.
    _entriesByTarget.clear();
    _entriesByCondition.clear();
    _dirtyCachedEntries = true;
    // A model restored from the cloud is a new object in the profile: kept, the old one would go on taking the
    // progress and the claims, unsaved.
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->Quests) _questModel = profile->Quests;
    OnReadyToInitialize();
}

void QuestManager::OnScoreMultiplierUpdated() {
    // HasAccess has to come first: TryCleanup wipes the old season before it builds, and
    // ProcessQuests builds nothing without access. If either answers false, the handler stays
    // subscribed and the next multiplier update tries again.
    if (!HasAccess() || !TryCleanup()) return;
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    _listensToMultiplier = false;
    // Without it, a board left open under the missions that gave the access would go on showing the no-access panel
    // over the season just built when the player comes back to it.
    OnQuestReset();
    AppManagers::InGameNotifications().HandleQuestNotifications();
}

bool QuestManager::HasAccess() const {
    const Shared<QuestDataCollection>& data = Data();
    return data && data->GlobalData && RequirementsFactory::Validate(data->GlobalData->AccessRequirement);
}

int QuestManager::GetAccessRequiredMultiplier() const {
    const Shared<QuestDataCollection>& data = Data();
    if (!data || !data->GlobalData || !data->GlobalData->AccessRequirement) return 0;
    const Shared<RequirementData> requirement =
        data->GlobalData->AccessRequirement->GetByType(RequirementType::BaseMultiplier);
    if (!requirement) return 0;
    // The 0 stands when the text does not start with a number or the number does not fit an int,
    // because from_chars then leaves the value untouched. Parsing stops at the first character
    // that does not belong, so "12x" reads as 12.
    int value = 0;
    const std::string& text = requirement->Value;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void QuestManager::OnReadyToInitialize() {
    if (!_questModel || !Data() || !Data()->GlobalData) return;
    // Sections that were just rebuilt have been created for the present moment, so they are
    // refreshed only when no cleanup took place.
    const bool cleaned = TryCleanup();
    const bool refreshed = !cleaned && TryRefreshQuests();
    const DateTime now = Now();
    // The season's sunset freezes every section, whatever the section's own state; otherwise each
    // section is judged by its own sunset. OnTargetUpdate skips objectives that are
    // NonCompleteable, so a frozen one gains no progress.
    const bool globalSunset = _questModel->IsWithinSunsetPeriod(now);
    bool frozen = false;
    for (auto& [id, state] : _questModel->QuestInstances) {
        // Decided afresh each time: an appending section keeps its objectives across sets, and they must thaw when
        // the next set has been released.
        const bool freeze = globalSunset || state->IsInSunsetPeriod(now);
        for (const Shared<QuestObjectiveEntry>& entry : state->ActiveQuestSet->QuestObjectives) {
            entry->NonCompleteable = freeze;
        }
        frozen |= freeze;
    }
    // Screens are left alone only if nothing was rebuilt, moved on or frozen and the season is
    // still active. Outside its active time the reset is raised on each pass, even when nothing
    // moved.
    if (!cleaned && !refreshed && !frozen && _questModel->IsActive(now)) return;
    OnQuestReset();
}

bool QuestManager::TryCleanup() {
    const Shared<QuestDataCollection>& data = Data();
    if (!_questModel || !data || !data->GlobalData) return false;
    // The same season under another casing is not a new one: "s2" in the data matches "S2" in the
    // model. ProcessQuests copies the id into the model, so once a season is built further calls
    // stop here.
    if (Strings::EqualsIgnoreCase(data->GlobalData->TimeSlotId, _questModel->GlobalTimeSlotId)) return false;
    const DateTime now = Now();
    // During the old season's sunset, finished objectives are claimed for the player first,
    // because their points may still reach a rung. If a rung is then waiting, the old season stays
    // so that it can be collected. After the sunset this step is skipped and the season is
    // replaced, whatever is left unclaimed.
    if (_questModel->IsWithinSunsetPeriod(now)) {
        ClaimAllClaimableQuests();
        if (_questModel->AreProgressRewardsClaimable()) return false;
    }
    _questModel->Cleanup();
    ProcessQuests(now);
    // True even if ProcessQuests built nothing, for instance because now lies outside the new
    // season: the old one has been cleaned up, and callers must redraw for that too.
    return true;
}

void QuestManager::ProcessQuests(DateTime now) {
    const Shared<QuestDataCollection>& data = Data();
    // Expects a model that Cleanup has emptied. Rungs are appended further down, so calling this
    // twice for one season would give the ladder each rung twice.
    if (!_questModel || !data || !data->GlobalData || !data->IsWithinGlobalTime(now) || !HasAccess()) return;
    const QuestGlobalData& global = *data->GlobalData;
    _questModel->SetRefreshed(Now());
    // The id is what TryCleanup compares with the data. The sunset period is copied as well,
    // because by the time this season is in its sunset the data may already describe the next one.
    _questModel->GlobalTimeSlotId = global.TimeSlotId;
    _questModel->SunsetPeriod = global.SunsetPeriod;
    for (const auto& [id, section] : data->QuestSections) {
        if (!section) continue;
        // A strategy may return null, and the section then gets no state in this season.
        if (Shared<QuestSectionInstanceData> state =
                GetQuestSectionStrategy(section->Type).CreateInstanceFromData(*this, global, *section, now)) {
            _questModel->QuestInstances.Set(state->Id, std::move(state));
        }
    }
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current()) {
        // The prefix keeps the season's entry apart from the bare slot id: "s1" is observed as
        // "global_seasonal_quest_s1".
        AppManagers::Scheduler().ObserveTimeSlot(GlobalSlotPrefix + global.TimeSlotId, now, global.GlobalStartTime(),
                                                 global.GlobalEndTime(), *profile);
    }
    for (int i = 0; i < std::ssize(global.QuestRewards); ++i) {
        const Shared<QuestRewardData>& rung = global.QuestRewards[i];
        auto instance = MakeShared<ProgressRewardInstanceData>();
        // A null rung still gets an instance, so that Index stays equal to the position in the
        // data's list. Skipping it would shift the later rungs, and TryClaimProgressReward
        // addresses the model by that index.
        if (rung) {
            instance->PointsToUnlock = rung->TargetPoints;
            instance->Rewards = rung->RewardWithFallbacks;
            instance->GroupId = rung->GroupId;
        }
        instance->Index = i;
        _questModel->ProgressRewards.push_back(std::move(instance));
    }
    _questModel->NotifyChanges();
    _dirtyCachedEntries = true;
}

bool QuestManager::TryRefreshQuests() {
    if (!_questModel) return false;
    bool any = false;
    for (auto& [id, state] : _questModel->QuestInstances) {
        // The refresh has to run for every section. Written with a short-circuiting ||, the first
        // section that moved on would keep the others from being asked.
        any |= TryRefreshSection(*state);
    }
    if (any) _questModel->SetRefreshed(Now());
    return any;
}

bool QuestManager::TryRefreshSection(QuestSectionInstanceData& state) {
    const Shared<QuestDataCollection>& data = Data();
    if (!data || !data->GlobalData) return false;
    // A section that the data no longer has stays as it is until the season is cleaned up: its strategy would read
    // section data that is not there.
    const Shared<QuestSectionData> section = data->GetQuestSection(state.Id);
    if (!section) return false;
    // The strategy both decides whether the section is due and changes the state; this method adds
    // the bookkeeping. The refresh time is set only by TryRefreshQuests, once for all sections, so
    // a direct call leaves it as it was.
    if (!GetQuestSectionStrategy(state.Type).ResolveRefreshSection(*this, *data->GlobalData, *section, Now(), state)) {
        return false;
    }
    _dirtyCachedEntries = true;
    _questModel->NotifyChanges();
    return true;
}

bool QuestManager::IsInLocalSunset(const QuestSectionInstanceData& state) const {
    return state.Type == QuestSectionType::Rotating && state.IsInSunsetPeriod(Now()) && state.IsClaimable();
}

IQuestSectionResolutionStrategy& QuestManager::GetQuestSectionStrategy(QuestSectionType type) {
    // One instance of each strategy serves all sections and is handed the manager, data and state
    // on each call, so a strategy must not remember one section's state between calls.
    static NoneQuestSectionStrategy none;
    static RotatingQuestSectionStrategy rotating;
    static AppendingQuestSectionStrategy appending;
    switch (type) {
        case QuestSectionType::None:
            return none;
        case QuestSectionType::Rotating:
            return rotating;
        case QuestSectionType::Appendable:
            return appending;
    }
    // Reached only by a number outside the enum's values.
    throw std::invalid_argument("type: not a quest section type");
}

const QuestObjectiveWithFallback* QuestManager::FetchObjectiveFromPool(const std::string& poolId, int iteration) {
    // Needs both game data and a model, and lets GetPool's exception through for an unknown id. An
    // empty pool returns null and leaves its pointer where it was.
    const QuestPoolEntry& pool = Data()->GetPool(poolId);
    if (pool.Objectives.empty()) return nullptr;
    int index = _questModel->GetPoolPointer(poolId);
    // An explicit slot also moves the pointer, so later calls with -1 go on from the slot after
    // it.
    if (iteration != -1) {
        index = iteration;
        _questModel->UpdatePoolPointer(poolId, index);
    }
    // Kept as an int on purpose: against an unsigned size, a negative index would turn into a huge
    // number before the wrap.
    const int size = static_cast<int>(pool.Objectives.size());
    if (index < 0 || index >= size) {
        // Adding the size handles negative values, as % keeps the sign in C++. In a pool of 3,
        // index 3 becomes 0, 4 becomes 1, and -2 becomes (-2 + 3) % 3 = 1.
        index = (index % size + size) % size;
        _questModel->UpdatePoolPointer(poolId, index);
    }
    // The pointer may now equal the pool's size; it is wrapped only at the next fetch. After the
    // last of 3 slots it is 3, and if the data has gained a fourth slot by then, that one comes
    // next.
    _questModel->UpdatePoolPointer(poolId, index + 1);
    return pool.Objectives[index].Get();
}

void QuestManager::AddQuestSection(const Shared<QuestSectionInstanceData>& state) {
    if (!_questModel || !state) return;
    _questModel->QuestInstances.Set(state->Id, state);
    _dirtyCachedEntries = true;
    _questModel->NotifyChanges();
}

void QuestManager::DeleteQuestSection(const std::string& id) {
    // When nothing was removed, the caches stay valid and listeners are not called.
    if (!_questModel || !_questModel->QuestInstances.Remove(id)) return;
    _dirtyCachedEntries = true;
    _questModel->NotifyChanges();
}

bool QuestManager::SetObjectiveProgress(QuestObjectiveEntry& entry, int value) {
    // Neither marks the model dirty nor notifies; the result tells the caller whether there is a
    // change to save.
    if (entry.CurrentProgress == value) return false;
    entry.CurrentProgress = value;
    return true;
}

// Claims.

void QuestManager::ClaimQuestEntry(const Shared<QuestObjectiveEntry>& entry) {
    // A second tap on a row before it redraws would add the objective's season points twice.
    if (!entry || entry->Claimed) return;
    // Set before the points are added: AddProgressPoints raises events, and a listener that comes
    // back here must find the entry already claimed.
    entry->Claimed = true;
    AddProgressPoints(entry->SeasonPoints);
    OnQuestClaimed(entry);
    AppManagers::InGameNotifications().HandleUnclaimedQuestNotifications();
}

int QuestManager::ClaimQuestSection(const Shared<QuestSectionInstanceData>& state) {
    int points = 0;
    for (const Shared<QuestObjectiveEntry>& entry : state->ActiveQuestSet->QuestObjectives) {
        if (!entry->Claimable()) continue;
        entry->Claimed = true;
        points += entry->SeasonPoints;
    }
    // Points are summed and added once, so the ladder is checked and listeners are told once for
    // the whole section. The section event follows even when the sum is 0.
    AddProgressPoints(points);
    OnQuestSectionClaimed(state);
    return points;
}

void QuestManager::ClaimAllClaimableQuests() {
    if (!_questModel) return;
    // The silent form used when a season is being replaced: it raises no claim or unlock events
    // and no in-game notifications, only the model's change notice at the end.
    int points = 0;
    for (auto& [id, state] : _questModel->QuestInstances) {
        for (const Shared<QuestObjectiveEntry>& entry : state->ActiveQuestSet->QuestObjectives) {
            if (!entry->Claimable()) continue;
            entry->Claimed = true;
            points += entry->SeasonPoints;
        }
    }
    // The sum is made in 64 bits so that the addition itself cannot overflow an int before it is
    // cast back.
    _questModel->ProgressPoints = SaturatingCast<int>(int64_t{_questModel->ProgressPoints} + points);
    if (points > 0) UnlockReachedRungs(false);
    _questModel->NotifyChanges();
}

void QuestManager::UnlockReachedRungs(bool announce) {
    bool unlocked = false;
    for (const Shared<ProgressRewardInstanceData>& rung : _questModel->ProgressRewards) {
        // Only locked rungs can move, so a claimed rung does not become claimable again on a later
        // pass. Each rung is tested by itself, and one gain may unlock several: 25 points against
        // rungs at 10, 20 and 30 unlock the first two.
        if (rung->State != RewardState::Locked || _questModel->ProgressPoints < rung->PointsToUnlock) continue;
        rung->State = RewardState::Unclaimed;
        unlocked = true;
        // The loop runs over the model's own list, so a listener must not add or remove rungs.
        if (announce) OnProgressRewardUnlocked(rung);
    }
    if (unlocked && announce) AppManagers::InGameNotifications().HandleUnclaimedQuestNotifications();
}

void QuestManager::AddProgressPoints(int points) {
    if (!_questModel) return;
    _questModel->ProgressPoints = SaturatingCast<int>(int64_t{_questModel->ProgressPoints} + points);
    // The new total has to be stored first, as the rungs are compared with the model's points.
    UnlockReachedRungs(true);
    _questModel->NotifyChanges();
}

RewardList QuestManager::GetClaimableProgressRewards() const {
    RewardList rewards;
    if (!_questModel) return rewards;
    for (const Shared<ProgressRewardInstanceData>& rung : _questModel->ProgressRewards) {
        // Only collects: the rungs keep their state, and the caller marks them as claimed once the
        // rewards are dealt with.
        if (_questModel->ProgressPoints < rung->PointsToUnlock || !rung->IsUnclaimed()) continue;
        RewardList tier = AppManagers::Rewards().GetClaimableRewardsForTier(*rung, -1);
        rewards.insert(rewards.end(), tier.begin(), tier.end());
    }
    return rewards;
}

void QuestManager::MarkProgressRewardsAsClaimed() {
    if (!_questModel) return;
    for (const Shared<ProgressRewardInstanceData>& rung : _questModel->ProgressRewards) {
        rung->State = RewardState::Claimed;
    }
    _questModel->NotifyChanges();
}

void QuestManager::TryClaimProgressReward(const Shared<ProgressRewardInstanceData>& rung) {
    if (!_questModel || !rung || _questModel->ProgressPoints < rung->PointsToUnlock) return;
    // The model finds the rung by Index, the place it got when the season was built, so a rung
    // kept from an earlier season must not be passed in.
    _questModel->SetRewardState(rung->Index, RewardState::Claimed);
    AppManagers::InGameNotifications().HandleUnclaimedQuestNotifications();
    OnProgressRewardClaimed(rung);
}

// Paid refreshes.

bool QuestManager::TryKeyRefreshQuestSet(const Shared<QuestSectionInstanceData>& state, DateTime now) {
    if (!state || !state->IsRefreshAllowed(now, PaidRefreshType::Keys)) return false;
    const int price = state->GetCurrentRefreshCost();
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    if (wallet.GetCurrency(CurrencyType::Keys) < price) {
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        if (!notEnough) return true;
        // Only the missing part is asked for: at a price of 10 with 4 keys in the wallet, 6. The
        // callback shares ownership of the section state, so it outlives the wait, and it checks
        // through self that the manager still exists.
        notEnough->Show(
            CurrencyType::Keys, price - wallet.GetCurrency(CurrencyType::Keys),
            [this, self = Ref<QuestManager>(this), state, price, notEnough](bool bought) {
                if (notEnough) notEnough->Dismiss(true, false);
                if (!self || !bought) return;
                // The flow may have been left open across a day: only a refresh that is still allowed is charged, or
                // the keys would go for a set that can no longer be refreshed. A purchase that left the wallet short
                // of the price charges nothing either: taken down to zero, it would sell the refresh for less.
                const DateTime later = Now();
                // Fetched again rather than captured, because another profile may have been loaded
                // while the flow was open.
                WalletModel& paying = *AppManagers::Profiles().Current()->Wallet;
                if (!state->IsRefreshAllowed(later, PaidRefreshType::Keys) ||
                    paying.GetCurrency(CurrencyType::Keys) < price) {
                    return;
                }
                paying.RemoveCurrency(CurrencyType::Keys, price, RewardOrigin::SeasonObjectives);
                RefreshSection(QuestRefreshCost::Keys, price, *state, later);
            },
            true);
        return true;
    }
    wallet.RemoveCurrency(CurrencyType::Keys, price, RewardOrigin::SeasonObjectives);
    RefreshSection(QuestRefreshCost::Keys, price, *state, now);
    return true;
}

bool QuestManager::TryAdRefreshQuestSet(const Shared<QuestSectionInstanceData>& state, DateTime now) {
    // The video has been watched already, and its view counted: that may have used up the placement's cap for the
    // day, which must not refuse the refresh that the video paid for. The cap was asked before the video was offered.
    if (!state || !state->RefreshCost || !state->RefreshCost->AdWatch || !state->IsRefreshDue(now)) return false;
    // The amount is the one ad watched, where a refresh for keys reports its price.
    RefreshSection(QuestRefreshCost::Ad, 1, *state, now);
    return true;
}

void QuestManager::RefreshSection(QuestRefreshCost type, int amount, QuestSectionInstanceData& state, DateTime now) {
    // Both paid paths end here with payment and permission already settled, so neither is checked
    // again. The data is looked up afresh, since the strategy needs the section's current
    // definition.
    const Shared<QuestSectionData> section = Data() ? Data()->GetQuestSection(state.Id) : nullptr;
    if (section) GetQuestSectionStrategy(state.Type).RefreshSection(*this, *section, now, state);
    _dirtyCachedEntries = true;
    _questModel->NotifyChanges();
    OnRefreshQuestSet(type, amount);
}

// Progress.

void QuestManager::FillEntryCache() {
    // Cleared even when there is no model: lookups then find nothing and do not refill each time,
    // until a loaded profile sets the flag again.
    _dirtyCachedEntries = false;
    _entriesByTarget.clear();
    _entriesByCondition.clear();
    if (!_questModel) return;
    for (const auto& [id, state] : _questModel->QuestInstances) {
        for (const Shared<QuestObjectiveEntry>& entry : state->ActiveQuestSet->QuestObjectives) {
            // Each objective is listed twice, under its target for reports and under its condition
            // for resets.
            AddToCache(_entriesByTarget, entry->Target, entry);
            AddToCache(_entriesByCondition, entry->Condition, entry);
        }
    }
}

template <class Key>
const QuestManager::EntryList& QuestManager::GetObjectivesFor(std::unordered_map<Key, EntryList>& cache,
                                                              Key enumValue) {
    if (!_enabled) return EmptyList();
    // The returned reference points into the cache, and a refill empties those lists. A caller
    // that raises events while looping has to copy the list first, as OnTargetUpdate does.
    if (_dirtyCachedEntries) FillEntryCache();
    const auto found = cache.find(enumValue);
    return found != cache.end() ? found->second : EmptyList();
}

const std::vector<Shared<QuestObjectiveEntry>>& QuestManager::GetObjectivesFor(MissionTarget target) {
    return GetObjectivesFor(_entriesByTarget, target);
}

const std::vector<Shared<QuestObjectiveEntry>>& QuestManager::GetObjectivesFor(MissionCondition condition) {
    return GetObjectivesFor(_entriesByCondition, condition);
}

void QuestManager::OnTargetUpdate(MissionTarget target, int amount) {
    const EntryList& entries = GetObjectivesFor(target);
    const MissionConditionHelper& conditions = MissionConditionHelper::Instance();
    bool changed = false;
    bool completed = false;
    // A copy: a listener of a completion may rebuild the lists.
    const EntryList matching = entries;
    for (const Shared<QuestObjectiveEntry>& entry : matching) {
        // Completed objectives are passed over, so a completion is announced once and progress
        // stops at the report that reached the goal.
        if (entry->Completed() || entry->NonCompleteable || !conditions.ConditionCheck(entry->Condition)) continue;
        if (amount != 0) {
            entry->CurrentProgress = SaturatingCast<int>(int64_t{entry->CurrentProgress} + amount);
            changed = true;
        }
        // An objective with the condition Exactly is counted, but raises no completion event and
        // does not set the flag.
        if (entry->Completed() && entry->Condition != MissionCondition::Exactly) {
            completed = true;
            OnQuestCompleted(entry);
        }
    }
    if (!_questModel) return;
    // During an active run, a report that completes nothing only marks the model dirty; listeners
    // are told at a completion. Outside a run they are told on each report, even if no objective
    // matched.
    if (completed || !InActiveRun()) {
        AppManagers::InGameNotifications().HandleUnclaimedQuestNotifications();
        _questModel->NotifyChanges();
    } else if (changed) {
        _questModel->MarkAsDirty();
    }
}

void QuestManager::ResetAllObjectives(const EntryList& entries) {
    bool changed = false;
    for (const Shared<QuestObjectiveEntry>& entry : entries) {
        // Finished objectives keep their progress and can still be claimed: one at 3 of 5 falls to
        // 0, one at 5 of 5 stays. No event is raised in this loop, so it can walk the cached list
        // without a copy.
        if (entry->Completed() || entry->CurrentProgress == 0) continue;
        entry->CurrentProgress = 0;
        changed = true;
    }
    if (changed && _questModel) _questModel->MarkAsDirty();
}

void QuestManager::OnTargetReset(MissionTarget target) {
    ResetAllObjectives(GetObjectivesFor(target));
}

void QuestManager::OnConditionReset(MissionCondition condition) {
    ResetAllObjectives(GetObjectivesFor(condition));
}

void QuestManager::CalculateQuestStateBeforeRun() {
    // Runs when a run starts, so unfinished progress under these two conditions does not carry
    // over from the run before; other conditions keep theirs.
    ResetAllObjectives(GetObjectivesFor(MissionCondition::SingleRun));
    ResetAllObjectives(GetObjectivesFor(MissionCondition::Exactly));
}

}  // namespace Brantel::Vovezur
