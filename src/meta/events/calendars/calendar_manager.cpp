/*
 * Turns the calendars of the game data into instances held in the player's profile, keeps them
 * current and pays out their rewards. ProcessCalendars is the centre: on profile load, on merge
 * and after game data is processed, it adds new instances, removes those that are over, opens the
 * days that are due and then fires OnCalendarUpdate. A claim changes the instance through the
 * model, has the profile written in one go and fires the same event. Model and Data give null
 * while there is no profile or game data, and their callers check for that.
 */
#include "meta/events/calendars/calendar_manager.h"

#include <algorithm>

#include "ads/placements/ad_placements_manager.h"
#include "analytics/analytics_manager.h"
#include "analytics/features/calendar_shared_event.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/random/brantel_random.h"
#include "core/random/random_gen.h"
#include "core/requirements/requirements_factory.h"
#include "libs/analytics/generated/feature_events.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(CalendarClaimMethod, Regular, LateCurrency, LateAds);

namespace {

constexpr auto kFeatureId = "dailyLogin";
constexpr int kMegaRewardTierNumber = 999;

DateTime Now() {
    return AppCore::Time().UTCTime();
}

/// Whole days from the date of `from` to the date of `to`.
int DaysBetween(DateTime from, DateTime to) {
    // Both times are cut to midnight first, so 1 March 23:50 to 2 March 00:10 counts as 1 although
    // only twenty minutes passed. A `to` on an earlier date gives a negative number.
    return static_cast<int>((to.Date() - from.Date()).Ticks() / TimeSpan::FromDays(1).Ticks());
}

}  // namespace

void CalendarManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) {
        // Processing comes first, because AddItemsFromSources reads the instances that it adds and
        // removes.
        ProcessCalendars();
        AddItemsFromSources();
    });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { ProcessCalendars(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] {
        ProcessCalendars();
        AddItemsFromSources();
    });
}

Shared<CalendarModel> CalendarManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->Calendar : nullptr;
}

Shared<CalendarDataCollection> CalendarManager::Data() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    // The data object is asked for first, so the calendars are not read before game data has
    // arrived.
    return gameData.HasDataObject() ? gameData.Calendars() : nullptr;
}

// Works in a fixed order: add, remove, schedule, open days, notify. Calendars added in this run
// therefore pass through the removal checks and get their time slot in the same run.
void CalendarManager::ProcessCalendars() {
    const Shared<CalendarModel> model = Model();
    const Shared<CalendarDataCollection> collection = Data();
    if (!model || !collection) return;
    const DateTime now = Now();

    for (const Shared<CalendarData>& data : collection->Calendars) {
        // A calendar that already has an instance is left as it is, so later changes to its days
        // or dates in the data do not rebuild what the player has started.
        if (!data || model->CalendarInstances.Contains(data->ID)) continue;
        if (!IsValid(now, *data)) continue;
        // A rolling start later today waits for the processing after it, rather than being given and lost at once.
        const DateTime start = GetCalendarStartTime(*data);
        if (start > now) continue;
        const Shared<CalendarInstanceData> instance = BuildCalendarInstanceFromData(*data, start);
        model->TryAddCalendar(instance->CalendarID, instance);
    }

    // Ids are collected first and removed after the loop, since removing from the container while
    // walking it could invalidate the iteration.
    std::vector<std::string> removals;
    for (const auto& [id, instance] : model->CalendarInstances) {
        const Shared<CalendarData> data = collection->GetById(id);
        // An instance goes when its time is over, when it is completed, or when its calendar has
        // left the game data. The check for missing data must stay ahead of the lines below, which
        // read `data`.
        if (IsCalendarExpired(instance, now) || instance->IsCompleted() || !data) {
            removals.push_back(id);
            continue;
        }
        if (!instance->MegaReward) {
            if (data->MegaReward) instance->MegaReward = BuildMegaRewardFromData(*data->MegaReward);
            continue;
        }
        if (!data->Enabled || !RequirementsFactory::Validate(data->VisibilityRequirement, true)) removals.push_back(id);
    }
    for (const std::string& id : removals)
        model->RemoveCalendar(id);

    // The profile can be dereferenced below without a check: Model() returned non-null above,
    // which it does only with a current profile.
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    for (const auto& [id, instance] : model->CalendarInstances) {
        auto slot = MakeShared<TimeSlotData>();
        slot->ID = id;
        slot->StartTime = instance->StartTime;
        // The slot lasts until deactivation rather than EndTime, because an unlocked mega reward
        // can keep the instance alive through its sunset period.
        slot->EndTime = instance->DeactivationDate();
        AppManagers::Scheduler().ObserveTimeSlot(now, slot, *profile);
    }
    // Days are opened before the event is fired, so that the badges and other listeners see
    // today's gift as unclaimed rather than locked.
    RefreshCalendar();
    OnCalendarUpdate();
}

