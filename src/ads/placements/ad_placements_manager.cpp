/*
 * Answers whether a rewarded placement may be offered, counts the ads that were watched and deals
 * out the daily video's prizes. Placement records come from the game data and lasting counters
 * from the current profile's model, both fetched anew on each call, while session and run counts
 * and the rolled prizes live in the manager. Loading or merging a profile and processing game data
 * all lead to the same reset of expired counters. A watched ad passes through
 * `NotifyRewardedAdShown`; the daily video's sequence moves on separately, through
 * `HandleDailyVideoWatchedSuccessfully`, so its prize has to be fetched before that call.
 */
#include "ads/placements/ad_placements_manager.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_banners_controller.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/banners_data_entry.h"
#include "ads/placements/interstitial_placement_data.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "core/variables/variable_provider.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/sdk/ad_mediation_service.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/android_back_handler.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

// Looked up in the navigation history, not just as the top view, so a multiplier still counts for
// the run with another view opened above this one.
constexpr std::string_view kEndRunViewId = "ui_end_run_view";
constexpr std::string_view kRegionalComplianceRegion = "de";

DateTime UtcNow() {
    return AppCore::Time().UTCTime();
}

Ads::AdManager& Library() {
    return Ads::AdManager::Instance();
}

}  // namespace

DESCRIBE_ENUM(InterstitialLocation, ReturnFromRun, ReturnToMain, BeforeEndRun);
DESCRIBE_ENUM(AdNativeStatus, Unknown, Ready, NonReady);

AdPlacementsManager::AdPlacementsManager()
    : _logger(LogChannels::Engine("AdPlacementsManager", LogLevel::Error | LogLevel::Warning)) {
    // Builds a collection with a single rule in code, so these requirements exist before any game
    // data has been processed.
    _defaultInterstitialsRequirements = MakeShared<RequirementsCollection>();
    auto rule = MakeShared<RequirementData>();
    rule->Type = RequirementType::DefaultInterstitialRules;
    _defaultInterstitialsRequirements->Data.push_back(rule);
}

// Defaulted here and not in the header, where `AdPlacementsBannersController` is only declared:
// the `unique_ptr` needs the complete type to delete it.
AdPlacementsManager::~AdPlacementsManager() = default;

// The constructor subscribes to nothing, so no counter is reset by an event until this has run. A
// merge shares the handler of a load because either can bring in counters from an earlier day.
void AdPlacementsManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &AdPlacementsManager::OnProfileLoaded);
    AppManagers::Profiles().OnProfileMerged.Add(this, &AdPlacementsManager::OnProfileLoaded);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &AdPlacementsManager::HandleOnGameDataProcessed);
    EventProvider::BootstrapCompleted.AddListener(this, &AdPlacementsManager::OnFirstBootstrapCompleted);
}

const std::vector<AdPlacementOptionsId>& AdPlacementsManager::MultiplierVideoPlacementIds() {
    // The order is the contract: `GetAdPlacementForMultiplier` uses the position as its index, so
    // 0 gives the doubler, 3 the last entry, and 9 is clamped to 3.
    static const std::vector<AdPlacementOptionsId> ids = {
        AdPlacementOptionsId::RewardDoubler, AdPlacementOptionsId::RewardTripler,
        AdPlacementOptionsId::RewardQuadrupler, AdPlacementOptionsId::RewardMultiplierFiveAndHigher};
    return ids;
}

const std::vector<std::string_view>& AdPlacementsManager::InRunVideoPlacementIds() {
    static const std::vector<std::string_view> ids = {
        "ReviveWithAd",     "SkipMission",      "NeedHeadStart",
        "NeedScoreBooster", "NeedHoverBoards",  "RewardDoubler",
        "RewardTripler",    "RewardQuadrupler", "RewardMultiplierFiveAndHigher",
        "ExtraTimeForAd"};
    return ids;
}

