#pragma once

#include <unordered_map>
#include <vector>

#include "core/variables/variable_provider.h"
#include "platform/scene/component.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/character/stumble/stumble_group_timer.h"

namespace Brantel::Vovezur {

/// The animator's parameters for a stumble.
struct StumbleData {
    Vovezur::StumbleType StumbleType;
    VerticalImpactType VerticalHit;
    HorizontalImpactType HorizontalHit;
};

/// Decides whether a hit ends the run. A stumble opens a window in which a second one of its group is fatal. What it
/// decides is announced on the bus.
class CharacterStumble : public Component {
public:
    enum class State { Normal, Stumbling, StumblingToDeath, Killed, Invincible, Reviving };

    /// Before each run.
    void InitializeStumble();
    /// Once in each frame of a run.
    void UpdateStumbleState();

    /// Nothing happens for a group that has no config.
    void Stumble(StumbleGroup group, const Shared<EntityType>& entityType);
    void Stumble(StumbleGroup group, StumbleType type);
    void Stumble(StumbleGroup group, const CollisionEventData& collision);
    void Stumble(Shared<DeathCause> cause);
    /// Nothing happens without a config for the default group.
    void Kill(const CollisionEventData& collision);
    void Kill(Shared<DeathCause> cause);

    /// Guards against stumbles for a moment, but not against kills.
    void Revive();
    void ResetStumbleState();
    void RecoverIfStumbling();

    /// No hit counts while there is an owner. A safe stumble changes nothing yet; every owner asks for none.
    void AddInvincibilityOwner(const Object* owner, bool allowSafeStumble = false);
    void RemoveInvincibilityOwner(const Object* owner);
    /// A kill becomes a revive while there is an owner.
    void AddAutoReviveOwner(const Object* owner);
    void RemoveAutoReviveOwner(const Object* owner);
    void SetAutoRevive(const Object* owner, bool enable);
    bool IsAutoReviveEnabled() const { return !_autoreviveOwners.empty(); }

    /// These set and remove the config of the given one's group.
    void AddStumbleConfig(const Shared<StumbleConfig>& config) { _stumbleConfigDict[config->Group] = config; }
    void RemoveStumbleConfig(const Shared<StumbleConfig>& config) { _stumbleConfigDict.erase(config->Group); }

    State CurrentState() const { return _state; }
    bool IsAlive() const { return _isAlive.Value(); }
    bool HasStumbleGroupActive(StumbleGroup group) const { return _groupTimer.HasActive(group); }
    bool HeadstartAllowed() const;
    bool IsLastDeathBoundary() const;
    static StumbleData GetStumbleData(const DeathCause& cause);

    Shared<DeathCause> LastDeathCause;

private:
    DESCRIBED(CharacterStumble);

    bool IsStumbling() const { return _state == State::Stumbling || _state == State::StumblingToDeath; }
    /// Null for a group that has no config.
    Shared<DeathCause> MakeCause(StumbleGroup group, StumbleType type, const CollisionEventData& collision) const;
    void StumbleToDeath(const Shared<DeathCause>& cause);
    void HandleStumble(const Shared<DeathCause>& cause);
    void AutoRevive();
    void Die(const Shared<DeathCause>& cause);

    BoolReference _isAlive{BoolVariableId::IsAlive};
    /// The run starts with the chaser close, inside a window of the default group.
    bool _startStumbled = true;
    std::vector<Shared<StumbleConfig>> _stumbleConfigs;
    float _postReviveInvincibilityDuration = 1.0f;
    std::vector<Shared<DeathAnimationSet>> _possibleDeathAnimations;

    State _state = State::Normal;
    float _stumbleToDeathDuration = 0.0f;
    /// The time spent stumbling to death, or reviving.
    float _stumbleTimer = 0.0f;
    std::vector<const Object*> _invincibleOwners;
    std::vector<const Object*> _autoreviveOwners;
    static constexpr std::size_t kStumbleConfigCapacity = 5;
    std::unordered_map<StumbleGroup, Shared<StumbleConfig>, StumbleGroupComparer, StumbleGroupComparer>
        _stumbleConfigDict{kStumbleConfigCapacity};
    StumbleGroupTimer _groupTimer;
};

}  // namespace Brantel::Vovezur
