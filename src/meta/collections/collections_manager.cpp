#include "meta/collections/collections_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/game_data_manager.h"
#include "backend/requirements/requirement_type.h"
#include "backend/requirements/requirements_collection.h"
#include "backend/requirements/requirements_factory.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/collections/collection_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {
namespace {

const Log& Meta() {
    return AppLegacyLoggers::Instance().Meta;
}

template <class Identifier>
std::string FirstHolding(const CollectionModel::Instances& instances, const Identifier& identifier) {
    for (const auto& [id, instance] : instances) {
        if (instance && CollectionsManager::BelongsToCollection(identifier, *instance)) return id;
    }
    return {};
}

}  // namespace

void CollectionsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { OnProcessCollections(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { OnProcessCollections(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { OnProcessCollections(); });
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.Add(
        this, [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) { HandleSkinAdded(identifier); });
    characters.OnOutfitAdded.Add(
        this, [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) { HandleSkinAdded(identifier); });
    AppManagers::Boards().OnBoardAdded.Add(
        this, [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) { HandleSkinAdded(identifier); });
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] {
        if (HasAccess()) ProcessCollections();
    });
}

Shared<CollectionModel> CollectionsManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->Collections : nullptr;
}

Shared<CollectionData> CollectionsManager::Data() const {
    return GameDataManager::Instance().Collections();
}

bool CollectionsManager::HasAccess() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common) return false;
    return RequirementsFactory::Validate(data->Common->AccessRequirement) &&
           FeaturesToggleManager::IsFeatureOn(FeatureToggle);
}

int CollectionsManager::GetAccessRequiredMultiplier() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common || !data->Common->AccessRequirement) return 0;
    const Shared<RequirementData> requirement =
        data->Common->AccessRequirement->GetByType(RequirementType::BaseMultiplier);
    return requirement ? Strings::ParseInt(requirement->Value).value_or(0) : 0;
}

bool CollectionsManager::IsActive(const Shared<CollectionDataEntry>& data, DateTime now) {
    if (!data || !data->Enabled) return false;
    const Shared<TimeSlotData> slot = data->TimeSlot();
    if (!slot) return false;
    // Only the start and the duration count: the slot's end time and repetition are not this feature's.
    return SchedulerManager::IsHappening(now, slot->StartTime, slot->StartTime.AddSeconds(slot->DurationInSeconds));
}

namespace {

std::vector<Shared<CollectionInstanceData>> ActiveOf(const CollectionModel::Instances& instances,
                                                     const CollectionData& data, DateTime now) {
    std::vector<Shared<CollectionInstanceData>> active;
    for (const auto& [id, instance] : instances) {
        if (instance && CollectionsManager::IsActive(data.GetById(id), now)) active.push_back(instance);
    }
    return active;
}

}  // namespace

const std::vector<Shared<CollectionInstanceData>>& CollectionsManager::GetActiveCollections() {
    if (!_activeCollections) {
        const Shared<CollectionModel> model = Model();
        const Shared<CollectionData> data = Data();
        _activeCollections = model && data ? ActiveOf(model->CollectionInstances, *data, AppCore::Time().UTCTime())
                                           : std::vector<Shared<CollectionInstanceData>>{};
    }
    return *_activeCollections;
}

const std::vector<Shared<CollectionInstanceData>>* CollectionsManager::GetActiveSeasonalCollections() {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common || !data->Common->ShowSeasonal) return nullptr;
    if (!_activeSeasonalCollections) {
        const Shared<CollectionModel> model = Model();
        _activeSeasonalCollections =
            model ? ActiveOf(model->SeasonalCollectionInstances, *data, AppCore::Time().UTCTime())
                  : std::vector<Shared<CollectionInstanceData>>{};
    }
    return &*_activeSeasonalCollections;
}