// Without a profile this is the debug dummy's model, so writes made then do not reach a player's
// counters. The reference belongs to the profile current at the call; fetch it again after a
// profile change.
AdPlacementsModel& AdPlacementsManager::Model() {
    return *AppManagers::Profiles().GetCurrentOrDebugDummy()->AdPlacement;
}

// Null until the game data and its ad section exist, so callers must test it. The pointer does not
// own the section and should not be kept.
const AdPlacementsDataCollection* AdPlacementsManager::Data() {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    return data && data->AdPlacements ? data->AdPlacements.Get() : nullptr;
}

void AdPlacementsManager::OnProfileLoaded(const Shared<ProfileModel>&) {
    ResetAdPlacementsCap();
}

void AdPlacementsManager::HandleOnGameDataProcessed() {
    ResetAdPlacementsCap();
}

void AdPlacementsManager::ResetAdPlacementsCap() {
    // The game data is processed before the first profile has loaded; its counters would then be the debug dummy's,
    // and that profile's own load runs this again.
    if (!AppManagers::Profiles().Current()) return;
    AdPlacementsModel& model = Model();
    const DateTime now = UtcNow();
    // The daily reset goes first and the window's start is read after it, so the hourly check
    // works on what that reset left behind.
    if (model.IsDailyResetDue(now)) model.Reset(now);
    const DateTime windowStart = model.InterstitialViews.LastHourlyCapReset;
    if (!VovezurTime::IsMinValueUTC(windowStart)) {
        const double minutes = (now - windowStart).TotalMinutes();
        // The absolute value also ends a window that lies in the future after the clock was set
        // back. With a start at 10:00, 10:59 keeps the counts, while 11:00 and 09:00 both reset
        // them.
        if (std::abs(minutes) >= 60) model.HourlyReset(now);
    }
}

// Rewarded placements.

Shared<AdPlacementData> AdPlacementsManager::GetAdPlacementData(const AdPlacementOptionsId& id) const {
    return GetAdPlacementByPlacementId(id.Value);
}

Shared<AdPlacementData> AdPlacementsManager::GetAdPlacementByPlacementId(std::string_view placementId) const {
    const AdPlacementsDataCollection* data = Data();
    if (data == nullptr) return nullptr;
    // The daily video has its own field outside the list, so it is compared first and wins if a
    // list entry carries the same id.
    if (data->DailyVideoPlacement && data->DailyVideoPlacement->AdPlacementID == placementId) {
        return data->DailyVideoPlacement;
    }
    const auto found = std::ranges::find_if(data->AdPlacements, [&](const Shared<AdPlacementData>& placement) {
        return placement && placement->AdPlacementID == placementId;
    });
    return found == data->AdPlacements.end() ? nullptr : *found;
}

Shared<AdPlacementData> AdPlacementsManager::GetAdPlacementForMultiplier(int index) const {
    const auto& ids = MultiplierVideoPlacementIds();
    const int last = static_cast<int>(ids.size()) - 1;
    // A negative index would read before the table; it gets the first multiplier.
    return GetAdPlacementData(ids[static_cast<size_t>(std::clamp(index, 0, last))]);
}

bool AdPlacementsManager::IsMultiplierAdPlacement(std::string_view placementId) {
    return std::ranges::any_of(MultiplierVideoPlacementIds(),
                               [&](const AdPlacementOptionsId& id) { return id.Value == placementId; });
}

bool AdPlacementsManager::IsAdPlacementCapped(const AdPlacementOptionsId& id, double secondsSinceLastShown) {
    return IsAdPlacementCapped(GetAdPlacementData(id).Get(), secondsSinceLastShown);
}

bool AdPlacementsManager::IsAdPlacementCapped(std::string_view placementId, double secondsSinceLastShown) {
    return IsAdPlacementCapped(GetAdPlacementByPlacementId(placementId).Get(), secondsSinceLastShown);
}

bool AdPlacementsManager::IsAdPlacementCapped(const Shared<BaseAdPlacementData>& data, double secondsSinceLastShown) {
    return IsAdPlacementCapped(data.Get(), secondsSinceLastShown);
}

