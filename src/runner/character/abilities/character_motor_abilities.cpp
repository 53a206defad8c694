/*
 * Answers each question about the runner's movement by folding the values of the active abilities
 * and falling back on the configuration. `Add` subscribes to an ability's user count, and a change
 * there rebuilds five lists, one for each kind of values. The getters read those lists but ask
 * each ability for its values afresh, so a value that changes over time needs no rebuild. Most
 * getters also read `_config`, which must be set by then.
 */
#include "runner/character/abilities/character_motor_abilities.h"

#include <algorithm>
#include <functional>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/character/motor/character_motor_config.h"

namespace Brantel::Vovezur {
namespace {

template <class TValues>
using AbilityList = std::vector<const IAbilityValues<TValues>*>;

constexpr auto kSum = std::plus<>();
constexpr auto kAll = std::logical_and<>();
constexpr auto kLargest = [](auto a, auto b) { return std::max(a, b); };
constexpr auto kSmallest = [](auto a, auto b) { return std::min(a, b); };
// For values that cannot be merged: the earliest in the list wins.
constexpr auto kFirst = [](auto a, const auto&) { return a; };

/// Folds one value over the abilities that have it on; nothing if none has.
template <class TValues, class T, class Rule>
std::optional<T> Combine(const AbilityList<TValues>& abilities, ToggleValue<T> TValues::* field, Rule rule) {
    std::optional<T> result;
    for (const auto* ability : abilities) {
        const ToggleValue<T> toggle = ability->Values().*field;
        // The first value that is on is taken as it is, and the rule only joins later ones to it.
        // A lone multiplier of 1.5 thus stays 1.5 and is not added to a default of 1.
        if (toggle.On) result = result ? rule(*result, toggle.Value) : toggle.Value;
    }
    return result;
}

// An ability lands in the list of each kind of values it implements. One without users, or without
// values such as `DangerousSurfaceAbilityInstance`, lands in none.
template <class TValues>
void CollectActive(const CaseBlindMap<Shared<ICharacterAbility>>& abilities, AbilityList<TValues>& list) {
    list.clear();
    for (const Shared<ICharacterAbility>& ability : abilities.Values()) {
        const auto* values = dynamic_cast<const IAbilityValues<TValues>*>(ability.Get());
        if (values != nullptr && ability->UserCount() > 0) list.push_back(values);
    }
}

}  // namespace

DESCRIBE(CharacterMotorAbilities) {
    FIELD(_shrinkAbility);
    FIELD(_fastDiveAbility);
    FIELD(_config, RequiredInContent());
}

// Both abilities start without users, so they change nothing until someone registers.
void CharacterMotorAbilities::OnCreated() {
    if (_shrinkAbility) AddAbility(MakeShared<CollisionAbilityInstance>(*_shrinkAbility));
    if (_fastDiveAbility) AddAbility(MakeShared<RollAbilityInstance>(*_fastDiveAbility));
    ProcessAbilities(_config);
}

Shared<ICharacterAbility> CharacterMotorAbilities::Add(Shared<ICharacterAbility> ability, bool process) {
    if (!ability) {
        Diagnostics::Error("Attempting to add null-ability as character abilities. This should never happen.");
        return nullptr;
    }
    // The new ability is dropped here, before it is subscribed to.
    if (!_abilities.TryAdd(ability->AbilityID(), ability)) return _abilities.At(ability->AbilityID());
    ability->UserCountChanged.Add(this, &CharacterMotorAbilities::OnUserCountChanged);
    // Without this step, an ability that already has users takes effect only at the next
    // `ProcessAbilities`.
    if (process) ProcessAbilities(_config);
    return ability;
}

// An ability enters or leaves the lists only between 0 and 1 users, so higher counts need no
// rebuild. Falling from 2 to 1 rebuilds the same lists.
void CharacterMotorAbilities::OnUserCountChanged(int count) {
    if (count <= 1) ProcessAbilities(_config);
}

// The config is taken by value, so that passing `_config` itself moves from a copy and not from
// the member.
void CharacterMotorAbilities::ProcessAbilities(Shared<CharacterMotorConfig> config) {
    _config = std::move(config);
    CollectActive(_abilities, _movementAbilities);
    CollectActive(_abilities, _jumpAbilities);
    CollectActive(_abilities, _laneChangeAbilities);
    CollectActive(_abilities, _collisionAbilities);
    CollectActive(_abilities, _rollAbilities);
}

bool CharacterMotorAbilities::IsInEffect(const Shared<CharacterAbilityBlueprint>& blueprint) const {
    const Shared<ICharacterAbility> ability = blueprint ? GetAbility(blueprint->AbilityID()) : nullptr;
    return ability && ability->UserCount() > 0;
}

Shared<ICharacterAbility> CharacterMotorAbilities::ShrinkAbility() const {
    return _shrinkAbility ? GetAbility(_shrinkAbility->AbilityID()) : nullptr;
}

Shared<ICharacterAbility> CharacterMotorAbilities::FastDiveAbility() const {
    return _fastDiveAbility ? GetAbility(_fastDiveAbility->AbilityID()) : nullptr;
}

float CharacterMotorAbilities::MinSpeed() const {
    return _config->InitialTargetSpeed + MinSpeedAbilities();
}

float CharacterMotorAbilities::MaxSpeed() const {
    return _config->FinalTargetSpeed + MaxSpeedAbilities();
}

float CharacterMotorAbilities::MinSpeedAbilities() const {
    return Combine(_movementAbilities, &MovementValues::MinSpeedAddition, kSum).value_or(0.0f);
}

float CharacterMotorAbilities::MaxSpeedAbilities() const {
    return Combine(_movementAbilities, &MovementValues::MaxSpeedAddition, kSum).value_or(0.0f);
}

// The smallest value wins, which is the strongest pull as gravity is negative. Values of -100 and
// -120 with multipliers of 1.5 and 0.5 give 2 * -120 = -240.
float CharacterMotorAbilities::Gravity() const {
    return Combine(_movementAbilities, &MovementValues::GravityMultiplier, kSum).value_or(1.0f) *
           Combine(_movementAbilities, &MovementValues::Gravity, kSmallest).value_or(_config->Gravity);
}

float CharacterMotorAbilities::JumpHeightMultiplier() const {
    return Combine(_jumpAbilities, &JumpValues::JumpHeightMultiplier, kSum).value_or(1.0f);
}

// Heights of 3 and 36 with one multiplier of 1.5 give 54. The multiplier also scales the
// configured height when no ability sets one.
float CharacterMotorAbilities::JumpHeight() const {
    return JumpHeightMultiplier() *
           Combine(_jumpAbilities, &JumpValues::JumpHeight, kLargest).value_or(_config->JumpHeight);
}

float CharacterMotorAbilities::AirJumpHeight() const {
    return JumpHeightMultiplier() *
           Combine(_jumpAbilities, &JumpValues::AirJumpHeight, kLargest).value_or(_config->AirJumpHeight);
}

// Never below 1, whatever the abilities say; the configuration has no part in it.
int CharacterMotorAbilities::JumpLimit() const {
    return std::max(1, Combine(_jumpAbilities, &JumpValues::JumpLimit, kLargest).value_or(0));
}

std::optional<KeyframeCurve> CharacterMotorAbilities::JumpCurveOverride() const {
    return Combine(_jumpAbilities, &JumpValues::JumpCurveOverride, kFirst);
}

float CharacterMotorAbilities::LaneChangeDuration() const {
    return Combine(_laneChangeAbilities, &LaneChangeValues::LaneChangeDuration, kSmallest)
        .value_or(_config->LaneChangeDuration);
}

// Because multipliers add up, one of 0.5 halves the height, while two of 0.5 make 1 and leave it
// as it was.
float CharacterMotorAbilities::ColliderHeight() const {
    return Combine(_collisionAbilities, &CollisionValues::ColliderHeightMultiplier, kSum).value_or(1.0f) *
           Combine(_collisionAbilities, &CollisionValues::ColliderHeight, kLargest).value_or(_config->ColliderHeight);
}

// An ability that has this on with the value false vetoes the others; one that has it off is not
// counted.
bool CharacterMotorAbilities::NoLowerCollision() const {
    return Combine(_collisionAbilities, &CollisionValues::NoLowerCollision, kAll).value_or(false);
}

bool CharacterMotorAbilities::NoCornerCollision() const {
    return Combine(_collisionAbilities, &CollisionValues::NoCornerCollision, kAll).value_or(false);
}

// The sum replaces the configured speed and is not added to it: -90 and -30 give -120.
float CharacterMotorAbilities::DiveSpeed() const {
    return Combine(_rollAbilities, &RollValues::DiveSpeed, kSum).value_or(_config->JumpDiveVelocityY);
}

float CharacterMotorAbilities::RollDuration() const {
    return _config->RollDuration;
}

}  // namespace Brantel::Vovezur