Shared<CollectionInstanceData> CollectionsManager::GetSeasonalCrewActive() {
    const std::vector<Shared<CollectionInstanceData>>* seasonal = GetActiveSeasonalCollections();
    return seasonal && !seasonal->empty() ? seasonal->front() : nullptr;
}

int CollectionsManager::GetCompletedCollections() const {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return 0;
    int completed = 0;
    for (const auto& [id, instance] : model->CollectionInstances) {
        const Shared<CollectionDataEntry> entry = data->GetById(id);
        if (instance && entry && entry->Enabled && instance->IsCompletedAndClaimed()) ++completed;
    }
    return completed;
}

DateTime CollectionsManager::GetStartDate(const CollectionInstanceData& instance) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    const Shared<TimeSlotData> slot = entry ? entry->TimeSlot() : nullptr;
    return slot ? slot->StartTime : DateTime::MinValue().WithKind(DateTimeKind::Utc);
}

bool CollectionsManager::IsEmptyProgress(const CollectionInstanceData& instance) const {
    const bool anyOwnedOrClaimed =
        std::ranges::any_of(instance.Items, [this](const Shared<CollectionItemInstance>& item) {
            return item && (item->Claimed || IsCollectionItemOwned(*item));
        });
    const bool anyLevelClaimed =
        std::ranges::find(instance.UpgradesState, CollectionUpgradeState::Claimed) != instance.UpgradesState.end();
    return !anyOwnedOrClaimed && !anyLevelClaimed;
}

int CollectionsManager::ItemsPendingToClaim(const CollectionInstanceData& instance) const {
    return static_cast<int>(std::ranges::count_if(instance.Items, [this](const Shared<CollectionItemInstance>& item) {
        return item && !item->Claimed && IsCollectionItemOwned(*item);
    }));
}

bool CollectionsManager::AllItemsOwned(const CollectionInstanceData& instance) const {
    return std::ranges::all_of(instance.Items, [this](const Shared<CollectionItemInstance>& item) {
        return !item || IsCollectionItemOwned(*item);
    });
}

int CollectionsManager::GetClaimedPoints(const CollectionInstanceData* instance) const {
    if (instance == nullptr) return 0;
    int points = 0;
    for (const Shared<CollectionItemInstance>& item : instance->Items) {
        if (item && item->Claimed) points += GetItemPoints(instance->Id, item->Id);
    }
    return points;
}

int CollectionsManager::GetBonusOwned(const CollectionInstanceData& instance) const {
    int bonus = 0;
    for (const Shared<CollectionItemInstance>& item : instance.Items) {
        if (item && IsCollectionItemOwned(*item)) bonus += GetItemBonus(instance.Id, item->Id);
    }
    return bonus;
}

int CollectionsManager::GetItemPoints(std::string_view collectionId, std::string_view itemId) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(collectionId) : nullptr;
    return entry ? entry->GetItemPoints(itemId) : 0;
}

int CollectionsManager::GetItemBonus(std::string_view collectionId, std::string_view itemId) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(collectionId) : nullptr;
    return entry ? entry->GetItemBonus(itemId) : 0;
}

std::string CollectionsManager::GetCompletionImageID(std::string_view collectionId) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(collectionId) : nullptr;
    if (!entry) return {};
    return entry->CelebrationImageId.empty() ? entry->WidgetImage : entry->CelebrationImageId;
}

int CollectionsManager::GetCurrentUpgradeLevel(const CollectionInstanceData& instance) const {
    if (instance.UpgradesState.empty() || !instance.AllItemsClaimed()) return 0;
    const auto open = std::ranges::find_if(
        instance.UpgradesState, [](CollectionUpgradeState state) { return state != CollectionUpgradeState::Claimed; });
    return open == instance.UpgradesState.end() ? static_cast<int>(instance.UpgradesState.size()) - 1
                                                : static_cast<int>(open - instance.UpgradesState.begin());
}

CollectionUpgradeState CollectionsManager::GetCurrentUpgradeState(const CollectionInstanceData& instance) const {
    const int level = GetCurrentUpgradeLevel(instance);
    return level < std::ssize(instance.UpgradesState) ? instance.UpgradesState[level] : CollectionUpgradeState::Locked;
}

