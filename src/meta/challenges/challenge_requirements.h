#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/vovezur_time.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;
struct RewardItemData;
class RequirementSelectedItem;

/// A character or board that a challenge run has used, and that rests until its cooldown is over or skipped.
struct CooldownItem {
    bool IsActive(DateTime clientTime) const;
    DateTime EndTime() const { return LastUsedDateTime + TimeSpan::FromSeconds(CooldownTime); }

    DateTime LastUsedDateTime;
    /// Seconds.
    int CooldownTime = 0;
    /// The next skip's price among the item's skip prices.
    int CurrentSkipCooldownCostIndex = 0;
    /// Stored; nothing reads it.
    int NextSkipCooldownCost = 0;
};

/// The conditions of one challenge instance: who may enter (access), what the selection must be (participation: the
/// characters and boards it asks for), which stages are open, and where a run must be for its milestones (progress);
/// and the cooldowns of the items that its runs have used. Stored with the instance.
///
/// The item queries read the collections' instances, which exist only once `Populate` has run; before that they answer
/// as if there were no participation requirement.
struct ChallengeRequirements {
    /// Makes the instances of every collection that has none yet.
    void Populate();

    bool HasNoRequirementsForGroup(int groupId) const;
    /// The base multiplier that the stage asks for; group 0, and a group without a stage collection, ask the access.
    int GetRequiredMultiplier(int groupId) const;
    bool HasAccessToStage(int groupId) const;

    /// Null without such a requirement.
    std::optional<std::vector<std::string>> GetRequiredCharacters() const;
    std::optional<std::vector<std::string>> GetRequiredHoverboards() const;
    bool HasRequiredCharacters() const;
    bool HasRequiredHoverboards() const;
    bool HasRequiredItems() const { return HasRequiredCharacters() || HasRequiredHoverboards(); }
    /// For a character or board reward: whether the participation's list holds it.
    bool IsItemRequired(const RewardItemData& item) const;

    /// -1 without a requirement of the kind; 0 for an item without terms.
    int GetCharactersCooldownTime(std::string_view itemId) const;
    int GetBoardCooldownTime(std::string_view itemId) const;
    bool IsTryableCharacter(std::string_view itemId) const;
    bool IsTryableBoard(std::string_view itemId) const;
    /// What skipping the item's cooldown costs now, or nothing. A new day resets every item's price index.
    std::optional<Currency> GetCharacterSkipCost(std::string_view itemId, DateTime now, bool alternativeCost);
    std::optional<Currency> GetBoardSkipCost(std::string_view itemId, DateTime now, bool alternativeCost);

    bool GetCooldownItem(std::string_view itemId, Shared<CooldownItem>& entry) const;
    bool IsInCooldown(std::string_view itemId, DateTime clientTime) const;
    /// Null unless active then.
    Shared<CooldownItem> GetCooldownItem(std::string_view itemId, DateTime clientTime) const;
    /// The minimum date unless active then.
    DateTime GetCoolDownEndTime(std::string_view itemId, DateTime clientTime) const;
    bool SetCooldownCostIndex(std::string_view itemId, int index);

    void SetCharacterCooldownItem(std::string_view itemId, DateTime start);
    void SetBoardCooldownItem(std::string_view itemId, DateTime start);
    /// Ends the cooldown, and moves the price on up to the last one. True when the entry changed.
    bool ResetCharacterCooldownItem(std::string_view itemId);
    bool ResetBoardCooldownItem(std::string_view itemId);

    Shared<RequirementsCollection> Access;
    Shared<RequirementsCollection> Participation;
    std::optional<std::vector<Shared<RequirementsCollection>>> StageRequirements;
    Shared<RequirementsCollection> Progress;
    std::optional<OrderedMap<std::string, Shared<CooldownItem>>> CooldownItems;
    DateTime LastCooldownCostReset = VovezurTime::MinValueUTC;

private:
    Shared<RequirementSelectedItem> CharacterRequirement() const;
    Shared<RequirementSelectedItem> BoardRequirement() const;
    void SetCooldownItem(const Shared<RequirementSelectedItem>& requirement, std::string_view itemId, DateTime start);
    bool ResetCooldownItem(const Shared<RequirementSelectedItem>& requirement, std::string_view itemId);
    std::optional<Currency> GetSkipCost(const Shared<RequirementSelectedItem>& requirement, std::string_view itemId,
                                        DateTime now, bool alternativeCost);
};

}  // namespace Brantel::Vovezur
