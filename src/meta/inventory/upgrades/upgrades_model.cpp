/*
 * Keeps the granted modifiers in two maps, one for the score and one for currency pickups, beside
 * a map of power-up levels. A grant goes through `SetModifier`, which chooses the map by sub-type,
 * stores the entry under its id and announces the change. Questions about an id are lookups, while
 * those about a type and sub-type scan the map, because it is keyed by id. The totals and the
 * checks for a held modifier don't look at expiry, so timed modifiers end only when `CheckExpired`
 * is called.
 */
#include "meta/inventory/upgrades/upgrades_model.h"

#include <algorithm>

#include "core/vovezur_exception.h"
#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/expirable_value_description.h"

namespace Brantel::Vovezur {

DESCRIBE(ActiveModifierEntry) {
    FIELD(Id, "id");
    // `RunMultiplier` and `Coin` are the defaults, yet they are real values, so both fields are
    // forced into the output.
    FIELD(Type, "type", kForceSerialize);
    FIELD(SubType, "subType", kForceSerialize);
    FIELD(Value, "value");
}

REGISTER_TYPE(ExpirableValue<ActiveModifierEntry>);

DESCRIBE(UpgradesModel) {
    FIELD(ScoreModifiers, "scoreModifiers");
    FIELD(CurrencyPickupModifiers, "currencyPickupModifiers");
    FIELD(PowerupLevels, "powerupLevels");
}

namespace {

// Gives a pointer to the member, not the map itself, so that the const and the mutable accessor
// share one choice of map.
UpgradesModel::ModifierMap UpgradesModel::* MapFieldOf(ModifierSubType subType) {
    switch (subType) {
        case ModifierSubType::Coin:
        case ModifierSubType::Key:
        case ModifierSubType::SeasonToken:
            return &UpgradesModel::CurrencyPickupModifiers;
        case ModifierSubType::ScoreMultiplier:
            return &UpgradesModel::ScoreModifiers;
    }
    // Reached by a number outside the enum, which a cast or a stored number can produce.
    throw VovezurException(fmt::format("Cannot find collection for sub type {0}", static_cast<int>(subType)));
}

int64_t RemainingTimeOf(const std::optional<UpgradesModel::Modifier>& modifier, int64_t clientUnixTime) {
    return modifier ? modifier->RemainingTime(clientUnixTime) : -1;
}

}  // namespace

std::string ActiveModifierEntry::ToString() const {
    return fmt::format("{0} - {1} - {2} - {3}", Id, EnumName(Type), EnumName(SubType), Value);
}

void UpgradesModel::UpgradePowerupLevel(const std::string& powerupId, int targetLevel, RewardOrigin origin) {
    // A target above the maximum is ignored, not cut down to it: at level 5, asking for 7 leaves
    // 5, and so does asking for 3.
    if (targetLevel <= MaxPowerupUpgradeLevel && GetPowerupLevel(powerupId) < targetLevel) {
        PowerupLevels.Set(powerupId, targetLevel);
    }
    OnPowerupLevelChanged(powerupId, targetLevel, origin);
    NotifyChanges();
}

const UpgradesModel::ModifierMap& UpgradesModel::GetModifiersForSubType(ModifierSubType subType) const {
    return this->*MapFieldOf(subType);
}

UpgradesModel::ModifierMap& UpgradesModel::MapOf(ModifierSubType subType) {
    return this->*MapFieldOf(subType);
}

// Gives a copy, so a change to it reaches the model only when it is set again. The sub-type merely
// selects the map; the sub-type of the entry found is not compared.
std::optional<UpgradesModel::Modifier> UpgradesModel::GetModifier(ModifierSubType subType,
                                                                  std::string_view modifierId) const {
    const Modifier* modifier = GetModifiersForSubType(subType).Find(modifierId);
    return modifier != nullptr ? std::optional(*modifier) : std::nullopt;
}

std::vector<UpgradesModel::Modifier> UpgradesModel::GetPermanentModifiers(ModifierSubType subType) const {
    std::vector<Modifier> modifiers = GetModifiersForSubType(subType).Values();
    // Filters by expiry alone, so asking for `Coin` also returns the permanent modifiers for keys
    // and season tokens, which share its map.
    std::erase_if(modifiers, [](const Modifier& modifier) { return modifier.ExpirationType != ExpirationType::None; });
    return modifiers;
}

std::string UpgradesModel::GetModifierIdFor(ModifierType type, ModifierSubType subType) const {
    for (const auto& [id, modifier] : GetModifiersForSubType(subType)) {
        if (modifier.Value.Is(type, subType)) return modifier.Value.Id;
    }
    return {};
}

// Values are added, not multiplied: two matching modifiers of 2 give 4. With none held the result
// is 0, not 1.
float UpgradesModel::GetTotalModifierFor(ModifierType type, ModifierSubType subType) const {
    float total = 0;
    for (const auto& [id, modifier] : GetModifiersForSubType(subType)) {
        if (modifier.Value.Is(type, subType)) total += modifier.Value.Value;
    }
    return total;
}

bool UpgradesModel::HasModifierFor(std::string_view modifierId) const {
    // An id alone does not tell the sub-type, so both maps are searched.
    return ScoreModifiers.Contains(modifierId) || CurrencyPickupModifiers.Contains(modifierId);
}

bool UpgradesModel::HasModifierFor(ModifierSubType subType, std::string_view modifierId) const {
    return GetModifiersForSubType(subType).Contains(modifierId);
}

bool UpgradesModel::HasModifierFor(ModifierType type, ModifierSubType subType) const {
    return std::ranges::any_of(GetModifiersForSubType(subType),
                               [&](const auto& entry) { return entry.second.Value.Is(type, subType); });
}

bool UpgradesModel::HasPermanentModifierFor(const ModifierData& data) const {
    return HasPermanentModifierFor(data.ModifierSubType, data.ID);
}

bool UpgradesModel::HasPermanentModifierFor(ModifierSubType subType, std::string_view modifierId) const {
    const std::optional<Modifier> modifier = GetModifier(subType, modifierId);
    return modifier && modifier->ExpirationType == ExpirationType::None;
}

int64_t UpgradesModel::GetRemainingTimeFor(int64_t clientUnixTime, const ModifierData& data) const {
    return RemainingTimeOf(GetModifier(data.ModifierSubType, data.ID), clientUnixTime);
}

int64_t UpgradesModel::GetRemainingTimeFor(int64_t clientUnixTime, ModifierType type, ModifierSubType subType) const {
    // Goes by the first match alone, even if several modifiers share the type and sub-type.
    return RemainingTimeOf(GetModifier(subType, GetModifierIdFor(type, subType)), clientUnixTime);
}

void UpgradesModel::SetModifier(const ModifierData& data, ExpirationType type, int64_t expiry) {
    const ActiveModifierEntry entry{data.ID, data.ModifierType, data.ModifierSubType, data.Value};
    // The id is both the key and a part of the entry. `GetModifierIdFor` returns the entry's id
    // and `GetModifier` looks it up as a key, so the two must agree.
    MapOf(data.ModifierSubType).Set(data.ID, ExpirableFactory::From(entry, type, expiry));
    AnnounceModifiers();
}

void UpgradesModel::ClearModifier(ModifierSubType subType, std::string_view modifierId) {
    // Stays silent if the id was not held.
    if (MapOf(subType).Remove(modifierId)) AnnounceModifiers();
}

void UpgradesModel::CheckExpired(int64_t clientUnixTime) {
    const auto isExpired = [&](const auto& entry) { return entry.second.IsExpired(clientUnixTime); };
    for (ModifierMap* modifiers : {&ScoreModifiers, &CurrencyPickupModifiers}) {
        // Each map that loses entries raises the events for itself: a check that empties something
        // from both raises them twice, and one that finds nothing expired raises none.
        if (modifiers->RemoveIf(isExpired) == 0) continue;
        OnUpgradesChanged();
        NotifyChanges();
    }
}

void UpgradesModel::AnnounceModifiers() {
    NotifyChanges();
    OnUpgradesChanged();
}

}  // namespace Brantel::Vovezur
