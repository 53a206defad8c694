#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_data.h"
#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/object.h"
#include "profile/models/expirable_value.h"

namespace Brantel::Vovezur {

struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;
struct RewardItemData;

/// The player's base score multiplier outside any run: the sum of the completed mission sets, the permanent
/// multiplier upgrades, the live-event multipliers of the character in use and of the selected board, and the season
/// hunt's crew bonus for owned crew. A run adds its own parts on top. Reached as `AppManagers::ScoreMultiplier()`;
/// every multiplier is 0 until the first event after `Initialize`. Main thread only.
class ScoreMultiplierManager : public Object {
public:
    static constexpr auto MultiplierTypeCrew = "crew_score_multiplier";
    static constexpr auto MultiplierTypeEquipped = "equipped_score_multiplier";
    static constexpr auto MultiplierTypeRun = "run_score_multiplier";
    static constexpr auto AudienceLevelKey = "level";

    /// Raised whenever a part was recomputed, so possibly several times for one change.
    Event<> OnScoreMultiplierUpdated;
    /// Asks the top bar to animate a gain; a listener calls the last argument when its animation is done.
    Event<ScoreMultiplierType, int, Listener<>> OnScoreMultiplierIncreased;

    void Initialize();

    // Totals.

    int PermanentBaseMultiplier() const { return _permanentBaseMultiplier; }
    int MissionSetMultiplier() const { return _missionSetMultiplier; }
    int TemporaryBaseMultipliers() const {
        return _selectedCharacterMultiplier + _selectedBoardMultiplier + CrewMultiplierTotal();
    }
    int BaseMultiplierSum() const { return _permanentBaseMultiplier + TemporaryBaseMultipliers(); }
    int CrewMultiplierTotal() const { return _crewMultiplierCharactersSum + _crewMultiplierBoardsSum; }
    int CrewMultiplierCharactersSum() const { return _crewMultiplierCharactersSum; }
    int CrewMultiplierBoardsSum() const { return _crewMultiplierBoardsSum; }
    int SelectedCharacterPart() const { return _selectedCharacterMultiplier; }
    int SelectedBoardPart() const { return _selectedBoardMultiplier; }
    /// The number of story mission sets, plus one.
    int MaxMissionMultiplier() const;
    /// Anything beyond the mission sets contributes.
    bool HasAnyBonusMultiplier() const { return _missionSetMultiplier < BaseMultiplierSum(); }
    const std::vector<ExpirableValue<ActiveModifierEntry>>& PermanentModiferMultipliers() const {
        return _permanentModiferMultipliers;
    }

    // By item.

    const ItemScoreMultiplierMap::List& GetCharacterMultipliers(std::string_view characterId) const {
        return _characterMultipliers.Get(characterId);
    }
    const ItemScoreMultiplierMap::List& GetBoardMultipliers(std::string_view boardId) const {
        return _boardMultipliers.Get(boardId);
    }
    /// Null for `Default`.
    const ItemScoreMultiplierMap::List* GetItemMultipliers(std::string_view itemId, TemporaryMultiplierType type) const;
    int GetCharacterTotalMultiplierValue(std::string_view id) const { return _characterMultipliers.Total(id); }
    int GetBoardTotalMultiplierValue(std::string_view id) const { return _boardMultipliers.Total(id); }
    int GetCharacterEventMultiplierValue(std::string_view id, std::string_view eventId) const {
        return _characterMultipliers.EventValue(id, eventId);
    }
    int GetBoardEventMultiplierValue(std::string_view id, std::string_view eventId) const {
        return _boardMultipliers.EventValue(id, eventId);
    }
    int GetSelectedCharacterMultiplier() const;
    int GetSelectedBoardMultiplier() const;
    /// The season hunt's bonus for that reward's item, whether owned or not.
    int GetCrewMultiplier(const RewardItemData& reward) const;
    int GetCharacterCrewMultiplier(const CharacterOutfitIdentifier& identifier) const;
    int GetBoardCrewMultiplier(const BoardUpgradeIdentifier& identifier) const;

    // Changes.

    void RecalculateAllMultipliers();
    void ForceMultiplierRecalculate() { RecalculateAllMultipliers(); }
    void CalculateCrewMultiplier();
    void CalculateMissionMultiplier();
    void CalculateAddedMultipliers();
    /// A `Default` type is dropped.
    void AddEventScoreMultiplier(const std::string& eventId, const TemporaryMultiplierData& data);
    void ClearContentMultipliers();
    /// Takes effect at the next recomputation of the added multipliers.
    void SetDisabledMultiplier(bool disabled) { _isMultiplierDisabled = disabled; }
    bool IsMultiplierDisabled() const { return _isMultiplierDisabled; }

    // The gain that the top bar is to show next.

    /// Adds to the waiting gain when the type matches, else replaces it.
    void AddOrSetGainedMultiplier(int amount, ScoreMultiplierType type);
    void GetAndResetTemporaryBonus(int& amount, ScoreMultiplierType& type);
    /// With no listener the callback runs at once, so nothing waits for a top bar that is not there.
    void NotifyScoreMultiplierIncreased(ScoreMultiplierType type, int increment, Listener<> callback);
    void NotifyScoreMultiplierUpdated() { OnScoreMultiplierUpdated(); }
    void PostLevelUpAnalytics();

private:
    void RefreshBaseMultiplier();
    void AddItemSources();

    void HandleMissionSetUpdated();
    void HandleSelectedCharacterChanged() { CalculateAddedMultipliers(); }
    void HandleSelectedBoardChanged() { CalculateAddedMultipliers(); }
    void OnPurchaseCompleted() { RecalculateAllMultipliers(); }
    void HandleGameDataProcessed();
    void HandleCharacterAdded() { HandleItemAdded(); }
    void HandleBoardAdded() { HandleItemAdded(); }
    void HandleItemAdded();
    void HandleProfileLoaded();
    void OnPermanentUpgradeAdded();

    int _selectedCharacterMultiplier = 0;
    int _selectedBoardMultiplier = 0;
    int _crewMultiplierCharactersSum = 0;
    int _crewMultiplierBoardsSum = 0;
    int _multiplierBonusGainedSinceLastDisplay = 0;
    ScoreMultiplierType _multiplierBonusGainedSinceLastDisplayType = ScoreMultiplierType::None;
    int _permanentBaseMultiplier = 0;
    int _missionSetMultiplier = 0;
    std::vector<ExpirableValue<ActiveModifierEntry>> _permanentModiferMultipliers;
    ItemScoreMultiplierMap _characterMultipliers;
    ItemScoreMultiplierMap _boardMultipliers;
    bool _isMultiplierDisabled = false;
};

}  // namespace Brantel::Vovezur
