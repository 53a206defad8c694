/*
 * Brings the player's collection model into line with the game data and the clock, and computes
 * the score from it. ProcessCollections first refreshes the points of known instances, then
 * creates instances for active entries that the model lacks, then sums both maps into
 * _collectionPoints, and last extends the meter list, which needs that sum. Nothing here removes
 * an instance when its time is over, so the points of a finished collection still count.
 * AddItemsFromSources separately tells the inventories which characters and boards can come from
 * collections.
 */
#include "meta/collections/collections_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "meta/collections/collection_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/shop/products/product_data.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

// The three steps have different conditions: the ids need only game data, the model needs full
// access, and the sources need just the feature toggle. Items are therefore marked even for a
// player who does not meet the access requirement yet.
void CollectionsManager::OnProcessCollections() {
    CacheMultiplierIds();
    ProcessCollections();
    AddItemsFromSources();
}

// Rebuilt from scratch at each call. An id that appears in several rewards is listed as many
// times.
void CollectionsManager::CacheMultiplierIds() {
    _multiplierIds.clear();
    const Shared<CollectionData> data = Data();
    if (!data) return;
    const auto collect = [this](const RewardWithFallbackList& rewards) {
        for (const Shared<RewardWithFallback>& reward : rewards) {
            // Looks at the main reward alone; a multiplier offered as a fallback is not collected.
            if (reward && reward->Reward && reward->Reward->Type == RewardType::ScoreMultiplier) {
                _multiplierIds.push_back(reward->Reward->ID);
            }
        }
    };
    for (const auto& [id, entry] : data->CollectionEntries) {
        if (!entry) continue;
        for (const Shared<CollectionUpgradeData>& level : entry->Upgrades) {
            if (level && level->Rewards) collect(*level->Rewards);
        }
    }
    if (data->Common) {
        for (const Shared<RewardTier>& tier : data->Common->MeterTiers) {
            if (tier) collect(tier->Rewards);
        }
    }
}

// Expects game data to be present, which ProcessCollections has checked.
void CollectionsManager::ProcessExisting(CollectionModel::Instances& instances, CollectionModel& model) {
    const Shared<CollectionData> data = Data();
    bool changed = false;
    for (const auto& [id, instance] : instances) {
        // A collection that has left the game data keeps the points stored for it, and they still
        // go into the sum.
        if (!instance || !data->GetById(id)) continue;
        const int points = GetClaimedPoints(instance.Get());
        // An unset value differs from any number, so an instance without stored points gets them
        // here even when they come to 0.
        if (instance->ClaimedPoints != points) {
            instance->ClaimedPoints = points;
            changed = true;
        }
    }
    // One notification covers the whole map, and none is sent when the points were already right.
    if (changed) model.NotifyChanges();
}

void CollectionsManager::ProcessFromGameData(const OrderedMap<std::string, Shared<CollectionDataEntry>>& entries,
                                             bool seasonal, DateTime now, CollectionModel& model,
                                             const ProfileModel& profile) {
    for (const auto& [id, entry] : entries) {
        // Both maps are checked whichever list is being processed, so an id has at most one
        // instance. If an id stood in both lists, the regular one would win, as it is processed
        // first.
        if (!entry || !IsActive(entry, now) || model.CollectionInstances.Contains(id) ||
            model.SeasonalCollectionInstances.Contains(id)) {
            continue;
        }
        auto instance = MakeShared<CollectionInstanceData>();
        instance->Id = id;
        for (const auto& [itemId, item] : entry->Items) {
            if (!item) continue;
            auto state = MakeShared<CollectionItemInstance>();
            state->Id = item->Id;
            state->Type = item->Type;
            state->LastUpdate = now;
            instance->Items.push_back(state);
        }
        // One state for each level of the data: 3 levels give 3 Locked entries. TryClaimUpgrade
        // uses the same index for both lists.
        instance->UpgradesState.assign(entry->Upgrades.size(), CollectionUpgradeState::Locked);
        instance->ClaimedPoints = 0;
        if (seasonal) {
            model.AddSeasonalCollection(instance);
        } else {
            model.AddCollection(instance);
        }
        // Runs after the instance is in the model, so listeners can find it there. HandleSkinAdded
        // reports only newly gained items; those owned before the collection started are announced
        // here.
        for (const Shared<CollectionItemInstance>& item : instance->Items) {
            if (!item->Claimed && IsCollectionItemOwned(*item)) OnItemUnlocked.Invoke(id, item->Id);
        }
        // The slot cannot be null, as IsActive has just accepted the entry. The window handed to
        // the scheduler is the same one that IsActive tests.
        const Shared<TimeSlotData> slot = entry->TimeSlot();
        AppManagers::Scheduler().ObserveTimeSlot(id, now, slot->StartTime,
                                                 slot->StartTime.AddSeconds(slot->DurationInSeconds), profile);
    }
}

