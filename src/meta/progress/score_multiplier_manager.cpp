/*
 * Works out the player's score multiplier from mission sets, owned crew, permanent upgrades and
 * live events. Initialize subscribes to the managers whose changes matter; the handlers
 * recalculate the parts concerned, keep them in fields and then call OnScoreMultiplierUpdated.
 * Event multipliers are put in through AddEventScoreMultiplier and count for the selected items
 * from the next calculation on. A gain that has not been displayed yet is held apart until
 * GetAndResetTemporaryBonus hands it over.
 */
#include "meta/progress/score_multiplier_manager.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/generated/feature_events.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/shop_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {

void ScoreMultiplierManager::Initialize() {
    AppManagers::Missions().OnActiveMissionSetUpdated.Add(this, &ScoreMultiplierManager::HandleMissionSetUpdated);
    CharactersManager& characters = AppManagers::Characters();
    BoardsManager& boards = AppManagers::Boards();
    characters.OnSelectedCharacterChanged.Add(this, &ScoreMultiplierManager::HandleSelectedCharacterChanged);
    boards.OnSelectedBoardChanged.Add(this, &ScoreMultiplierManager::HandleSelectedBoardChanged);
    AppManagers::Shop().PurchaseComplete.Add(this, &ScoreMultiplierManager::OnPurchaseCompleted);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ScoreMultiplierManager::HandleGameDataProcessed);
    characters.OnCharacterAdded.Add(this, &ScoreMultiplierManager::HandleCharacterAdded);
    boards.OnBoardAdded.Add(this, &ScoreMultiplierManager::HandleBoardAdded);
    ProfileManager& profiles = AppManagers::Profiles();
    // Loading and merging are treated alike, as either can change missions, items and upgrades at
    // once. The profile passed in is ignored, because the calculations ask the managers for the
    // current one.
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { HandleProfileLoaded(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { HandleProfileLoaded(); });
    AppManagers::Rewards().PermanentUpgradeAdded.Add(
        this, [this](const Shared<RewardItemData>&, RewardOrigin) { OnPermanentUpgradeAdded(); });
}

int ScoreMultiplierManager::MaxMissionMultiplier() const {
    // One above the number of story sets, because the first set already counts as 1: 30 sets allow
    // 31.
    return AppManagers::Missions().NumberOfStorySets() + 1;
}

// Null means a type that has no map. An item without multipliers gives an empty list instead. The
// pointer leads into the map, so it must not be kept across AddEventScoreMultiplier or
// ClearContentMultipliers.
const ItemScoreMultiplierMap::List* ScoreMultiplierManager::GetItemMultipliers(std::string_view itemId,
                                                                               TemporaryMultiplierType type) const {
    switch (type) {
        case TemporaryMultiplierType::Hoverboard:
            return &_boardMultipliers.Get(itemId);
        case TemporaryMultiplierType::Character:
            return &_characterMultipliers.Get(itemId);
        case TemporaryMultiplierType::Default:
            break;
    }
    return nullptr;
}

int ScoreMultiplierManager::GetSelectedCharacterMultiplier() const {
    if (_isMultiplierDisabled) return 0;
    // The character is taken from the player's visuals in the current scene, not from the
    // characters manager. Without an AppManagers instance an empty scene is passed on.
    const Ref<SceneContext> scene = AppManagers::HasInstance() ? AppManagers::Scenes().Current() : Ref<SceneContext>();
    return GetCharacterTotalMultiplierValue(PlayerVisualInfo::GetPlayerVisualsFromScene(scene).Character.Character);
}

int ScoreMultiplierManager::GetSelectedBoardMultiplier() const {
    if (_isMultiplierDisabled) return 0;
    const std::string board = AppManagers::Boards().SelectedBoard();
    return board.empty() ? 0 : GetBoardTotalMultiplierValue(board);
}

int ScoreMultiplierManager::GetCrewMultiplier(const RewardItemData& reward) const {
    if (reward.IsCharacter()) return GetCharacterCrewMultiplier(CharacterOutfitIdentifier::FromID(reward.ID));
    if (reward.IsBoard()) return GetBoardCrewMultiplier(BoardUpgradeIdentifier::FromID(reward.ID));
    return 0;
}

namespace {

/// The running season's crew bonus; null without one.
const CrewBonusData* SeasonCrewBonus() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // A season can still be the current one after it has expired, and then gives no bonus. The
    // pointer returned belongs to the season's data, so callers use it at once and do not store
    // it.
    if (!season || !season->Data || season->IsExpired()) return nullptr;
    return season->Data->CrewBonus.Get();
}

}  // namespace

