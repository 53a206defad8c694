/*
 * Builds the ladder of the running season from game data and the saved model, unlocks its tiers as
 * tokens and days allow, and grants their rewards. Profile and game data events lead through
 * ForceRefresh to Refresh, which builds the season on first need, moves to a new one and unlocks
 * what is due. Picked up, given and bought tokens meet in AddSeasonTokens, which runs the same
 * unlocking. The saved model and _currentSeasonHunt must agree: saved rewards match tiers by
 * position. On a change of season the old rewards are claimed before the model is reset, since the
 * model says which season they belong to.
 */
#include "meta/events/season_hunt/season_hunt_manager.h"

#include <algorithm>

#include "analytics/analytics_event_controller.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

// Each call reads the clock again, so a method that compares several times with one instant takes
// it into a local first.
DateTime Now() {
    return AppCore::Time().UTCTime();
}

}  // namespace

// Null while the game data has no data object. Refresh and InitializeIfNotSet check this before
// they build a season, and the building methods then use the result unchecked.
Shared<HuntData> SeasonHuntManager::Data() {
    const GameDataManager& gameData = GameDataManager::Instance();
    return gameData.HasDataObject() ? gameData.Hunts() : nullptr;
}

// Null without a current profile. It is looked up on each call, while a built season was handed
// the model of its own time; that is why a loaded or merged profile needs ForceRefresh and not
// just Refresh.
Shared<SeasonHuntModel> SeasonHuntManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->SeasonHunt : nullptr;
}