// The other overloads end here, and an unknown id arrives as null and so counts as capped. Apart
// from the region, which is read up front, the checks stop at the first that refuses; the random
// roll comes after the caps, so a capped placement uses up no random number.
bool AdPlacementsManager::IsAdPlacementCapped(const BaseAdPlacementData* data, double secondsSinceLastShown) {
    const bool cappedByRegion = IsAdCappedByRegion();
    if (data == nullptr || cappedByRegion || data->SessionCap == ALWAYS_CAPPED || data->DailyCap == ALWAYS_CAPPED) {
        return true;
    }
    if (Library().IsRewardedAdCapped(data->AdPlacementID)) return true;
    const AdPlacementsModel& model = Model();
    // A cap of 3 still allows the ad after 2 views and refuses it after 3. Daily views are read
    // from the profile, the session views below from this manager.
    if (data->DailyCap != UNCAPPED && model.AdPlacementsDailyViews.GetAdsShown(data->AdPlacementID) >= data->DailyCap) {
        return true;
    }
    if (data->SessionCap != UNCAPPED && GetSessionViews(data->AdPlacementID) >= data->SessionCap) return true;
    // Rolled afresh on every call, so two queries in a row may differ for the same placement. A
    // caller that both draws a button and acts on it should ask once and keep the answer.
    if (GlobalRandom().Value() > data->Probability) return true;
    // With a `MinInterval` of 30, 12 seconds refuses and 30 allows.
    return data->MinInterval > 0 && secondsSinceLastShown > 0 && secondsSinceLastShown < data->MinInterval;
}

bool AdPlacementsManager::IsAdCappedByRegion() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Before a profile has loaded there is no region and no count; following the null would throw out of every
    // capping query that asks.
    if (!profile || !profile->DataConsent || !profile->AdPlacement) return false;
    // The comparison is strict: with the limit at 7, a count of 7 still passes and 8 caps.
    return profile->DataConsent->Region == kRegionalComplianceRegion &&
           profile->AdPlacement->GlobalAdViewsPerDay > kRegionalDailyAdViews;
}

void AdPlacementsManager::RequestRewardedVideo(std::string placement, Ads::RequestType type,
                                               std::optional<CancellationTokenSource> tokenSource,
                                               Ads::AdResponseCallback callback, bool notify) {
    if (!Library().IsInitialized()) return;
    // The event must come before the request, which moves `placement` away and would leave
    // listeners without the id.
    if (notify) OnRewardedAdRequested.Invoke(placement);
    Library().RequestRewardedAd(std::move(placement), type, std::move(tokenSource), std::move(callback));
}

// Raises its event last, so listeners that query the caps or the meters see this view counted
// already.
void AdPlacementsManager::NotifyRewardedAdShown(const AdPlacementData& data) {
    const std::string& id = data.AdPlacementID;
    AddSessionVisualization(id);
    AddInRunView(id);
    Model().VideoWatched();
    Model().UpdateVisualizations(id);
    TryUpdateAdMeterVisualizations(id);
    OnAdVisualizationFinished.Invoke(id);
}

Shared<RewardItemData> AdPlacementsManager::GetNextVideoReward(const AdPlacementData& data) {
    const AdPlacementsDataCollection* collection = Data();
    // The daily video is tested first because its prizes come from the preloaded sequence; a
    // direct roll of its table would give a prize other than the one shown in advance.
    if (collection && collection->DailyVideoPlacement &&
        data.AdPlacementID == collection->DailyVideoPlacement->AdPlacementID) {
        return GetNextDailyVideoReward();
    }
    if (data.Reward) return data.Reward;
    if (const Shared<LootTableData> table = data.RewardLootTable()) {
        return AppManagers::Rewards().GetRewardItemFromLootTable(*table, -1);
    }
    return nullptr;
}

void AdPlacementsManager::AddSessionVisualization(const std::string& placementId) {
    _adPlacementsSessionViews.AddVisualization(placementId, UtcNow());
}

int AdPlacementsManager::GetInRunViews() const {
    int total = 0;
    for (const auto& [id, count] : _adPlacementsInRunViews) {
        total += count;
    }
    return total;
}