Shared<RewardItemData> CollectionsManager::GetCompletedUpgradeReward(int level,
                                                                     const CollectionInstanceData& instance) const {
    if (level < 0 || level >= std::ssize(instance.UpgradesState)) return nullptr;
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    if (!entry || level >= std::ssize(entry->Upgrades) || !entry->Upgrades[level]) return nullptr;
    const std::optional<RewardWithFallbackList>& rewards = entry->Upgrades[level]->Rewards;
    if (!rewards || rewards->empty() || !rewards->front()) return nullptr;
    return AppManagers::Rewards().GetAvailableReward(*rewards->front());
}

std::string CollectionsManager::GetLocalizedName(const CollectionDataEntry& data, bool seasonal) const {
    if (!seasonal) return Translate(data.NameKey.empty() ? Prefix + data.Id + Suffix : data.NameKey);
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return AppManagers::Localization().FormatString(data.NameKey, city ? LocalizationHelper::GetCityName(*city) : "");
}

void CollectionsManager::MarkAsViewed(bool value) {
    if (const Shared<CollectionModel> model = Model()) {
        model->Viewed = value;
        model->NotifyChanges();
    }
}

void CollectionsManager::MarkMeterAsViewed(bool value) {
    if (const Shared<CollectionModel> model = Model()) {
        model->MeterViewed = value;
        model->NotifyChanges();
    }
}

bool CollectionsManager::IsViewed() const {
    const Shared<CollectionModel> model = Model();
    return model && model->Viewed;
}

bool CollectionsManager::BelongsToCollection(const BoardUpgradeIdentifier& identifier,
                                             const CollectionInstanceData& instance) {
    return std::ranges::any_of(instance.Items, [&](const Shared<CollectionItemInstance>& item) {
        return item && item->Type == ProductType::Hoverboard && BoardUpgradeIdentifier::FromID(item->Id) == identifier;
    });
}

bool CollectionsManager::BelongsToCollection(const CharacterOutfitIdentifier& identifier,
                                             const CollectionInstanceData& instance) {
    return std::ranges::any_of(instance.Items, [&](const Shared<CollectionItemInstance>& item) {
        return item && item->Type == ProductType::Character &&
               CharacterOutfitIdentifier::FromID(item->Id) == identifier;
    });
}

std::string CollectionsManager::BelongsToAnyCollection(const CharacterOutfitIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->CollectionInstances, identifier) : std::string();
}

std::string CollectionsManager::BelongsToAnyCollection(const BoardUpgradeIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->CollectionInstances, identifier) : std::string();
}

std::string CollectionsManager::BelongsToAnySeasonCrewCollection(const CharacterOutfitIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->SeasonalCollectionInstances, identifier) : std::string();
}

std::string CollectionsManager::BelongsToAnySeasonCrewCollection(const BoardUpgradeIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->SeasonalCollectionInstances, identifier) : std::string();
}

namespace {

template <class Identifier>
std::vector<PointsCollectionPair> PairsOf(CollectionsManager& manager, const Identifier& identifier, ProductType type) {
    std::vector<PointsCollectionPair> pairs;
    const Shared<CollectionModel> model = manager.Model();
    const Shared<CollectionData> data = manager.Data();
    if (!model || !data) return pairs;
    const DateTime now = AppCore::Time().UTCTime();
    for (const bool seasonal : {false, true}) {
        const CollectionModel::Instances& instances =
            seasonal ? model->SeasonalCollectionInstances : model->CollectionInstances;
        for (const auto& [id, instance] : instances) {
            const Shared<CollectionDataEntry> entry = data->GetById(id);
            if (!instance || !CollectionsManager::IsActive(entry, now)) continue;
            for (const Shared<CollectionItemInstance>& item : instance->Items) {
                if (!item || item->Type != type || !(Identifier::FromID(item->Id) == identifier)) continue;
                pairs.push_back({id, manager.GetItemPoints(id, item->Id), manager.GetLocalizedName(*entry, seasonal),
                                 item->Claimed});
            }
        }
    }
    return pairs;
}

}  // namespace