// Subscribes one handler to the three events that can make the built season stale. Sources are
// added after the refresh because AddItemSources reads the tiers that the refresh builds.
void SeasonHuntManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    const auto refresh = [this] {
        ForceRefresh();
        AddItemSources();
    };
    profiles.OnProfileLoaded.Add(this, [refresh](const Shared<ProfileModel>&) { refresh(); });
    profiles.OnProfileMerged.Add(this, [refresh](const Shared<ProfileModel>&) { refresh(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, refresh);
}

// Drops the season and builds it again from the current profile and data. The seen mark moves only
// when one season object replaces another, so the first build after a start leaves the saved mark
// alone.
void SeasonHuntManager::ForceRefresh() {
    const bool hadSeason = _currentSeasonHunt != nullptr;
    // With the pointer empty, Refresh takes its building branch. If the model or the data is
    // missing, Refresh returns early and there is no season until a later call.
    _currentSeasonHunt.Reset();
    Refresh();
    if (hadSeason && _currentSeasonHunt) MarkUnlockedSeasonTierAsSeen(_currentSeasonHunt->CurrentTierIndex());
}

// True only when this call built the season; false both when there already was one and when the
// profile or data is not there yet.
bool SeasonHuntManager::InitializeIfNotSet(bool notify) {
    if (_currentSeasonHunt || !Model() || !Data()) return false;
    InitializeSeasonHunt(notify);
    return true;
}

// Brings the season up to date in a fixed order: build, claim what an ended season left, change
// season, unlock, extend the ladder, move the day part. Does nothing without a model and data.
void SeasonHuntManager::Refresh() {
    if (!Model() || !Data()) return;
    bool built = false;
    if (!_currentSeasonHunt) {
        InitializeSeasonHunt(true);
        built = true;
    }
    SeasonHunt& season = *_currentSeasonHunt;
    // Data is null when no season is running and none with a known end was found; the steps below
    // all need it.
    if (!season.Data) return;
    if (season.IsExpired() && season.HasUnclaimedReward()) ClaimPastUnclaimedRewards(true);
    if (!season.IsExpired()) {
        const bool happening = SchedulerManager::IsHappening(Now(), season.TimeSlot);
        // Either the slot is over or the saved progress calls for a reset. Unlocking is left to
        // SetNewActiveSeason here, and listeners are told once: a build in this same call has
        // already notified them.
        if (!happening || season.ShouldReset()) {
            SetNewActiveSeason();
            if (!built) OnSeasonHuntRefreshed();
            return;
        }
    }
    // A model without a season id takes the current one and keeps its progress, unlike a reset
    // through SetNewActiveSeasonHunt.
    if (season.Model()->CurrentTimeSlotId.empty()) SetSeason();
    TryToUnlockRewards(false);
    AddRepeatingTiersIfNeeded(false, true);
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const int run = profile && profile->Stats ? profile->Stats->CurrentRun() : 0;
    const Shared<SeasonHuntConfigurationData>& configuration = Data()->SeasonHuntConfiguration;
    // With a threshold of 3, run 2 spawns none and run 3 does. Without a configuration the run
    // count does not matter; without a profile or stats it counts as 0.
    _shouldSpawnTokens = !season.IsExpired() && (!configuration || run >= configuration->TokenSpawnRunNo);
    if (RefreshCurrentSeasonPart()) OnSeasonHuntRefreshed();
}

// Needs a model and data, which callers check. The rewards are sorted before the tiers are built,
// because UpdateActiveSeasonData pairs saved reward and tier by their position in the list.
void SeasonHuntManager::InitializeSeasonHunt(bool notify) {
    _currentSeasonHunt = MakeShared<SeasonHunt>(Model());
    Model()->SortRewards();
    UpdateActiveSeasonData();
    _currentSeasonHunt->RefreshCurrentPart(Now());
    if (notify) OnSeasonHuntRefreshed();
}

// Chooses the season and rebuilds its whole ladder: the regular tiers from the day parts, then the
// repeating ones. It unlocks nothing, and a season that is not running is kept for display and
// claims with Expired set.
void SeasonHuntManager::UpdateActiveSeasonData() {
    SeasonHunt& season = *_currentSeasonHunt;
    season.Data.Reset();
    const DateTime now = Now();
    for (const Shared<SeasonHuntData>& data : Data()->SeasonHunts) {
        const Shared<TimeSlotData> slot = data ? data->TimeSlot() : nullptr;
        if (!slot) continue;
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(slot, now);
        if (!SchedulerManager::IsHappening(now, status)) continue;
        season.Data = data;
        season.TimeSlot = status;
        season.Expired = false;
        if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current()) {
            AppManagers::Scheduler().ObserveTimeSlot(now, slot, *profile);
        }
        // The first running season in the list wins if slots overlap.
        break;
    }
    if (!season.Data) {
        _log.Warning("Cannot find a current season hunt! Searching for last active");
        // Data was reset at the top, so this call cannot return the old season by its shortcut and
        // searches by end time instead.
        season.Data = GetLastActiveSeasonHunt();
        season.Expired = true;
    }
    season.Tiers.clear();
    season.NumberOfNonRepeatingTiers = 0;
    if (!season.Data) return;

    SeasonHuntModel& model = *season.Model();
    const bool savedProgress = season.HasSavedProgress();
    model.EnsureRewardsConsistency();
    // The index of the next tier to unlock equals the number of saved rewards: three saved rewards
    // hold tiers 0 to 2, so it is 3.
    season.TierIndex = savedProgress ? model.RewardCount() : 0;
    int index = 0;
    for (size_t part = 0; part < season.Data->SeasonParts.size(); ++part) {
        const Shared<SeasonPartData>& partData = season.Data->SeasonParts[part];
        if (!partData) continue;
        for (const Shared<SeasonHuntRewardData>& reward : partData->Rewards) {
            if (!reward) continue;
            // The day is the part's position, and a null part still uses up its day: in a list of
            // part, null, part, the tiers of the last one get day 2. The value is written into the
            // shared game data record.
            reward->AvailableOnDay = static_cast<int>(part);
            auto tier = MakeShared<SeasonHuntTier>();
            tier->TierIndex = index;
            tier->MainRewardData = reward;
            // Tiers past the saved rewards get no state here, and ClaimTierRewards refuses a tier
            // without one. The state is shared with the model, so a claim written through the
            // model shows in the tier too.
            if (savedProgress && index < model.RewardCount()) {
                tier->MainRewardState = model.Rewards[static_cast<size_t>(index)];
                tier->MainRewardState->ValidateRewardsStatus(static_cast<int>(reward->TierRewards.size()));
            }
            season.Tiers.push_back(std::move(tier));
            ++index;
        }
    }
    // Taken before any repeating tier is added. AddRepeatingTiersIfNeeded counts the fixed tiers
    // from here, and the analytics context of a claim uses it as well.
    season.NumberOfNonRepeatingTiers = index;
    const Shared<RepeatingTierData>& repeating = season.Data->RepeatingTierData;
    if (repeating && repeating->IncrementallyRepeatingTier && !season.Data->HasRepeatingTiers()) {
        // Tiers that never get out of reach would be added without end; the ladder ends with the fixed ones.
        _log.ErrorFormat("The repeating tier of season {0} needs a positive step of tokens; it has {1}", season.ID(),
                         repeating->IncrementallyRepeatingTier->TokensRequired);
    }
    // Unlocking is held back because the model may still carry the previous season's progress;
    // SetNewActiveSeason calls this method before it resets the model.
    AddRepeatingTiersIfNeeded(false, false);
}

// The season already held, or else the one whose latest occurrence ends last. Equal ends keep the
// earlier list entry, and the result is null if no season has a known slot with an end.
Shared<SeasonHuntData> SeasonHuntManager::GetLastActiveSeasonHunt() const {
    if (_currentSeasonHunt && _currentSeasonHunt->Data) return _currentSeasonHunt->Data;
    Shared<SeasonHuntData> latest;
    DateTime latestEnd = VovezurTime::MinValueUTC;
    const DateTime now = Now();
    for (const Shared<SeasonHuntData>& data : Data()->SeasonHunts) {
        const Shared<TimeSlotData> slot = data ? data->TimeSlot() : nullptr;
        if (!slot) continue;
        const TimeSlotStatus occurrence = SchedulerManager::GetLatestOccurrence(now, *slot);
        if (occurrence.EndTime > latestEnd) {
            latestEnd = occurrence.EndTime;
            latest = data;
        }
    }
    return latest;
}