// Gives what the crew member is worth this season, whether or not it is owned;
// CalculateCrewMultiplier is where ownership counts. The first matching entry decides.
int ScoreMultiplierManager::GetCharacterCrewMultiplier(const CharacterOutfitIdentifier& identifier) const {
    const CrewBonusData* bonus = SeasonCrewBonus();
    if (!bonus) return 0;
    for (const Shared<CrewBonusEntryData>& entry : bonus->CharacterCrew) {
        if (entry && CharacterOutfitIdentifier::FromID(entry->CrewId) == identifier) return entry->Bonus;
    }
    return 0;
}

int ScoreMultiplierManager::GetBoardCrewMultiplier(const BoardUpgradeIdentifier& identifier) const {
    const CrewBonusData* bonus = SeasonCrewBonus();
    if (!bonus) return 0;
    for (const Shared<CrewBonusEntryData>& entry : bonus->BoardCrew) {
        if (entry && BoardUpgradeIdentifier::FromID(entry->CrewId) == identifier) return entry->Bonus;
    }
    return 0;
}

// The base is right only once both later steps have run: CalculateMissionMultiplier refreshes it
// with the upgrades read last time, then CalculateAddedMultipliers reads them anew and refreshes
// it again. That step also calls OnScoreMultiplierUpdated, so listeners must bear repeated calls.
void ScoreMultiplierManager::RecalculateAllMultipliers() {
    CalculateCrewMultiplier();
    CalculateMissionMultiplier();
    CalculateAddedMultipliers();
    OnScoreMultiplierUpdated();
}

void ScoreMultiplierManager::CalculateCrewMultiplier() {
    // Zeroed before the season is looked up, so that the sums fall to 0 when it ends. With owned
    // members worth 2 and 3 and one not owned worth 4, the sum is 5.
    _crewMultiplierCharactersSum = 0;
    _crewMultiplierBoardsSum = 0;
    const CrewBonusData* bonus = SeasonCrewBonus();
    if (!bonus) return;
    for (const Shared<CrewBonusEntryData>& entry : bonus->CharacterCrew) {
        if (entry && AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromID(entry->CrewId))) {
            _crewMultiplierCharactersSum += entry->Bonus;
        }
    }
    for (const Shared<CrewBonusEntryData>& entry : bonus->BoardCrew) {
        if (entry && AppManagers::Boards().IsOwned(BoardUpgradeIdentifier::FromID(entry->CrewId))) {
            _crewMultiplierBoardsSum += entry->Bonus;
        }
    }
}

void ScoreMultiplierManager::CalculateMissionMultiplier() {
    const int missionSetIndex = AppManagers::Missions().CurrentMissionSetIndex();
    // The index counts from 0, so the first set gives 1. With 30 sets the cap is 31: index 30
    // gives 31, and so does index 35.
    _missionSetMultiplier = std::min(missionSetIndex + 1, MaxMissionMultiplier());
    RefreshBaseMultiplier();
}

void ScoreMultiplierManager::CalculateAddedMultipliers() {
    _selectedCharacterMultiplier = GetSelectedCharacterMultiplier();
    _selectedBoardMultiplier = GetSelectedBoardMultiplier();
    // Cleared first, so that without a profile or its upgrades none from an earlier calculation
    // stay in the base.
    _permanentModiferMultipliers.clear();
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current(); profile && profile->Upgrades) {
        _permanentModiferMultipliers = profile->Upgrades->GetPermanentModifiers(ModifierSubType::ScoreMultiplier);
    }
    RefreshBaseMultiplier();
    OnScoreMultiplierUpdated();
}

// Adds up the stored parts only, so missions and upgrades can each change without the other being
// read again. Crew and selected items stay out of the base: a mission multiplier of 10 with
// upgrades of 2.9 and 1.5 gives 13.
void ScoreMultiplierManager::RefreshBaseMultiplier() {
    int upgrades = 0;
    for (const auto& modifier : _permanentModiferMultipliers) {
        upgrades += static_cast<int>(modifier.Value.Value);  // Towards zero: 2.9 and 1.5 add 3.
    }
    _permanentBaseMultiplier = _missionSetMultiplier + upgrades;
}

// Only adds: the same event put in twice counts twice in the item's total, so a refill needs
// ClearContentMultipliers first. Data of type Default is dropped.
void ScoreMultiplierManager::AddEventScoreMultiplier(const std::string& eventId, const TemporaryMultiplierData& data) {
    auto multiplier = MakeShared<EventScoreMultiplier>(eventId, data.Value);
    switch (data.Type) {
        case TemporaryMultiplierType::Character:
            _characterMultipliers.Add(data.Id, std::move(multiplier));
            break;
        case TemporaryMultiplierType::Hoverboard:
            _boardMultipliers.Add(data.Id, std::move(multiplier));
            break;
        case TemporaryMultiplierType::Default:
            break;
    }
}