// Names each calendar as a source of the character or board that its mega reward would give now.
// The pick depends on what the player owns, and a reward of another kind registers nothing.
void CalendarManager::AddItemsFromSources() {
    const Shared<CalendarModel> model = Model();
    if (!model) return;
    for (const auto& [id, instance] : model->CalendarInstances) {
        const Shared<RewardItemData> reward = ResolveMegaReward(instance->MegaReward);
        if (!reward) continue;
        if (reward->IsCharacter()) AppManagers::Characters().AddSource(reward->ID, ItemSource::Calendar, id);
        if (reward->IsBoard()) AppManagers::Boards().AddSource(reward->ID, ItemSource::Calendar, id);
    }
}

// Decides whether a calendar may be given at all. An id in AssignedCalendars is refused, so a
// calendar whose instance is gone is not handed out a second time.
bool CalendarManager::IsValid(DateTime date, const CalendarData& data) const {
    const Shared<CalendarModel> model = Model();
    if (!data.Enabled || (model && model->AssignedCalendars.Contains(data.ID))) return false;
    if (!RequirementsFactory::Validate(data.VisibilityRequirement, true)) return false;
    // The start counts to the minute, the end by date. With a start on 1 March at 09:00 and 7
    // days, it holds from that moment to the end of 7 March.
    return date >= data.StartTime && date.Date() < data.StartTime.Date().AddDays(data.DurationDays);
}

// A rolling start keeps the data's time of day and moves to today's date. With data starting on 1
// March at 09:00 and now being 4 March at 12:00, three days are added and the result is 4 March
// 09:00; a cut-off of 3 March 00:00 would be returned instead. The clamp to 0 keeps the result
// from falling before the data's own start.
DateTime CalendarManager::GetCalendarStartTime(const CalendarData& data) const {
    if (data.Type == CalendarType::Static) return data.StartTime;
    const int days = std::max(0, DaysBetween(data.StartTime, Now()));
    const DateTime candidate = data.StartTime.AddDays(days);
    return data.CutoffDate < candidate ? data.CutoffDate : candidate;
}

Shared<CalendarInstanceData> CalendarManager::BuildCalendarInstanceFromData(const CalendarData& data,
                                                                            std::optional<DateTime> start) const {
    // ProcessCalendars passes the start it has already compared with the clock, so the instance is
    // built from that same moment and not from a second reading.
    const DateTime begin = start.value_or(GetCalendarStartTime(data));
    const DateTime end = begin.AddDays(data.DurationDays);
    auto instance = MakeShared<CalendarInstanceData>();
    instance->CalendarID = data.ID;
    instance->StartTime = begin;
    instance->EndTime = end;
    instance->SunsetPeriodInSeconds = data.SunsetPeriodInSeconds;
    instance->Type = data.Type;
    instance->ClaimBehaviour = data.ClaimBehaviour;
    instance->ShowRealDate = data.ShowRealDate;
    instance->VisibilityRequirement = data.VisibilityRequirement;
    instance->UIData = data.UIData;
    instance->DailyRewardStates = BuildRegularRewards(data, begin, end);
    if (data.MegaReward) {
        instance->MegaReward = BuildMegaRewardFromData(*data.MegaReward);
        instance->ExpirationUnlockMegaReward = data.MegaReward->ExpirationUnlock;
        instance->TotalClaimsToUnlockMegaReward = data.MegaReward->TotalClaimsToUnlock;
    }
    // The mega reward begins locked whatever state the days are built in; even a day that is open
    // from the start still has to be claimed.
    instance->MegaRewardStatus = CalendarRewardStatus::Locked;
    return instance;
}