std::vector<PointsCollectionPair> CollectionsManager::BelongsToCollection(const CharacterOutfitIdentifier& identifier) {
    return PairsOf(*this, identifier, ProductType::Character);
}

std::vector<PointsCollectionPair> CollectionsManager::BelongsToCollection(const BoardUpgradeIdentifier& identifier) {
    return PairsOf(*this, identifier, ProductType::Hoverboard);
}

void CollectionsManager::OnProcessCollections() {
    CacheMultiplierIds();
    ProcessCollections();
    AddItemsFromSources();
}

void CollectionsManager::CacheMultiplierIds() {
    _multiplierIds.clear();
    const Shared<CollectionData> data = Data();
    if (!data) return;
    const auto collect = [this](const RewardWithFallbackList& rewards) {
        for (const Shared<RewardWithFallback>& reward : rewards) {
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

void CollectionsManager::ProcessExisting(CollectionModel::Instances& instances, CollectionModel& model) {
    const Shared<CollectionData> data = Data();
    bool changed = false;
    for (const auto& [id, instance] : instances) {
        if (!instance || !data->GetById(id)) continue;
        const int points = GetClaimedPoints(instance.Get());
        if (instance->ClaimedPoints != points) {
            instance->ClaimedPoints = points;
            changed = true;
        }
    }
    if (changed) model.NotifyChanges();
}

void CollectionsManager::ProcessFromGameData(const OrderedMap<std::string, Shared<CollectionDataEntry>>& entries,
                                             bool seasonal, DateTime now, CollectionModel& model,
                                             const ProfileModel& profile) {
    for (const auto& [id, entry] : entries) {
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
        instance->UpgradesState.assign(entry->Upgrades.size(), CollectionUpgradeState::Locked);
        instance->ClaimedPoints = 0;
        if (seasonal) {
            model.AddSeasonalCollection(instance);
        } else {
            model.AddCollection(instance);
        }
        for (const Shared<CollectionItemInstance>& item : instance->Items) {
            if (!item->Claimed && IsCollectionItemOwned(*item)) OnItemUnlocked.Invoke(id, item->Id);
        }
        const Shared<TimeSlotData> slot = entry->TimeSlot();
        AppManagers::Scheduler().ObserveTimeSlot(id, now, slot->StartTime,
                                                 slot->StartTime.AddSeconds(slot->DurationInSeconds), profile);
    }
}

void CollectionsManager::UpdateMeterList(CollectionModel& model) {
    std::vector<MeterStateData>& meter = model.MeterLevelClaimed;
    if (meter.empty()) {
        meter.push_back({});
        model.NotifyChanges();
        return;
    }
    const std::vector<Shared<RewardTier>>& tiers = Data()->GetSortedMeterLevels();
    const int tierCount = static_cast<int>(tiers.size());
    const auto above = std::ranges::find_if(
        tiers, [this](const Shared<RewardTier>& tier) { return tier && tier->RequiredScore > _collectionPoints; });
    const int k = above == tiers.end() ? 0 : static_cast<int>(above - tiers.begin());
    const int n = static_cast<int>(meter.size());
    if (n >= tierCount || n - 1 == k) return;
    // Entries for every tier reached and the one worked towards, never more than there are tiers.
    const int wanted = std::min(k + 1, tierCount);
    if (n >= wanted) return;
    meter.resize(wanted);
    model.NotifyChanges();
}

void CollectionsManager::ProcessCollections() {
    if (!HasAccess()) return;
    const Shared<CollectionModel> model = Model();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const Shared<CollectionData> data = Data();
    if (!model || !profile || !data) return;
    const DateTime now = AppCore::Time().UTCTime();
    _collectionPoints = 0;
    _activeCollections.reset();
    _activeSeasonalCollections.reset();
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

void CollectionsManager::AddItemsFromSources() {
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggle)) return;
    const Shared<CollectionData> data = Data();
    if (!data) return;
    CharactersManager& characters = AppManagers::Characters();
    BoardsManager& boards = AppManagers::Boards();
    const auto addReward = [&](const RewardWithFallbackList& rewards) {
        for (const Shared<RewardWithFallback>& reward : rewards) {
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
    if (data->Common) {
        for (const Shared<RewardTier>& tier : data->Common->MeterTiers) {
            if (tier) addReward(tier->Rewards);
        }
    }
}

template <class Identifier>
void CollectionsManager::HandleSkinAdded(const Identifier& identifier) {
    const Shared<CollectionModel> model = Model();
    if (!model) return;
    if (const std::string id = BelongsToAnyCollection(identifier); !id.empty()) {
        OnItemUnlocked.Invoke(id, identifier.ToString());
        model->SetLastUpdate();
    }
    if (const std::string id = BelongsToAnySeasonCrewCollection(identifier); !id.empty()) {
        OnItemUnlocked.Invoke(id, identifier.ToString());
        OnSeasonCrewUnlocked.Invoke();
    }
}

bool CollectionsManager::IsCollectionItemOwned(const CollectionItemInstance& item) const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return false;
    if (item.Type == ProductType::Hoverboard) {
        return profile->Boards && profile->Boards->HasBoardUpgrade(BoardUpgradeIdentifier::FromID(item.Id));
    }
    if (item.Type == ProductType::Character) {
        return profile->Characters && profile->Characters->HasOutfit(CharacterOutfitIdentifier::FromID(item.Id));
    }
    return false;
}

bool CollectionsManager::TryClaimCollectionItem(const std::string& collectionId, const CollectionItemInstance& item) {
    const int before = GetLastClaimableTierIndex();
    if (!IsCollectionItemOwned(item)) return false;
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionInstanceData> instance = model ? model->GetById(collectionId) : nullptr;
    if (!instance) return false;
    const int increment = GetItemPoints(collectionId, item.Id);
    if (!model->TryClaimItem(*instance, item.Id, increment)) return false;
    _collectionPoints += increment;
    auto points = MakeShared<RewardWithFallback>();
    points->Reward = RewardItemData::FromCurrency(CurrencyType::CollectionPoints, increment);
    AppManagers::Rewards().AddRewardsToWallet({points}, nullptr);
    if (TryUnlockUpgrade(*instance, 0)) {
        OnProgressUpdated.Invoke();
        OnUpgradeUnlocked.Invoke(*instance, 0);
    }
    const auto claimed = std::ranges::find_if(
        instance->Items, [&](const Shared<CollectionItemInstance>& each) { return each && each->Id == item.Id; });
    if (claimed != instance->Items.end()) model->SetLastUpdate(**claimed);
    OnItemClaimed.Invoke(collectionId, claimed != instance->Items.end() ? **claimed : item);
    const int after = GetLastClaimableTierIndex();
    if (after > before) {
        const Shared<RewardTier> tier = GetLastClaimableTier();
        OnMeterRewardUnlocked.Invoke(after, Data()->MeterTierCount(), tier ? tier->RequiredScore : 0);
    }
    return true;
}

bool CollectionsManager::TryUnlockUpgrade(CollectionInstanceData& instance, int level) {
    if (!instance.AllItemsClaimed()) return false;
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    if (!entry || level < 0 || level >= std::ssize(entry->Upgrades) || !entry->Upgrades[level]) return false;
    const CollectionUpgradeData& upgrade = *entry->Upgrades[level];
    Model()->SetUpgradeState(
        instance, level,
        upgrade.Rewards || upgrade.Perks ? CollectionUpgradeState::Unlocked : CollectionUpgradeState::Claimed);
    return true;
}

void CollectionsManager::FinishUpgradeClaim(CollectionInstanceData& instance, int level, bool showRewards) {
    const Shared<CollectionDataEntry> entry = Data()->GetById(instance.Id);
    const std::optional<RewardWithFallbackList>& rewards = entry->Upgrades[level]->Rewards;
    if (rewards && !rewards->empty()) {
        DetailedRewardOrigin origin(RewardOrigin::Collection);
        origin.AddContext(instance.Id);
        if (showRewards) {
            RewardList shown = AppManagers::Rewards().GetAvailableRewards(*rewards);
            const auto collection = std::ranges::find_if(shown, [](const Shared<RewardItemData>& reward) {
                return reward && reward->Type == RewardType::Collection;
            });
            if (collection != shown.end()) std::rotate(shown.begin(), collection, collection + 1);
            if (const Ref<RewardViewSystem> view = GetSystem<RewardViewSystem>()) {
                view->ShowGeneralRewardView(RewardDisplayContent::FromRewards(shown, RewardOrigin::Collection));
            }
        }
        AppManagers::Rewards().AddRewardsToWallet(*rewards, nullptr, origin);
    }
    OnProgressUpdated.Invoke();
    // The level that was claimed, so that the analytics tell the tiers apart.
    OnUpgradeClaimed.Invoke(instance, level);
}

void CollectionsManager::TryClaimUpgrade(const std::string& collectionId, int level) {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionInstanceData> instance =
        model ? model->CollectionInstances.GetOrDefault(collectionId) : nullptr;
    if (!instance) {
        Meta().WarningFormat("Error fetching collection {0}. This shouldn't happen!", collectionId);
        return;
    }
    if (!instance->AllItemsClaimed()) {
        Meta().WarningFormat("Error attempting to upgrade collection {0} - upgrade {1}. Claim individual items first!",
                             collectionId, level);
        return;
    }
    const Shared<CollectionDataEntry> entry = Data() ? Data()->GetById(collectionId) : nullptr;
    if (!entry || level < 0 || level >= std::ssize(instance->UpgradesState) || level >= std::ssize(entry->Upgrades) ||
        !entry->Upgrades[level]) {
        Meta().ErrorFormat("Error attempting to upgrade collection {0} - upgrade {1}. Upgrade level not valid!",
                           collectionId, level);
        return;
    }
    if (instance->UpgradesState[level] == CollectionUpgradeState::Claimed) return;
    const std::optional<Currency>& cost = entry->Upgrades[level]->Cost;
    const int price = cost ? cost->Value : 0;
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    if (!wallet.CanAfford(CurrencyType::GoldenKeys, price)) {
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        if (!notEnough) return;
        notEnough->Show(
            CurrencyType::GoldenKeys, price,
            [this, collectionId, level, price, notEnough](bool gotKeys) {
                if (notEnough) notEnough->Dismiss(true, false);
                const Shared<CollectionModel> current = Model();
                const Shared<CollectionInstanceData> again =
                    current ? current->CollectionInstances.GetOrDefault(collectionId) : nullptr;
                if (!gotKeys || !again || again->UpgradesState[level] == CollectionUpgradeState::Claimed) return;
                // The flow is not told the price: what it brought may still fall short.
                WalletModel& purse = *AppManagers::Profiles().Current()->Wallet;
                if (!purse.CanAfford(CurrencyType::GoldenKeys, price)) return;
                purse.RemoveCurrency(CurrencyType::GoldenKeys, price, RewardOrigin::Collection);
                current->ClaimUpgrade(*again, level);
                FinishUpgradeClaim(*again, level, false);
            },
            true);
        return;
    }
    wallet.RemoveCurrency(CurrencyType::GoldenKeys, price, RewardOrigin::Collection);
    model->ClaimUpgrade(*instance, level);
    FinishUpgradeClaim(*instance, level, true);
}

void CollectionsManager::SetLastUpdate(CollectionItemInstance& item) {
    if (const Shared<CollectionModel> model = Model()) model->SetLastUpdate(item);
}

int CollectionsManager::GetLastClaimableTierIndex() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common) return -1;
    const std::vector<Shared<RewardTier>>& tiers = data->Common->MeterTiers;
    for (int index = static_cast<int>(tiers.size()) - 1; index >= 0; --index) {
        if (tiers[index] && tiers[index]->RequiredScore <= _collectionPoints) return index;
    }
    return -1;
}

Shared<RewardTier> CollectionsManager::GetLastClaimableTier() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common || data->Common->MeterTiers.empty()) return nullptr;
    const int index = GetLastClaimableTierIndex();
    return index < 0 ? data->Common->MeterTiers.back() : data->Common->MeterTiers[index];
}