// Moves from the old season to the one running now. The claim comes first, since it finds its
// rewards through the season id and reward list that the reset replaces.
void SeasonHuntManager::SetNewActiveSeason() {
    ClaimPastUnclaimedRewards(true);
    UpdateActiveSeasonData();
    SeasonHunt& season = *_currentSeasonHunt;
    // If the saved progress already belongs to the chosen season, the rebuilt ladder is enough and
    // the progress must stay.
    if (!season.ShouldReset()) return;
    season.Model()->SetNewActiveSeasonHunt(season.ID());
    // The day part is still one of the old season's, which the new season does not hold, so its end would read as the
    // new season's start: the gift tiers unlocked next would get badges that expired before they were added, and the
    // player would never see them.
    season.RefreshCurrentPart(Now());
    TryToUnlockRewards(false);
    // The index is read back from the model after the gift tiers were unlocked, and the seen mark
    // is set to match, so tiers given at the start count as seen.
    season.TierIndex = season.Model()->RewardCount();
    MarkUnlockedSeasonTierAsSeen(season.TierIndex);
}

void SeasonHuntManager::SetSeason() {
    if (!_currentSeasonHunt || !_currentSeasonHunt->Data) return;
    _currentSeasonHunt->Model()->CurrentTimeSlotId = _currentSeasonHunt->ID();
}

// Returns whether something changed, so that Refresh notifies only then. It takes one step per
// call: an expired day part first, and a differing season id on a later call.
bool SeasonHuntManager::RefreshCurrentSeasonPart() {
    if (!_currentSeasonHunt || _currentSeasonHunt->IsExpired()) return false;
    SeasonHunt& season = *_currentSeasonHunt;
    if (season.IsCurrentPartExpired(Now())) {
        season.RefreshCurrentPart(Now());
        return true;
    }
    if (season.Data && season.Model()->CurrentTimeSlotId != season.ID()) {
        season.Model()->SetNewActiveSeasonHunt(season.ID());
        return true;
    }
    return false;
}

// Unlocks in ladder order and stops at the first tier that lacks tokens or whose day has not come.
// With 25 tokens and next tiers at 0, 10, 20 and 40, all open by date, three unlock and the one at
// 40 ends the loop.
void SeasonHuntManager::TryToUnlockRewards(bool isPurchase) {
    if (!_currentSeasonHunt) return;
    bool unlocked = false;
    for (Shared<SeasonHuntRewardData> next = GetNextUnlockableRewardData(); next;
         next = GetNextUnlockableRewardData()) {
        if (_currentSeasonHunt->CurrentTokens() < next->TokensRequired || IsRewardTimeGated(next)) break;
        const int before = _currentSeasonHunt->CurrentTierIndex();
        UnlockNextReward(isPurchase);
        unlocked = true;
        // UnlockNextReward returns without a change when the index lies outside the ladder. The
        // same tier would then come up again, and the loop would never end.
        if (_currentSeasonHunt->CurrentTierIndex() == before) break;
    }
    if (unlocked) _currentSeasonHunt->Model()->MarkRewardsAsUnlocked(Now());
}

// Unlocks the tier at the current index without checking tokens or date; TryToUnlockRewards has
// done that. An index outside the ladder changes nothing.
void SeasonHuntManager::UnlockNextReward(bool isPurchase) {
    SeasonHunt& season = *_currentSeasonHunt;
    const int index = season.CurrentTierIndex();
    if (index < 0 || index >= static_cast<int>(season.Tiers.size())) return;
    // Held by value, so the tier lives on through the events below even if a handler rebuilds the
    // ladder.
    const Shared<SeasonHuntTier> tier = season.Tiers[static_cast<size_t>(index)];
    const int rewards = tier->MainRewardData ? static_cast<int>(tier->MainRewardData->TierRewards.size()) : 0;
    // The model gets its entry before the tier refreshes, because the tier takes its state from
    // the model.
    season.Model()->AddOrModifyReward(index, SeasonRewardStatus::Unlocked, rewards);
    tier->RefreshRewardState(*season.Model());
    // The badge ends with the current day part, so that part must be up to date before unlocking.
    // ClaimSeasonRewards removes it by the id made from the same index.
    AppManagers::InGameNotifications().AddOrUpdateNotification(
        InGameNotificationsHelper::SeasonHuntRewardNotification(index), UINotificationType::Generic,
        season.CurrentPartEndTime(), false);
    // The index moves on before the events are raised, so handlers already see the next tier as
    // current.
    season.TierIndex = index + 1;
    season.Refresh();
    OnSeasonHuntRewardUnlocked(tier);
    if (!isPurchase) OnSeasonHuntRewardNonPurchasedUnlocked(tier);
}