std::vector<Shared<CalendarRewardStateData>> CalendarManager::BuildRegularRewards(const CalendarData& data,
                                                                                  DateTime start, DateTime end) const {
    const DateTime now = Now();
    const DateTime today = now.Date();
    // Rolling days count from midnight of the player's own start date, static days from the data's
    // start with its time of day. Both claim dates below are offsets from this base.
    const DateTime base = data.Type == CalendarType::Rolling ? start.Date() : data.StartTime;
    std::vector<Shared<CalendarRewardStateData>> states;
    if (data.LootTableId.empty()) {
        for (const CalendarRewardDayData& day : data.RewardDays) {
            auto state = MakeShared<CalendarRewardStateData>();
            state->IsSpecial = day.IsSpecial;
            // `Day` counts from 1 and Index from 0: day 3 gets index 2 and a claim date two days
            // after the base.
            state->Index = day.Day - 1;
            state->Rewards = day.Rewards;
            state->ClaimDate = base.AddDays(day.Day - 1);
            // Only dates are compared here, so a listed day is open from midnight of its claim
            // date, even when the base carries a later hour.
            const bool open = today <= end.Date() && today >= start.Date() && today >= state->ClaimDate.Date();
            state->Status = open ? CalendarRewardStatus::Unclaimed : CalendarRewardStatus::Locked;
            states.push_back(std::move(state));
        }
        return states;
    }
    const Shared<LootTableDataCollection>& tables = GameDataManager::Instance().LootTables();
    const Shared<LootTableData> table = tables ? tables->GetLootTableData(data.LootTableId) : nullptr;
    // An unknown table id leaves the instance without days: the warning is logged and the empty
    // list is returned, with no fall back to RewardDays.
    if (!table) {
        AppLegacyLoggers::Instance().Meta.WarningFormat(
            " Calendar {0} - Attempt to build rewards from lootTable without and id defined nor reward "
            "list- Check game data",
            data.ID);
        return states;
    }
    for (int k = 0; k < data.DurationDays; ++k) {
        auto state = MakeShared<CalendarRewardStateData>();
        state->Index = k;
        state->ClaimDate = base.AddDays(k);
        state->Rewards = {GetCalendarRewardFromLootTable(*table, k)};
        // Full times are compared here. With a static start on 1 March at 09:00, the day with k =
        // 1 is due on 2 March at 09:00, so a build at 08:00 that day leaves it locked.
        const bool open = now <= end && now >= start && now >= state->ClaimDate;
        state->Status = open ? CalendarRewardStatus::Unclaimed : CalendarRewardStatus::Locked;
        states.push_back(std::move(state));
    }
    return states;
}

Shared<RewardWithFallback> CalendarManager::GetCalendarRewardFromLootTable(const LootTableData& table,
                                                                           int dayIndex) const {
    // Every day drawn on one UTC day gets the same seed, so a rebuild draws the same rewards.
    const auto seed = static_cast<uint32_t>(AppCore::Time().ClientUnixToday() & 0xffffffff);
    // A fresh generator for each call keeps one day's draw independent of how many days were drawn
    // before it.
    BrantelRandom random(MakeShared<MTRandomGen>(seed, 0));
    RewardsManager& rewards = AppManagers::Rewards();
    auto result = MakeShared<RewardWithFallback>();
    // The main reward is drawn before the fallback from the same generator. Swapping the two calls
    // could change what a given seed yields.
    result->Reward = rewards.GetSeededRewardItemFromLootTable(table, random, dayIndex);
    // A day past the end of the fallback list uses the first entry: with 5 entries, day index 4
    // has its own and day index 5 takes index 0. If no entry comes back, the fallback stays null.
    const int fallbackIndex = dayIndex < std::ssize(table.FallbackBehaviours) ? dayIndex : 0;
    if (const Shared<LootTableEntryData> entry = rewards.GetFallbackRewardFromLootTable(table, random, fallbackIndex)) {
        result->FallbackReward = rewards.GetRewardFromEntry(&table, *entry);
    }
    return result;
}