bool CollectionsManager::IsAllMeterClaimed() const {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return false;
    return std::ssize(model->MeterLevelClaimed) >= data->MeterTierCount() &&
           std::ranges::all_of(model->MeterLevelClaimed, [](const MeterStateData& entry) { return entry.Claimed; });
}

bool CollectionsManager::IsMeterPendingToClaim() {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return false;
    const std::vector<Shared<RewardTier>>& tiers = data->GetSortedMeterLevels();
    for (size_t index = 0; index < model->MeterLevelClaimed.size() && index < tiers.size(); ++index) {
        if (!model->MeterLevelClaimed[index].Claimed && tiers[index] &&
            _collectionPoints >= tiers[index]->RequiredScore)
            return true;
    }
    return false;
}

Shared<RewardTier> CollectionsManager::GetNextMeterTier() {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return nullptr;
    const std::vector<Shared<RewardTier>>& tiers = data->GetSortedMeterLevels();
    if (tiers.empty()) return nullptr;
    return tiers[std::clamp(model->GetRewardMeterLevel(), 0, static_cast<int>(tiers.size()) - 1)];
}

const MeterStateData* CollectionsManager::GetNextMeterTierState() const {
    const Shared<CollectionModel> model = Model();
    if (!model) return nullptr;
    const int level = model->GetRewardMeterLevel();
    return level < 0 ? nullptr : &model->MeterLevelClaimed[level];
}

