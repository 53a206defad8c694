#pragma once

#include <string>

#include "meta/inventory/upgrades/modifier_data.h"
#include "platform/base/ordered_map.h"
#include "profile/models/expirable_value.h"

namespace Brantel::Vovezur {

struct ActiveModifierEntry;

/// The profile's modifiers of one sub-type, folded into one. Both parts start at 0, so a lone adder replaces the
/// base amount, and multipliers add up rather than multiply.
class GameModifier {
public:
    void AddFrom(const ActiveModifierEntry& entry);
    /// addition + multiplication × input.
    float GetModifiedValue(float input) const;
    /// Truncated toward zero.
    int GetModifiedValue(int input) const;

private:
    float _runAddition = 0;
    float _runMultiplication = 0;
};

/// The run's modifiers of pickups, by sub-type. A sub-type without an entry leaves its amounts alone.
class ActiveGameModifiers {
public:
    void Clear() { _activeModifiers.Clear(); }
    void AddModifiers(const OrderedMap<std::string, ExpirableValue<ActiveModifierEntry>>& modifiers);
    void AddModifier(const ActiveModifierEntry& entry);
    int GetModifiedValue(ModifierSubType subType, int input) const;

private:
    OrderedMap<ModifierSubType, GameModifier> _activeModifiers;
};

}  // namespace Brantel::Vovezur