// Copies the candidates without choosing one. The choice is left to ResolveMegaReward, so that it
// follows what the player owns at the time of asking.
Shared<PoolRewardWithFallback> CalendarManager::BuildMegaRewardFromData(const Vovezur::MegaReward& data) {
    auto pool = MakeShared<PoolRewardWithFallback>();
    pool->MainRewardPool = data.MainRewardPool;
    pool->FallbackReward = data.FallbackReward;
    return pool;
}

// The order of the pool is its priority. With an owned character first and a board the player
// lacks second, the board is returned; once both are owned, the fallback is. Only characters and
// boards can be picked, so an item of another kind in the pool is passed over.
Shared<RewardItemData> CalendarManager::ResolveMegaReward(const Shared<PoolRewardWithFallback>& pool) {
    if (!pool) return nullptr;
    if (!pool->MainRewardPool) return pool->FallbackReward;
    for (const Shared<RewardItemData>& item : *pool->MainRewardPool) {
        if (!item) continue;
        if (item->IsCharacter() && !AppManagers::Characters().IsOwned(item->ID)) return item;
        if (item->IsBoard() && !AppManagers::Boards().IsOwned(item->ID)) return item;
    }
    return pool->FallbackReward;
}

// A null instance counts as not expired.
bool CalendarManager::IsCalendarExpired(const Shared<CalendarInstanceData>& instance, DateTime date) {
    return instance && instance->ShouldDeactivate(date);
}

// Opens the days that are due in every instance, by date and not by hour. Days missed earlier are
// opened too and stay unclaimed, which is what lets them be claimed late.
void CalendarManager::RefreshCalendar() {
    const Shared<CalendarModel> model = Model();
    if (!model) return;
    const DateTime now = Now();
    const DateTime today = now.Date();
    for (const auto& [id, instance] : model->CalendarInstances) {
        for (const Shared<CalendarRewardStateData>& state : instance->DailyRewardStates) {
            // Claimed days must be skipped, or the call below would ask for them to be set back to
            // unclaimed.
            if (state->Status == CalendarRewardStatus::Claimed) continue;
            if (today >= state->ClaimDate.Date() && today >= instance->StartTime.Date()) {
                model->SetRegularRewardState(*instance, state->Index, CalendarRewardStatus::Unclaimed, now);
            }
        }
    }
}

// Opens a single locked day and returns true only if it did so. Unlike RefreshCalendar it compares
// full times and also requires the instance's window to be running.
bool CalendarManager::RefreshRewardState(CalendarInstanceData& instance, int dayIndex) {
    const Shared<CalendarModel> model = Model();
    const Shared<CalendarRewardStateData> state = instance.StateAt(dayIndex);
    if (!model || !state || state->Status != CalendarRewardStatus::Locked) return false;
    const DateTime now = Now();
    if (now < instance.StartTime || now > instance.EndTime || now < state->ClaimDate) return false;
    model->SetRegularRewardState(instance, state->Index, CalendarRewardStatus::Unclaimed, now);
    return true;
}

// The list is new, but its entries are the instance's own states, so a change made through one
// shows in the calendar. A null instance gives an empty list.
std::vector<Shared<CalendarRewardStateData>> CalendarManager::GetDailyRewardsWithState(
    const Shared<CalendarInstanceData>& instance, CalendarRewardStatus status) {
    std::vector<Shared<CalendarRewardStateData>> states;
    if (!instance) return states;
    for (const Shared<CalendarRewardStateData>& state : instance->DailyRewardStates) {
        if (state->Status == status) states.push_back(state);
    }
    return states;
}