// The multipliers stored for the selected character and board keep their old values until
// CalculateAddedMultipliers runs.
void ScoreMultiplierManager::ClearContentMultipliers() {
    _characterMultipliers.Clear();
    _boardMultipliers.Clear();
}

// Gains add up only while the type stays the same. Crew gains of 2 and 3 make 5; a mission gain of
// 1 after them replaces both, leaving 1 of the mission type.
void ScoreMultiplierManager::AddOrSetGainedMultiplier(int amount, ScoreMultiplierType type) {
    if (type == _multiplierBonusGainedSinceLastDisplayType) {
        _multiplierBonusGainedSinceLastDisplay += amount;
    } else {
        _multiplierBonusGainedSinceLastDisplayType = type;
        _multiplierBonusGainedSinceLastDisplay = amount;
    }
}

// Hands the gain over once: a second call gets 0 and None until something new is gained.
void ScoreMultiplierManager::GetAndResetTemporaryBonus(int& amount, ScoreMultiplierType& type) {
    amount = std::exchange(_multiplierBonusGainedSinceLastDisplay, 0);
    type = std::exchange(_multiplierBonusGainedSinceLastDisplayType, ScoreMultiplierType::None);
}

void ScoreMultiplierManager::NotifyScoreMultiplierIncreased(ScoreMultiplierType type, int increment,
                                                            Listener<> callback) {
    // With a listener, the callback is the listener's to call. With none it is called here, so
    // that whoever waits for it can go on.
    if (!OnScoreMultiplierIncreased.IsEmpty()) {
        OnScoreMultiplierIncreased(type, increment, callback);
    } else if (callback) {
        callback();
    }
    PostLevelUpAnalytics();
}

void ScoreMultiplierManager::PostLevelUpAnalytics() {
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsLevelingEvents)) return;
    Analytics::Generated::LevelUpParameters parameters;
    parameters.SetLocation(AppManagers::Cities().GetLoadedCityId());
    // Read at the moment of posting, so the base has to be recalculated before this method is
    // called.
    parameters.SetLevel(PermanentBaseMultiplier());
    Analytics::Generated::AnalyticsPostEventHelper::PostLevelUpEvent(parameters);
}

// An item with multipliers from several events is given only the first event's id as its source.
void ScoreMultiplierManager::AddItemSources() {
    for (const std::string& id : _characterMultipliers.ItemIds()) {
        const auto& list = _characterMultipliers.Get(id);
        AppManagers::Characters().AddSource(std::string_view(id), ItemSource::LiveEvent_Multiplier,
                                            list.empty() ? std::string() : list.front()->EventId);
    }
    for (const std::string& id : _boardMultipliers.ItemIds()) {
        const auto& list = _boardMultipliers.Get(id);
        AppManagers::Boards().AddSource(std::string_view(id), ItemSource::LiveEvent_Multiplier,
                                        list.empty() ? std::string() : list.front()->EventId);
    }
}

void ScoreMultiplierManager::HandleMissionSetUpdated() {
    CalculateMissionMultiplier();
    OnScoreMultiplierUpdated();
}

void ScoreMultiplierManager::HandleGameDataProcessed() {
    RecalculateAllMultipliers();
    AddItemSources();
    // Called again after the sources are added, since the calls inside RecalculateAllMultipliers
    // come too early for a listener that reads them.
    OnScoreMultiplierUpdated();
}

// Owning an item changes only the crew sums here, so the mission and upgrade parts are left as
// they are.
void ScoreMultiplierManager::HandleItemAdded() {
    CalculateCrewMultiplier();
    OnScoreMultiplierUpdated();
}

void ScoreMultiplierManager::HandleProfileLoaded() {
    RecalculateAllMultipliers();
    AddItemSources();
    // Comes after the recalculation, so that the audience level is that of the profile just
    // loaded.
    Audience::AudienceManager::SetGameSpecificProperty(AudienceLevelKey, std::to_string(PermanentBaseMultiplier()));
}

void ScoreMultiplierManager::OnPermanentUpgradeAdded() {
    // Has to come first, so that the level posted next includes the new upgrade.
    RecalculateAllMultipliers();
    PostLevelUpAnalytics();
}

}  // namespace Brantel::Vovezur