// Extends the ladder past the regular tiers. It can be called again at no cost: once the ladder is
// long enough, neither loop runs.
void SeasonHuntManager::AddRepeatingTiersIfNeeded(bool isPurchase, bool unlockRewards) {
    if (!_currentSeasonHunt || !_currentSeasonHunt->Data) return;
    SeasonHunt& season = *_currentSeasonHunt;
    if (!season.Data->RepeatingTierData) return;
    if (!season.Data->HasRepeatingTiers()) {
        const int wanted =
            season.NumberOfNonRepeatingTiers + static_cast<int>(season.Data->RepeatingTierData->FixedTiers.size());
        // Without a usable step the ladder ends with the fixed tiers: 30 regular and 3 fixed ones
        // give 33.
        while (static_cast<int>(season.Tiers.size()) < wanted) {
            const size_t before = season.Tiers.size();
            season.AddRepeatingTier();
            // AddRepeatingTier may add nothing, and the loop condition would then stay true for
            // good.
            if (season.Tiers.size() == before) break;
        }
    } else {
        // Goes on until the last tier is a repeating one still to be completed, so the player has
        // a next goal however many tokens arrive at once. The empty check must come first, as
        // back() needs an element.
        while (season.Tiers.empty() || !season.Tiers.back()->IsRepeatingTier || season.LastTierCompleted()) {
            const size_t before = season.Tiers.size();
            season.AddRepeatingTier();
            if (season.Tiers.size() == before) break;
        }
    }
    // The tokens at hand may already cover the new tiers, so unlocking runs again after they are
    // added.
    if (unlockRewards) TryToUnlockRewards(isPurchase);
}

// A pickup counts only while a season runs. GiveSeasonTokens has no such check and adds its tokens
// to the model even after the end.
void SeasonHuntManager::SeasonTokenPickedUp(int amount) {
    if (!_currentSeasonHunt || _currentSeasonHunt->IsExpired()) return;
    AddSeasonTokens(amount, false);
}

void SeasonHuntManager::GiveSeasonTokens(int tokenCount, const DetailedRewardOrigin& origin) {
    if (const Shared<SeasonHuntModel> model = Model()) {
        // Logged before the tokens are added, since the new total is worked out here: 5 tokens on
        // top of 40 are logged as 45. After the addition the 5 would count twice.
        Analytics::AnalyticsEventController::Instance().LogCurrencyReceived(
            CurrencyType::SeasonTokens, tokenCount, tokenCount + model->CollectedTokens, origin);
    }
    AddSeasonTokens(tokenCount, false);
}

// The total rises first, then tiers unlock, then the ladder grows and unlocks again. The event
// comes last, so its handlers see the finished state.
void SeasonHuntManager::AddSeasonTokens(int tokenCount, bool isPurchase) {
    const Shared<SeasonHuntModel> model = Model();
    if (!model) return;
    model->AddTokens(tokenCount);
    TryToUnlockRewards(isPurchase);
    AddRepeatingTiersIfNeeded(isPurchase, true);
    OnGainedHuntTokens(tokenCount);
}

// IsWithinActiveSeason can be true from the game data alone, before a season is built, so the
// season itself is checked as well.
bool SeasonHuntManager::AllowLootTableSeasonTokens() const {
    return IsWithinActiveSeason() && _currentSeasonHunt && !_currentSeasonHunt->IsComplete();
}

Shared<SeasonHuntRewardData> SeasonHuntManager::GetNextUnlockableRewardData() const {
    if (!_currentSeasonHunt || _currentSeasonHunt->IsExpired()) return nullptr;
    return _currentSeasonHunt->GetNextUnlockableRewardData();
}

// A tier opens at the season's start plus its day count: for a start on Monday at 00:00, day 2
// opens on Wednesday at 00:00 exactly, and day 0 opens with the season. Missing data counts as
// gated, so nothing unlocks by mistake.
bool SeasonHuntManager::IsRewardTimeGated(const Shared<SeasonHuntRewardData>& data) const {
    if (!data || !_currentSeasonHunt) return true;
    return Now() < _currentSeasonHunt->TimeSlot.StartTime.AddDays(data->AvailableOnDay);
}

// Looks at the tier after the given one, or after the current one if it is null: for tier 4 it
// tests tier 5. Past the end of the ladder nothing is gated.
bool SeasonHuntManager::IsNextRewardTimeGated(const Shared<SeasonHuntTier>& tier) const {
    if (!_currentSeasonHunt) return false;
    const int index = (tier ? tier->TierIndex : _currentSeasonHunt->CurrentTierIndex()) + 1;
    if (index < 0 || index >= static_cast<int>(_currentSeasonHunt->Tiers.size())) return false;
    return IsRewardTimeGated(_currentSeasonHunt->Tiers[static_cast<size_t>(index)]->MainRewardData);
}

