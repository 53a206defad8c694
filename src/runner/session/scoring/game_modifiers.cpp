/*
 * Folds a run's modifier entries into one addition and one multiplication for each sub-type, then
 * applies them to amounts. Entries come in through AddModifiers or AddModifier, which extend the
 * sub-type's pair or start a new one. GetModifiedValue then only looks the pair up and does the
 * sum.
 */
#include "runner/session/scoring/game_modifiers.h"

#include "meta/inventory/upgrades/upgrades_model.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

void GameModifier::AddFrom(const ActiveModifierEntry& entry) {
    switch (entry.Type) {
        case ModifierType::RunAdder:
            _runAddition += entry.Value;
            break;
        case ModifierType::RunMultiplier:
            _runMultiplication += entry.Value;
            break;
    }
}

float GameModifier::GetModifiedValue(float input) const {
    // An adder of 5 alone turns 10 into 5 + 0 × 10 = 5; multipliers 2 and 3 without an adder give
    // 0 + 5 × 10 = 50.
    return _runAddition + _runMultiplication * input;
}

int GameModifier::GetModifiedValue(int input) const {
    return SaturatingCast<int>(GetModifiedValue(static_cast<float>(input)));
}

void ActiveGameModifiers::AddModifiers(const OrderedMap<std::string, ExpirableValue<ActiveModifierEntry>>& modifiers) {
    for (const auto& modifier : modifiers.Values()) {
        AddModifier(modifier.Value);
    }
}

void ActiveGameModifiers::AddModifier(const ActiveModifierEntry& entry) {
    if (GameModifier* modifier = _activeModifiers.Find(entry.SubType)) {
        modifier->AddFrom(entry);
        return;
    }
    GameModifier modifier;
    modifier.AddFrom(entry);
    _activeModifiers.Set(entry.SubType, modifier);
}

int ActiveGameModifiers::GetModifiedValue(ModifierSubType subType, int input) const {
    const GameModifier* modifier = _activeModifiers.Find(subType);
    return modifier != nullptr ? modifier->GetModifiedValue(input) : input;
}

}  // namespace Brantel::Vovezur