std::vector<Shared<CalendarRewardStateData>> CalendarManager::GetUnclaimedDailyRewards(
    const Shared<CalendarInstanceData>& instance) {
    return GetDailyRewardsWithState(instance, CalendarRewardStatus::Unclaimed);
}

std::vector<Shared<CalendarRewardStateData>> CalendarManager::GetLockedDailyRewards(
    const Shared<CalendarInstanceData>& instance) {
    return GetDailyRewardsWithState(instance, CalendarRewardStatus::Locked);
}

bool CalendarManager::IsMegaRewardUnclaimed(const Shared<CalendarInstanceData>& instance) {
    return instance && (!instance->MegaReward || instance->MegaRewardStatus == CalendarRewardStatus::Unclaimed);
}

// Looks only at unclaimed days, so the answer is also true for a null instance, or when today's
// gift is still locked.
bool CalendarManager::IsDailyGiftCollected(const Shared<CalendarInstanceData>& instance) {
    const DateTime now = Now();
    return std::ranges::none_of(
        GetUnclaimedDailyRewards(instance),
        [now](const Shared<CalendarRewardStateData>& state) { return state->IsDailyGift(now); });
}

// Finds today's gift whatever its status, claimed or locked included; -1 means that no day is
// today's gift.
int CalendarManager::GetDailyGiftIndex(const Shared<CalendarInstanceData>& instance) {
    if (!instance) return -1;
    const DateTime now = Now();
    for (const Shared<CalendarRewardStateData>& state : instance->DailyRewardStates) {
        if (state->IsDailyGift(now)) return state->Index;
    }
    return -1;
}

// Counts unclaimed days backwards without a gap. With the gift at index 4, days 2 to 4 unclaimed
// and day 1 claimed, the result is 3; leaving the gift out starts at index 3 and gives 2.
int CalendarManager::UnclaimedRewardsStreak(const Shared<CalendarInstanceData>& instance, bool includeDailyGift) {
    const int gift = GetDailyGiftIndex(instance);
    if (gift < 0) return 0;
    int position = includeDailyGift ? gift : std::max(0, gift - 1);
    const auto unclaimed = [&](int at) {
        const Shared<CalendarRewardStateData> state = instance->StateAt(at);
        return state && state->Status == CalendarRewardStatus::Unclaimed;
    };
    int count = unclaimed(position) ? 1 : 0;
    while (position > 0 && unclaimed(position - 1)) {
        --position;
        ++count;
    }
    return count;
}

// Lists the ways to pay for a day, the plain currency price first. An empty list means that the
// calendar's data is gone and no price is known, which differs from the single default Currency
// that stands for today's free gift.
std::vector<Currency> CalendarManager::GetUnclaimedRewardCost(const CalendarInstanceData& instance,
                                                              int dayIndex) const {
    const Shared<CalendarRewardStateData> state = instance.StateAt(dayIndex);
    if (state && state->IsDailyGift(Now())) return {Currency()};
    const Shared<CalendarDataCollection> collection = Data();
    const Shared<CalendarData> data = collection ? collection->GetById(instance.CalendarID) : nullptr;
    if (!data) return {};
    std::vector<Currency> prices = {data->PastRewardClaimCost};
    const Currency& ad = data->PastRewardAdsCost;
    // The placement's own cap and the instance's count must both leave room. With AdsClaimCap at
    // 2, a third ad is not offered, and -1 or 0 never lets a count from 0 upwards pass.
    if (!AppManagers::AdPlacements().IsAdPlacementCapped(ad.AdPlacement) &&
        instance.WatchedAdsCount < data->AdsClaimCap) {
        prices.push_back(ad);
    }
    return prices;
}

// Resolves each entry to its reward or fallback and drops the null ones, so the result can be
// shorter than the day's list, or empty.
RewardList CalendarManager::GetValidRewards(const RewardWithFallbackList& rewards) {
    RewardList valid;
    for (const Shared<RewardWithFallback>& reward : rewards) {
        if (!reward) continue;
        if (Shared<RewardItemData> item = AppManagers::Rewards().GetAvailableReward(*reward)) {
            valid.push_back(std::move(item));
        }
    }
    return valid;
}