int CollectionsManager::GetMeterRewardIndex(std::string_view rewardId) const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common) return -1;
    const std::vector<Shared<RewardTier>>& tiers = data->Common->MeterTiers;
    for (size_t index = 0; index < tiers.size(); ++index) {
        if (!tiers[index]) continue;
        for (const Shared<RewardWithFallback>& reward : tiers[index]->Rewards) {
            const Shared<RewardItemData> resolved =
                reward ? AppManagers::Rewards().GetAvailableReward(*reward) : nullptr;
            if (resolved && resolved->ID == rewardId) return static_cast<int>(index);
        }
    }
    return -1;
}

void CollectionsManager::TryClaimMeterReward() {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return;
    const int level = model->GetRewardMeterLevel();
    // An empty list, or one that ran past the tiers, has nothing to claim.
    const Shared<RewardTier> tier = data->GetMeterTier(level);
    if (!tier || _collectionPoints < tier->RequiredScore || IsAllMeterClaimed()) return;
    if (model->MeterLevelClaimed[level].Claimed) return;
    const int count = data->MeterTierCount();
    bool allAvailable = true;
    AppManagers::Rewards().GetAvailableRewards(tier->Rewards, &allAvailable);
    model->ClaimMeterReward(allAvailable, count);
    DetailedRewardOrigin origin(RewardOrigin::Collection);
    origin.AddContext(Format("{0}/{1}", level, count));
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(tier->Rewards, origin);
    const int required = tier->RequiredScore;
    response.ShowAsRewardView([this, level, count, required] {
        OnMeterRewardClaimed.Invoke(level, count, required);
        OnProgressUpdated.Invoke();
    });
}

}  // namespace Brantel::Vovezur
