/*
 * Groups modifiers under one id with a rule for their expiry, and gives their totals by kind, with
 * two shortcuts that fix the type.
 */
#pragma once

#include <string>
#include <vector>

#include "meta/inventory/upgrades/modifier_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class ModifierExpirationStrategy { None, Time, CurrentSeason, CurrentSeasonOrTime };

/// The modifiers that an upgrade grants, and for how long.
struct ProductModifier {
    float GetTotalModifierValue(ModifierSubType subType, ModifierType type) const;
    // Multipliers are added up, not multiplied with each other: 0.5 and 0.25 give 0.75, and no
    // multiplier at all gives 0, not 1.
    float GetTotalMultipliedModifier(ModifierSubType subType) const {
        return GetTotalModifierValue(subType, ModifierType::RunMultiplier);
    }
    float GetTotalAddedModifier(ModifierSubType subType) const {
        return GetTotalModifierValue(subType, ModifierType::RunAdder);
    }

    std::string ID;
    ModifierExpirationStrategy ExpirationStrategy = ModifierExpirationStrategy::None;
    /// In seconds.
    int Duration = 0;
    std::vector<Shared<ModifierData>> Modifiers;
};

}  // namespace Brantel::Vovezur