// Charges nothing itself: `method` only tells how the claim was paid, for the ad count and for
// analytics. The caller has to settle the price first.
void CalendarManager::ClaimDailyGift(const Shared<CalendarInstanceData>& instance, int dayIndex,
                                     CalendarClaimMethod method) {
    const Shared<CalendarModel> model = Model();
    if (!model || !instance) return;
    const Shared<CalendarRewardStateData> state = instance->StateAt(dayIndex);
    // Only an unclaimed day goes on, so a repeated call for a day already claimed gives nothing.
    if (!state || state->Status != CalendarRewardStatus::Unclaimed) return;
    const RewardList rewards = GetValidRewards(state->Rewards);
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(rewards, RewardOrigin::Calendar, true);
    response.ShowAsRewardView([this] { HandleLastRewardShown(); });
    model->SetRegularRewardState(*instance, state->Index, CalendarRewardStatus::Claimed, Now());
    // Counts towards the cap that GetUnclaimedRewardCost checks before it offers another ad.
    if (method == CalendarClaimMethod::LateAds) model->IncreaseWatchedAdsCount(*instance);
    // The gift and the day's claim land as one: written apart, a kill between them paid the day again at the next
    // start.
    AppManagers::Profiles().WriteAllTogether();
    SendAnalyticsEvent(*instance, dayIndex, method, false);
    OnCalendarUpdate();
}

void CalendarManager::ClaimMegaReward(const Shared<CalendarInstanceData>& instance) {
    const Shared<CalendarModel> model = Model();
    if (!model || !instance || !instance->CanCollectMegaReward()) {
        AppLegacyLoggers::Instance().UI.Error(
            " You are attempting to claim a mega-reward before reaching the regular reward claims streak OR is "
            "still in a locked status. This shouldn't happen");
        return;
    }
    // Resolved before the prize is given, since the pick depends on ownership: afterwards the same
    // item would count as owned, and the next candidate or the fallback would come out.
    const Shared<RewardItemData> reward = ResolveMegaReward(instance->MegaReward);
    model->SetMegaRewardState(*instance, CalendarRewardStatus::Claimed);
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(reward, RewardOrigin::Calendar);
    response.ShowAsRewardView([this] { HandleMegaRewardShown(); });
    // The prize and its claim land as one: written apart, a kill between them kept the claim and lost the prize.
    AppManagers::Profiles().WriteAllTogether();
    // A mega reward belongs to no single day, hence the index -1.
    SendAnalyticsEvent(*instance, -1, CalendarClaimMethod::Regular, true);
    OnCalendarUpdate();
}

// Logs the shared calendar event in any case, and the generated feature event only while its
// toggle is on.
void CalendarManager::SendAnalyticsEvent(const CalendarInstanceData& instance, int dayIndex, CalendarClaimMethod method,
                                         bool isMegaReward) const {
    AppManagers::Analytics().LogEvent(isMegaReward ? *CalendarSharedEvent::AsMegaRewardClaim(instance, method, dayIndex)
                                                   : *CalendarSharedEvent::AsClaim(instance, method, dayIndex));
    if (!FeaturesToggleManager::IsFeatureOn("analytics_feature_events")) return;
    const int claimType = method == CalendarClaimMethod::LateAds        ? 1
                          : method == CalendarClaimMethod::LateCurrency ? 4
                                                                        : 0;
    Analytics::Generated::FeatureRwClaimParameters parameters;
    parameters.SetFeatureId(std::string(kFeatureId));
    parameters.SetFeatureSubId(instance.CalendarID);
    parameters.SetLocation(AppManagers::Cities().GetLoadedCityId());
    parameters.SetClaimType(claimType);
    parameters.SetTiers(static_cast<int>(instance.DailyRewardStates.size()));
    // Day claims send their index from 0, so the first day is tier 0. A mega reward sends the
    // constant instead, which keeps it apart from the days.
    parameters.SetTierNo(isMegaReward ? kMegaRewardTierNumber : dayIndex);
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current(); profile && profile->Stats) {
        parameters.SetRunNo(profile->Stats->CurrentRun());
    }
    Analytics::Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(parameters);
}