void AdPlacementsManager::AddInRunView(const std::string& placementId) {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    const bool onEndRun = navigation && navigation->IsInHistory(kEndRunViewId);
    const bool playing = VariableProvider::GetBool(BoolVariableId::IsInPlayState)->Value();
    const bool inRunPlacement =
        std::ranges::find(InRunVideoPlacementIds(), placementId) != InRunVideoPlacementIds().end();
    // Multiplier ids are in the in-run list too, so both halves can hold at once; joining them in
    // one condition counts the ad once.
    if ((IsMultiplierAdPlacement(placementId) && onEndRun) || (playing && inRunPlacement)) {
        AddInRunVisualization(placementId);
    }
}

AdNativeStatus AdPlacementsManager::GetRVNativeStatus() const {
    const AdMediationService* network = AdMediationService::Current();
    return network != nullptr && network->IsRewardedVideoAvailable() ? AdNativeStatus::Ready : AdNativeStatus::NonReady;
}

AdNativeStatus AdPlacementsManager::GetInterstitialNativeStatus() const {
    const AdMediationService* network = AdMediationService::Current();
    return network != nullptr && network->IsInterstitialReady() ? AdNativeStatus::Ready : AdNativeStatus::NonReady;
}

void AdPlacementsManager::DebugUpdateRVDailyViews(int value, DateTime now) {
    Model().DebugRVDailyCount(value, now);
}

// The session count is kept in the manager and not in the profile's model, hence the direct write;
// the time of the last show is set with it, as if an interstitial had just been seen.
void AdPlacementsManager::DebugUpdateInterstitialsSessionViews(int value, DateTime now) {
    InterstitialsSessionCount = value;
    Model().InterstitialViews.LastTimeShown = now;
}

void AdPlacementsManager::DebugUpdateInterstitialsDailyViews(int value, DateTime now) {
    Model().DebugInterstitialsDailyCount(value, now);
}

void AdPlacementsManager::DebugUpdateInterstitialsHourlyViews(int value, DateTime now) {
    Model().DebugInterstitialsHourlyCount(value, now);
}

// The daily video.

int AdPlacementsManager::DailyVideoFixedPrizesCount() {
    // -1 marks a count not taken yet; later calls reuse the stored one.
    if (_dailyVideoFixedPrizesCount < 0) _dailyVideoFixedPrizesCount = GetDailyVideoFixedPrizes();
    return _dailyVideoFixedPrizesCount;
}

int AdPlacementsManager::GetDailyVideoFixedPrizes() const {
    const AdPlacementsDataCollection* data = Data();
    if (data == nullptr || !data->DailyVideoPlacement) return 0;
    const Shared<LootTableData> table = data->DailyVideoPlacement->RewardLootTable();
    // Each reward override of the loot table is one fixed prize.
    return table ? static_cast<int>(table->RewardOverrides.size()) : 0;
}

bool AdPlacementsManager::HasDailyVideoFixedPrizeLeft() {
    // With 3 fixed prizes this holds at daily totals 0, 1 and 2 and fails from 3 on.
    return Model().TotalDailyCount < DailyVideoFixedPrizesCount();
}