// Resolves each reward to what the player can get now. Null entries are skipped in both lists, so
// a flag and its reward share an index. The flags are appended, so the caller passes an empty
// vector.
RewardList SeasonHuntManager::GetActualSeasonHuntRewards(const SeasonHuntRewardData& data,
                                                         std::vector<bool>* isFallback) const {
    RewardList rewards;
    for (const Shared<RewardWithFallback>& reward : data.TierRewards) {
        if (!reward) continue;
        bool available = true;
        rewards.push_back(AppManagers::Rewards().GetAvailableReward(*reward, &available));
        if (isFallback) isFallback->push_back(!available);
    }
    return rewards;
}

// A claimed tier shows what was recorded at its claim; an unclaimed one is resolved anew, so its
// display can change with what the player owns.
RewardList SeasonHuntManager::GetDisplayedTierRewards(int tierIndex) const {
    if (!_currentSeasonHunt || tierIndex < 0 || tierIndex >= static_cast<int>(_currentSeasonHunt->Tiers.size())) {
        return {};
    }
    const SeasonHuntTier& tier = *_currentSeasonHunt->Tiers[static_cast<size_t>(tierIndex)];
    if (tier.IsMainRewardClaimed()) return tier.GetClaimedRewards();
    return tier.MainRewardData ? GetActualSeasonHuntRewards(*tier.MainRewardData, nullptr) : RewardList();
}

// Gives nothing for a tier that has no saved state, was already claimed or has no data, so a
// repeated call does not grant twice.
std::optional<DerivedRewardResponse> SeasonHuntManager::ClaimTierRewards(const Shared<SeasonHuntTier>& tier,
                                                                         bool skipConsumables) {
    if (!tier || !tier->MainRewardState || tier->IsMainRewardClaimed() || !tier->MainRewardData) return std::nullopt;
    DerivedRewardResponse response = ClaimSeasonRewards(tier->TierIndex, *tier->MainRewardData, skipConsumables, false);
    // Without this the claimed tier stays marked claimable and the next unlocked one is not, so the ladder offers a
    // second claim of a tier already given until the next unlock rebuilds the flags.
    if (_currentSeasonHunt) _currentSeasonHunt->Refresh();
    OnSeasonHuntRewardClaimed(tier);
    return response;
}

// Records how each reward was given, then grants them in one go. With forcedSource, used for past
// seasons, characters and boards are also added directly with the season hunt as their source.
// Needs a current profile.
DerivedRewardResponse SeasonHuntManager::ClaimSeasonRewards(int tierIndex, const SeasonHuntRewardData& data,
                                                            bool skipConsumables, bool forcedSource) {
    const Shared<SeasonHuntModel> model = Model();
    std::vector<bool> isFallback;
    const RewardList rewards = GetActualSeasonHuntRewards(data, &isFallback);
    const Shared<SeasonHuntRewardState> state = model->GetRewardForTier(tierIndex);
    RewardList grant;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Each entry keeps how its own reward was given. Writing the status of each reward over every entry would
        // leave them all with the last reward's status, and the claimed ladder would then show a main reward that fell
        // back (or a fallback for one given as itself): rewards the player never received.
        if (state && i < state->MainRewardsStatus.size()) {
            state->MainRewardsStatus[i] =
                isFallback[i] ? SeasonRewardStatus::ClaimedAsFallback : SeasonRewardStatus::Claimed;
        }
        AppManagers::InGameNotifications().RemoveNotification(
            InGameNotificationsHelper::SeasonHuntRewardNotification(tierIndex), UINotificationType::Generic);
        const Shared<RewardItemData>& reward = rewards[i];
        // The status was set above, so a consumable left out here still counts as claimed and is
        // not offered again.
        if (!reward || (skipConsumables && reward->IsConsumable())) continue;
        if (forcedSource && reward->IsCharacter()) {
            const CharacterOutfitIdentifier outfit = reward->GetCharacterOutfitId();
            AppManagers::Characters().AddAvailableCharacter(outfit.Character, outfit.Outfit, ItemSource::SeasonHunt,
                                                            {});
        }
        if (forcedSource && reward->IsBoard()) {
            const BoardUpgradeIdentifier board = reward->GetBoardUpgradeId();
            AppManagers::Boards().AddAvailableBoard(board.Board, board.Upgrade, ItemSource::SeasonHunt, {});
        }
        grant.push_back(reward);
    }
    // The statuses were written straight into the entries, so the model is told once after the
    // loop.
    model->NotifyChanges();
    DetailedRewardOrigin origin(RewardOrigin::SeasonHunt);
    const int regular = _currentSeasonHunt ? _currentSeasonHunt->NumberOfNonRepeatingTiers : 0;
    // Tier index over the last regular index, both counted from 0: tier 4 of 30 regular tiers
    // gives 4/29, and a repeating tier can give 31/29.
    origin.AddContext(fmt::format("{0}/{1}", tierIndex, regular - 1));
    DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(grant, origin, true, true);
    if (_currentSeasonHunt && !_currentSeasonHunt->HasUnclaimedReward()) model->MarkAllRewardsAsClaimed();
    // The tier's claim and its rewards land as one: written apart, a kill between them kept the claim and lost the
    // rewards.
    AppManagers::Profiles().WriteAllTogether();
    return response;
}

