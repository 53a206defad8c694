#pragma once

#include "core/variables/variable_ids.h"
#include "core/variables/variable_provider.h"
#include "runner/powers/power_effect.h"

namespace Brantel::Vovezur {

class MainCharacterSystem;
class ReviveSystem;
class RunHoverboardEventPropagator;

/// The base effect of every board that the runner rides: one crash breaks the board instead of ending the run.
class HoverboardPowerEffect : public PowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    DESCRIBED(HoverboardPowerEffect);
    void OnUpdate() override;

    void HandleAutoRevive();
    Routine JumpOnAtEndOfFrame();

    /// Shows how far the board's cooldown is from its end.
    FloatVariableId _cooldownVariableId = FloatVariableId::None;
    GlobalFloat* _cooldownVariable = nullptr;
    bool _finished = false;
    Ref<ReviveSystem> _reviveSystem;
    Ref<MainCharacterSystem> _characterSystem;
};

/// Passes the runner's jumps, landings and lane changes on to the board's model.
class HoverboardVisualPowerEffect : public PowerEffect {
public:
    /// A landing at this vertical speed or faster is a hard one.
    static constexpr float LandEventTriggerThreshold = -20.0f;

    void OnActivated() override { Subscribe(); }
    void OnDeactivated() override { Unsubscribe(); }

private:
    DESCRIBED(HoverboardVisualPowerEffect);
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Subscribe();
    void Unsubscribe();
    Ref<RunHoverboardEventPropagator> Propagator();
    void OnJumpStarted();
    void OnLanded();
    void OnLaneChangeStarted();
    void OnLaneChangeFinished();

    /// Follows the runner whenever it is enabled, not only while its power runs.
    Ref<MainCharacterSystem> _characterSystem;
    bool _selfSetup = false;
    Ref<RunHoverboardEventPropagator> _propagator;
    Ref<RunHoverboardEventPropagator> _eventPropagator;
};

}  // namespace Brantel::Vovezur