// Needs _collectionPoints to be summed already and the game data to be present. Entries are only
// ever added, so a score that drops does not lose a claimed flag.
void CollectionsManager::UpdateMeterList(CollectionModel& model) {
    std::vector<MeterStateData>& meter = model.MeterLevelClaimed;
    // A new list starts with a single unclaimed entry, for the first tier; further entries wait
    // for a later run.
    if (meter.empty()) {
        meter.push_back({});
        model.NotifyChanges();
        return;
    }
    const std::vector<Shared<RewardTier>>& tiers = Data()->GetSortedMeterLevels();
    const int tierCount = static_cast<int>(tiers.size());
    // With tiers at 10, 20, 30 and 40 and 25 points, the first tier above is 30, so k is 2 and the
    // list should hold 3 entries: two tiers reached and the one being worked towards. A list of 1
    // then grows to 3, and one that already has 3 returns early.
    const auto above = std::ranges::find_if(
        tiers, [this](const Shared<RewardTier>& tier) { return tier && tier->RequiredScore > _collectionPoints; });
    const int k = above == tiers.end() ? 0 : static_cast<int>(above - tiers.begin());
    const int n = static_cast<int>(meter.size());
    if (n == tierCount || n - 1 == k) return;
    // Entries for every tier reached and the one worked towards, never more than there are tiers. Counting the new
    // entries from the first unclaimed one instead would add again the unclaimed entries that the list already holds,
    // and at each processing grow it past the last tier, whose entries then name no tier at all.
    const int wanted = std::min(k + 1, tierCount);
    if (n < wanted) meter.resize(wanted);
    model.NotifyChanges();
}

void CollectionsManager::ProcessCollections() {
    // Without access the score and the cached lists stay as the last full run left them.
    if (!HasAccess()) return;
    const Shared<CollectionModel> model = Model();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const Shared<CollectionData> data = Data();
    if (!model || !profile || !data) return;
    const DateTime now = AppCore::Time().UTCTime();
    // Reset only after the checks above. The cached active lists go too, because both the clock
    // and the instances may have changed since they were built.
    _collectionPoints = 0;
    _activeCollections.reset();
    _activeSeasonalCollections.reset();
    // Known instances come first; the ones created afterwards start at 0 points and need no
    // refresh.
    ProcessExisting(model->CollectionInstances, *model);
    ProcessExisting(model->SeasonalCollectionInstances, *model);
    ProcessFromGameData(data->CollectionEntries, false, now, *model, *profile);
    ProcessFromGameData(data->SeasonalCollections, true, now, *model, *profile);
    for (const CollectionModel::Instances* instances :
         {&model->CollectionInstances, &model->SeasonalCollectionInstances}) {
        for (const auto& [id, instance] : *instances) {
            if (instance && instance->ClaimedPoints) _collectionPoints += *instance->ClaimedPoints;
        }
    }
    UpdateMeterList(*model);
}

// Marks where items can come from and gives nothing to the player. An item that belongs to a
// collection gets the Collections source, and one that a level or a meter tier pays out gets
// CollectionsReward.
void CollectionsManager::AddItemsFromSources() {
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggle)) return;
    const Shared<CollectionData> data = Data();
    if (!data) return;
    CharactersManager& characters = AppManagers::Characters();
    BoardsManager& boards = AppManagers::Boards();
    const auto addReward = [&](const RewardWithFallbackList& rewards) {
        for (const Shared<RewardWithFallback>& reward : rewards) {
            // Only the main reward is marked, not its fallback.
            if (!reward || !reward->Reward) continue;
            if (reward->Reward->IsCharacter()) {
                characters.AddSource(reward->Reward->GetCharacterOutfitId(), ItemSource::CollectionsReward);
            } else if (reward->Reward->IsBoard()) {
                boards.AddSource(reward->Reward->GetBoardUpgradeId(), ItemSource::CollectionsReward);
            }
        }
    };
    const DateTime now = AppCore::Time().UTCTime();
    for (const CollectionData::Entries* entries : {&data->CollectionEntries, &data->SeasonalCollections}) {
        for (const auto& [id, entry] : *entries) {
            // Inactive collections are passed over with both their items and their level rewards.
            if (!IsActive(entry, now)) continue;
            for (const auto& [itemId, item] : entry->Items) {
                if (!item) continue;
                if (item->Type == ProductType::Character) {
                    characters.AddSource(CharacterOutfitIdentifier::FromID(item->Id), ItemSource::Collections);
                } else if (item->Type == ProductType::Hoverboard) {
                    boards.AddSource(BoardUpgradeIdentifier::FromID(item->Id), ItemSource::Collections);
                }
            }
            for (const Shared<CollectionUpgradeData>& level : entry->Upgrades) {
                if (level && level->Rewards) addReward(*level->Rewards);
            }
        }
    }
    // The meter has no time slot of its own, so its rewards are marked even when no collection is
    // active.
    if (data->Common) {
        for (const Shared<RewardTier>& tier : data->Common->MeterTiers) {
            if (tier) addReward(tier->Rewards);
        }
    }
}

}  // namespace Brantel::Vovezur
