#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "meta/inventory/upgrades/modifier_data.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/ordered_map.h"
#include "profile/models/expirable_value.h"

namespace Brantel::Vovezur {

/// The profile's copy of a modifier that was granted.
struct ActiveModifierEntry {
    bool Is(ModifierType type, ModifierSubType subType) const { return Type == type && SubType == subType; }
    std::string ToString() const;

    std::string Id;
    ModifierType Type = ModifierType::RunMultiplier;
    ModifierSubType SubType = ModifierSubType::Coin;
    float Value = 0;
};

/// The levels of the power-ups, and the modifiers of pickups and score. Times are the client's, in Unix milliseconds.
/// A modifier whose time is up still counts until `CheckExpired`. An undefined sub-type throws `VovezurException`.
class UpgradesModel final : public ModelBase {
public:
    using Modifier = ExpirableValue<ActiveModifierEntry>;
    using ModifierMap = OrderedMap<std::string, Modifier>;

    static constexpr std::string_view StaticIdentifier = "upgrades";
    static constexpr std::string_view FilePath = "upgrades.json";
    static constexpr int MaxPowerupUpgradeLevel = 6;
    /// The id of the coin doubler's modifier.
    static constexpr auto kDoubleCoins = "doubleCoins";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    int GetPowerupLevel(std::string_view powerupId) const { return PowerupLevels.GetOrDefault(powerupId); }
    /// A level only rises, and not beyond the maximum. The event is raised whether it did or not.
    void UpgradePowerupLevel(const std::string& powerupId, int targetLevel, RewardOrigin origin);

    /// The map that holds this sub-type, among others.
    const ModifierMap& GetModifiersForSubType(ModifierSubType subType) const;
    std::optional<Modifier> GetModifier(ModifierSubType subType, std::string_view modifierId) const;
    std::vector<Modifier> GetPermanentModifiers(ModifierSubType subType) const;
    /// That of the first, or empty.
    std::string GetModifierIdFor(ModifierType type, ModifierSubType subType) const;
    float GetTotalModifierFor(ModifierType type, ModifierSubType subType) const;

    bool HasModifierFor(std::string_view modifierId) const;
    bool HasModifierFor(ModifierSubType subType, std::string_view modifierId) const;
    bool HasModifierFor(ModifierType type, ModifierSubType subType) const;
    bool HasPermanentModifierFor(const ModifierData& data) const;
    bool HasPermanentModifierFor(ModifierSubType subType, std::string_view modifierId) const;

    /// These two give -1 for a modifier that is absent or permanent.
    int64_t GetRemainingTimeFor(int64_t clientUnixTime, const ModifierData& data) const;
    int64_t GetRemainingTimeFor(int64_t clientUnixTime, ModifierType type, ModifierSubType subType) const;

    /// Replaces one of the same id, even a permanent one with a timed one.
    void SetModifier(const ModifierData& data, ExpirationType type, int64_t expiry);
    void SetPermanentModifier(const ModifierData& data) { SetModifier(data, ExpirationType::None, 0); }
    void SetTimedModifier(const ModifierData& data, int64_t expiry) { SetModifier(data, ExpirationType::Time, expiry); }
    void ClearModifier(ModifierSubType subType, std::string_view modifierId);
    /// Removes those whose time is up.
    void CheckExpired(int64_t clientUnixTime);

    /// The power-up, the level asked for and its origin.
    Event<std::string, int, RewardOrigin> OnPowerupLevelChanged;
    /// For modifiers alone.
    Event<> OnUpgradesChanged;

    ModifierMap ScoreModifiers;
    ModifierMap CurrencyPickupModifiers;
    OrderedMap<std::string, int> PowerupLevels;

private:
    ModifierMap& MapOf(ModifierSubType subType);
    void AnnounceModifiers();
};

}  // namespace Brantel::Vovezur