// Claims the unlocked rewards of the season named in the saved model, which need not be the one in
// _currentSeasonHunt. It must therefore run before the model takes a new season id.
void SeasonHuntManager::ClaimPastUnclaimedRewards(bool skipConsumables) {
    const Shared<SeasonHuntModel> model = Model();
    if (!model) return;
    const Shared<SeasonHuntData> data = GetPastSeasonData(model->CurrentTimeSlotId);
    if (!data) return;
    // A copy of the list, since claiming works on the same model and could change the list during
    // the loop. The entries themselves are shared, so their status stays current.
    const std::vector<Shared<SeasonHuntRewardState>> states = model->Rewards;
    for (const Shared<SeasonHuntRewardState>& state : states) {
        if (!state->IsUnlocked()) continue;
        if (const Shared<SeasonHuntRewardData> tier = data->GetRewardDataForTier(state->TierIndex)) {
            ClaimSeasonRewards(state->TierIndex, *tier, skipConsumables, true).Dismiss();
        }
    }
}

// Looks in the whole season list, so the id of the running season works as well as that of an
// ended one.
Shared<SeasonHuntData> SeasonHuntManager::GetPastSeasonData(const std::string& timeSlotId) const {
    const Shared<HuntData> data = Data();
    return data ? data->GetSeason(timeSlotId) : nullptr;
}

// Price per token times missing tokens: 5 per token with 12 missing gives 60. The product goes
// into a clone, so the configured price stays as it is. The result can be zero or less when no
// tokens are missing, which SkipCurrentTier rules out first.
Currency SeasonHuntManager::GetSkipTierPrice() const {
    const Shared<HuntData> data = Data();
    Currency price =
        data && data->SeasonHuntConfiguration ? data->SeasonHuntConfiguration->SkipPricePerToken.Clone() : Currency();
    price.Value *= _currentSeasonHunt ? _currentSeasonHunt->MissingTokens() : 0;
    return price;
}

void SeasonHuntManager::SkipCurrentTier(std::function<void(const PurchaseEventData&)> purchaseCallback) {
    // The answer starts as a failure, so the callback gets a result on each path, including those
    // that buy nothing.
    PurchaseEventData result = PurchaseEventData::BuildFailure(nullptr, PurchaseError::ProductNotFound);
    const Shared<SeasonHuntTier> tier = _currentSeasonHunt ? _currentSeasonHunt->CurrentTier() : nullptr;
    // With no tokens missing the price would be nothing or less: a removal of a negative amount pays the player. An
    // ended season unlocks nothing, so a skip bought there would take the price and give nothing for it.
    if (tier && !_currentSeasonHunt->IsExpired() && _currentSeasonHunt->MissingTokens() > 0) {
        // Read before the skip, because the added tokens change the number missing and with it the
        // price.
        const Currency price = GetSkipTierPrice();
        WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
        if (wallet.CanAfford(price)) {
            wallet.RemoveCurrency(price, RewardOrigin::SeasonHunt);
            result = SkipTier(tier, price);
            // The price and the tokens that it bought land as one: written apart, a kill between them kept the price
            // and lost the tier, or kept the tier unpaid.
            AppManagers::Profiles().WriteAllTogether();
        } else {
            // The amount reported is the shortfall: a price of 60 with 45 in the wallet gives 15.
            result = PurchaseEventData::BuildInsufficientFunds(
                nullptr, Currency(price.CurrencyType, price.Value - wallet.GetCurrency(price.CurrencyType)));
        }
    }
    if (purchaseCallback) purchaseCallback(result);
}

// The skip adds the missing tokens to the real total, so normal unlocking does the rest and the
// date gate still holds. The purchase flag keeps OnSeasonHuntRewardNonPurchasedUnlocked from being
// raised.
PurchaseEventData SeasonHuntManager::SkipTier(const Shared<SeasonHuntTier>& tier, const Currency& price) {
    AddSeasonTokens(_currentSeasonHunt->MissingTokens(), true);
    AddRepeatingTiersIfNeeded(true, true);
    // Uses the tier that the caller held from before the skip, as the current tier may have moved
    // on by now.
    OnCurrentTierSkipped(tier, price);
    return PurchaseEventData::BuildSuccess(nullptr);
}