// Returns the first instance that is not completed, in the container's order. Expiry is not tested
// here; ProcessCalendars removes what has run out.
Shared<CalendarInstanceData> CalendarManager::GetActiveCalendar() const {
    const Shared<CalendarModel> model = Model();
    if (!model) return nullptr;
    for (const auto& [id, instance] : model->CalendarInstances) {
        if (!instance->IsCompleted()) return instance;
    }
    return nullptr;
}

Shared<CalendarInstanceData> CalendarManager::GetCalendar(std::string_view calendarId) const {
    const Shared<CalendarModel> model = Model();
    return model ? model->GetById(calendarId) : nullptr;
}

std::vector<Shared<CalendarData>> CalendarManager::GetFutureCalendars(DateTime date) const {
    std::vector<Shared<CalendarData>> future;
    const Shared<CalendarDataCollection> collection = Data();
    if (!collection) return future;
    for (const Shared<CalendarData>& data : collection->Calendars) {
        // Strictly later: a calendar that starts exactly at `date` is not in the list.
        if (data && data->StartTime > date) future.push_back(data);
    }
    return future;
}

SkinState CalendarManager::GetSkinStateFromStatus(CalendarRewardStatus status) {
    switch (status) {
        case CalendarRewardStatus::Locked:
            return SkinState::Locked;
        case CalendarRewardStatus::Unclaimed:
            return SkinState::Current;
        case CalendarRewardStatus::Claimed:
            return SkinState::Owned;
    }
    // Reached only by a number outside the three named statuses, which a value read from storage
    // could hold.
    return SkinState::None;
}

// Uses other states than a day tile does: a locked mega reward shows as in progress, and an
// unclaimed one as ready to collect.
SkinState CalendarManager::GetMegaRewardSkinStateFromStatus(CalendarRewardStatus status) {
    switch (status) {
        case CalendarRewardStatus::Locked:
            return SkinState::InProgress;
        case CalendarRewardStatus::Unclaimed:
            return SkinState::Collect;
        case CalendarRewardStatus::Claimed:
            return SkinState::Owned;
    }
    return SkinState::None;
}

// Names what ResolveMegaReward would pick now, so the text can change when the player gains an
// item from the pool. With no reward it is empty.
std::string CalendarManager::GetMegaRewardNameLocalized(const CalendarInstanceData& instance) {
    const Shared<RewardItemData> reward = ResolveMegaReward(instance.MegaReward);
    if (!reward) return {};
    if (reward->IsCharacter()) {
        const CharacterOutfitIdentifier outfit = reward->GetCharacterOutfitId();
        return outfit.IsDefault() ? LocalizationHelper::GetCharacterName(outfit.Character)
                                  : LocalizationHelper::GetOutfitName(outfit.Character, outfit.Outfit);
    }
    if (reward->IsBoard()) {
        const BoardUpgradeIdentifier board = reward->GetBoardUpgradeId();
        return board.IsDefault() ? LocalizationHelper::GetBoardName(board.Board)
                                 : LocalizationHelper::GetBoardUpgradeName(board.Board, board.Upgrade);
    }
    // Whatever is neither a character nor a board is named as a currency with its amount.
    return LocalizationHelper::GetCurrencyRewardText(reward->GetCurrencyType(), reward->Value);
}

void CalendarManager::ClearActivations() {
    const Shared<CalendarModel> model = Model();
    if (!model) return;
    model->CalendarInstances.Clear();
    // Both containers have to be emptied: IsValid refuses an id still listed as assigned, so the
    // calendar would not be given again.
    model->AssignedCalendars.Clear();
    model->NotifyChanges();
}

}  // namespace Brantel::Vovezur