void AdPlacementsManager::EnsureVideoRewardsAreReady() {
    AdPlacementsModel& model = Model();
    // A seed of 0 stands for none, so it forces a new roll even when a list is still in memory.
    if (!_dailyVideoLootableEntries.empty() && model.DailyVideoRewardsSeed != 0) return;
    if (model.DailyVideoRewardsSeed == 0) model.TrySetDailyVideoSeed(AppCore::Time().ClientUnixToday());

    const int length = DailyVideoRewardsToPreload();
    // Sized before the table is looked up: without a table the slots stay null, and readers of the
    // list must accept null prizes.
    _dailyVideoLootableEntries.assign(static_cast<size_t>(length), nullptr);
    const AdPlacementsDataCollection* data = Data();
    const Shared<LootTableData> table =
        data && data->DailyVideoPlacement ? data->DailyVideoPlacement->RewardLootTable() : nullptr;
    if (!table) return;
    // The first roll of the current cycle. Counting it from the day's total alone, as an older rule did, moved the
    // prizes of a second cycle on by the videos already watched in it whenever the game restarted in its midst.
    const int base = std::max(0, model.TotalDailyCount - model.DailyVideoRewardIndex);
    // A new generator from the stored seed draws the same numbers each time, so rebuilding the
    // list in the middle of a cycle does not reshuffle it.
    BrantelRandom random(MakeShared<MTRandomGen>(model.DailyVideoRewardsSeed, 0));
    for (int i = 0; i < length; ++i) {
        // With 3 fixed prizes a cycle has 4 rolls. A total of 5 at index 1 gives base 4, as does a
        // total of 6 at index 2, so both rebuild rolls 4 to 7.
        _dailyVideoLootableEntries[static_cast<size_t>(i)] =
            AppManagers::Rewards().GetSeededRewardItemFromLootTable(*table, random, base + i);
    }
}

// The reference is to the manager's own list, which is emptied when a cycle ends; copy it to keep
// it longer.
const std::vector<Shared<RewardItemData>>& AdPlacementsManager::GetPreloadedDailyVideoRewards() {
    EnsureVideoRewardsAreReady();
    return _dailyVideoLootableEntries;
}

// Does not advance the sequence: repeated calls return the same slot until the watched video is
// recorded.
Shared<RewardItemData> AdPlacementsManager::GetNextDailyVideoReward() {
    EnsureVideoRewardsAreReady();
    const int index = Model().DailyVideoRewardIndex;
    if (index >= 0 && index < static_cast<int>(_dailyVideoLootableEntries.size())) {
        return _dailyVideoLootableEntries[static_cast<size_t>(index)];
    }
    const AdPlacementsDataCollection* data = Data();
    const Shared<LootTableData> table =
        data && data->DailyVideoPlacement ? data->DailyVideoPlacement->RewardLootTable() : nullptr;
    if (!table || table->Entries.empty()) return nullptr;
    // Reached when the index lies outside the list. The table is copied because it belongs to the
    // shared game data; the copy is cut down to its first entry and loses its overrides, so only
    // that entry can be rolled.
    auto first = MakeShared<LootTableData>(*table);
    first->Entries = {table->Entries.front()};
    first->RewardOverrides.clear();
    return AppManagers::Rewards().GetRewardItemFromLootTable(*first, -1);
}

void AdPlacementsManager::HandleDailyVideoWatchedSuccessfully() {
    // Tested before the video is recorded below, so the event marks the first daily video of the
    // day; afterwards the total would no longer be 0.
    if (Model().TotalDailyCount == 0) OnDailyVideoWatched.Invoke();
    SetNextDailyVideoRewardIndex();
}

void AdPlacementsManager::SetNextDailyVideoRewardIndex() {
    AdPlacementsModel& model = Model();
    model.DailyVideoWatched();
    // The cycle length is at least 1, so the remainder is always defined. With length 4, indices 1
    // to 3 keep the list, while 4 restarts the index and empties it, which makes the next access
    // roll the following cycle.
    if (model.DailyVideoRewardIndex % DailyVideoRewardsToPreload() == 0) {
        model.ResetDailyVideoRewardIndex();
        _dailyVideoLootableEntries.clear();
    }
}

int AdPlacementsManager::GetDailyVideoEndRunCap() const {
    const AdPlacementsDataCollection* data = Data();
    return data && data->DailyVideoPlacement ? data->DailyVideoPlacement->EndRunSessionCap : 0;
}

namespace {

// Evaluated at each query, as the library may not exist when this object is built; `HasInstance`
// is asked first so that a query before then simply does not block the key.
const BackKeyBlocker kAdPlayingBlocksBackKey([] {
    return Ads::AdManager::HasInstance() && Ads::AdManager::Instance().IsAdPlaying();
});

}  // namespace

}  // namespace Brantel::Vovezur