// The last season that has ended, found by sorting the latest occurrences by end time. A lone
// season is returned without a look at its dates.
Shared<SeasonHuntData> SeasonHuntManager::GetPreviousSeasonData() const {
    const Shared<HuntData> data = Data();
    if (!data || data->SeasonHunts.empty()) return nullptr;
    if (data->SeasonHunts.size() == 1) return data->SeasonHunts.front();
    struct Entry {
        DateTime EndTime;
        Shared<SeasonHuntData> Season;
    };
    std::vector<Entry> entries;
    const DateTime now = Now();
    for (const Shared<SeasonHuntData>& season : data->SeasonHunts) {
        const Shared<TimeSlotData> slot = season ? season->TimeSlot() : nullptr;
        // A season without a known slot gets the lowest time, which sorts it to the back and marks
        // it as having no end.
        entries.push_back(
            {slot ? SchedulerManager::GetLatestOccurrence(now, *slot).EndTime : VovezurTime::MinValueUTC, season});
    }
    std::ranges::stable_sort(entries, std::greater<>(), &Entry::EndTime);
    // With ends on day 30 and day 20, day 35 gives the first. On day 25 the first has not ended,
    // so the second is returned.
    if (!VovezurTime::IsMinValueUTC(entries[0].EndTime) && entries[0].EndTime < now) return entries[0].Season;
    return VovezurTime::IsMinValueUTC(entries[1].EndTime) ? nullptr : entries[1].Season;
}

void SeasonHuntManager::ExchangeEventCoins(Ref<Transform> outset) {
    const Shared<HuntData> data = Data();
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    // Read once, so that the conversion, the removal and the event all use the same amount.
    const int amount = wallet.GetCurrency(CurrencyType::EventCoins);
    const int coins = data && data->SeasonHuntConfiguration
                          ? data->SeasonHuntConfiguration->EventCoinsToCoins.Convert(static_cast<float>(amount))
                          : 0;
    AppManagers::Rewards()
        .GiveAndCalculateDerivedRewardsFrom(
            RewardItemData::Create(RewardType::Currency, RewardsManager::CoinsId, coins),
            RewardOrigin::CurrencyExchange)
        .TryShowAsFlying(std::move(outset));
    wallet.RemoveCurrency(CurrencyType::EventCoins, amount, RewardOrigin::CurrencyExchange);
    OnCurrencyExchange(Currency(CurrencyType::EventCoins, amount), Currency(CurrencyType::Coins, coins));
}

// The season's end in Unix milliseconds, or 0 without a running season. Both uses of the time
// share one reading; two readings would shift the result by the gap between them.
int64_t SeasonHuntManager::GetEventCoinsExpirationValue() const {
    if (!_currentSeasonHunt || _currentSeasonHunt->IsExpired()) return 0;
    const DateTime now = Now();
    return now.ToUnixMilliseconds() +
           static_cast<int64_t>((_currentSeasonHunt->TimeSlot.EndTime - now).TotalMilliseconds());
}

// Empty only when no season is built. A built one may still give an empty id, which
// ShouldShowNewFeaturedCityPopup checks for itself.
std::optional<std::string> SeasonHuntManager::GetSeasonIdIfExists() const {
    if (!_currentSeasonHunt) return std::nullopt;
    return _currentSeasonHunt->ID();
}

// Before a season is built, it asks whether any season in the game data is running. After that the
// slot's own end decides, and the stored expiry serves only when there is no slot.
bool SeasonHuntManager::IsWithinActiveSeason() const {
    const DateTime now = Now();
    if (!_currentSeasonHunt) {
        const Shared<HuntData> data = Data();
        if (!data) return false;
        return std::ranges::any_of(data->SeasonHunts, [now](const Shared<SeasonHuntData>& season) {
            return season && SchedulerManager::IsHappening(now, season->TimeSlot());
        });
    }
    if (_currentSeasonHunt->Data) {
        if (const Shared<TimeSlotData> slot = _currentSeasonHunt->Data->TimeSlot()) {
            // The end itself is outside: a slot of 30 days from 1 June is active until 1 July at
            // the hour of its start.
            return now < slot->StartTime + slot->Duration();
        }
    }
    return !_currentSeasonHunt->IsExpired();
}

// True until NewSeasonHuntPopupShown has set the flag in the model, and only while the season
// runs.
bool SeasonHuntManager::ShouldShowNewSeasonHuntPopup() const {
    const Shared<SeasonHuntModel> model = Model();
    return model && !model->ShownNewSeasonPopup && _currentSeasonHunt && !_currentSeasonHunt->IsExpired();
}

// Shown once per season id: FlagFeaturedCityPopupAsShown stores the id, and a different one brings
// the popup back. The ids are compared without regard to case.
bool SeasonHuntManager::ShouldShowNewFeaturedCityPopup() const {
    if (!_currentSeasonHunt || _currentSeasonHunt->ID().empty()) return false;
    if (!SchedulerManager::GetTimeSlotStatus(_currentSeasonHunt->ID()).Happening) return false;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->UISeen) return false;
    const std::string& shown = profile->UISeen->LastSeasonShownId;
    return shown.empty() || !Strings::EqualsIgnoreCase(shown, _currentSeasonHunt->ID());
}

void SeasonHuntManager::FlagFeaturedCityPopupAsShown() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (_currentSeasonHunt && profile && profile->UISeen) profile->UISeen->SetLastSeenSeason(_currentSeasonHunt->ID());
}

void SeasonHuntManager::NewSeasonHuntPopupShown() {
    if (const Shared<SeasonHuntModel> model = Model()) model->SetNewSeasonPopupShown();
}

int SeasonHuntManager::GetLastUnlockedSeasonTierSeen() const {
    const Shared<SeasonHuntModel> model = Model();
    return model ? model->LastUnlockedTierSeen : 0;
}

void SeasonHuntManager::MarkUnlockedSeasonTierAsSeen(int tierIndex) {
    if (const Shared<SeasonHuntModel> model = Model()) model->SetLastUnlockedTierSeen(tierIndex);
}

// Replaces the previous snapshot. Without season data the old one stays.
void SeasonHuntManager::TakeProgressSnapshot() {
    if (_currentSeasonHunt && _currentSeasonHunt->Data) {
        _snapshot = MakeShared<SeasonHuntProgressSnapshot>(_currentSeasonHunt);
    }
}

// Looks through the ladder of a running season for an item given as a main reward; fallbacks are
// not searched. Claimed tiers count too.
template <class Identifier>
Shared<RewardItemData> SeasonHuntManager::FindItemReward(const Identifier& identifier, RewardType type) const {
    if (!_currentSeasonHunt || !_currentSeasonHunt->Data || _currentSeasonHunt->IsExpired()) return nullptr;
    Shared<RewardItemData> found;
    for (const Shared<SeasonHuntTier>& tier : _currentSeasonHunt->Tiers) {
        if (!tier->MainRewardData) continue;
        for (const Shared<RewardWithFallback>& reward : tier->MainRewardData->TierRewards) {
            if (!reward || !reward->Reward || reward->Reward->Type != type) continue;
            const Identifier candidate = Identifier::FromID(reward->Reward->ID);
            if (candidate.ItemId() != identifier.ItemId()) continue;
            // The same item matches if the skin ids are equal or both sides are the default, which
            // need not be written with the same skin id.
            if (candidate.SkinId() == identifier.SkinId() || (candidate.IsDefault() && identifier.IsDefault())) {
                found = reward->Reward;
                // Leaves just this tier's rewards. The search goes on, so a match in a later tier
                // replaces this one and the last match is returned.
                break;
            }
        }
    }
    return found;
}

Shared<RewardItemData> SeasonHuntManager::FindSeasonHuntItemReward(const CharacterOutfitIdentifier& identifier) const {
    return FindSeasonHuntCharacterReward(identifier);
}

Shared<RewardItemData> SeasonHuntManager::FindSeasonHuntItemReward(const BoardUpgradeIdentifier& identifier) const {
    return FindSeasonHuntBoardReward(identifier);
}

Shared<RewardItemData> SeasonHuntManager::FindSeasonHuntCharacterReward(
    const CharacterOutfitIdentifier& identifier) const {
    return FindItemReward(identifier, RewardType::Character);
}

Shared<RewardItemData> SeasonHuntManager::FindSeasonHuntBoardReward(const BoardUpgradeIdentifier& identifier) const {
    return FindItemReward(identifier, RewardType::Hoverboard);
}

// Registers the season as a source for the characters and boards of its ladder. It uses the
// resolved rewards, so a fallback is registered in place of a main reward that is not available.
// An ended season adds none.
void SeasonHuntManager::AddItemSources() {
    if (!_currentSeasonHunt || _currentSeasonHunt->IsExpired()) return;
    const std::string id = _currentSeasonHunt->ID();
    for (const Shared<SeasonHuntTier>& tier : _currentSeasonHunt->Tiers) {
        if (!tier->MainRewardData) continue;
        for (const Shared<RewardItemData>& reward : GetActualSeasonHuntRewards(*tier->MainRewardData, nullptr)) {
            if (!reward) continue;
            if (reward->IsCharacter()) AppManagers::Characters().AddSource(reward->ID, ItemSource::SeasonHunt, id);
            if (reward->IsBoard()) AppManagers::Boards().AddSource(reward->ID, ItemSource::SeasonHunt, id);
        }
    }
}

}  // namespace Brantel::Vovezur
