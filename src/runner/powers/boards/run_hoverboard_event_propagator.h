#pragma once

#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterInfo;
class TeleportEffectController;

/// Sits on a board's model in the run: passes the runner's moves on to the board's own visuals, and owns the board's
/// teleport effect.
class RunHoverboardEventPropagator : public Component {
public:
    /// The one on the board that the runner shows, or null.
    static Ref<RunHoverboardEventPropagator> OnRunner();

    Ref<Animator> HoverboardAnimator() const { return _animator; }

    void StartGlide() const { _startGlide(); }
    void EndGlide() const { _endGlide(); }
    void Jump() const { _jump(); }
    void DoubleJump() const { _doubleJump(); }
    void Land() const { _land(); }
    void LaneChangeStarted() const { _laneChangedStarted(); }
    void LaneChangeFinished() const { _laneChangedFinished(); }

    void Initialize(Ref<CharacterInfo> character) { ApplyTeleportEffects(character); }
    /// Makes the teleport effect anew from its template.
    void ApplyTeleportEffects(Ref<CharacterInfo> character);
    /// After `PauseEffects`.
    void StartEffects(Ref<CharacterInfo> character);
    /// Cleans the effect up and keeps it.
    void PauseEffects();
    void Cleanup() { CleanupTeleportVFX(); }
    void CleanupTeleportVFX();

private:
    DESCRIBED(RunHoverboardEventPropagator);
    /// The effect lives under the runner, so a board that goes would otherwise leave it warping every lane change.
    void OnDestroyed() override { CleanupTeleportVFX(); }

    Ref<Animator> _animator;
    CallbackList<> _laneChangedStarted;
    CallbackList<> _laneChangedFinished;
    CallbackList<> _startGlide;
    CallbackList<> _endGlide;
    CallbackList<> _doubleJump;
    CallbackList<> _jump;
    CallbackList<> _land;
    /// May be null.
    Ref<TeleportEffectController> _teleportVFXPrefab;
    Ref<TeleportEffectController> _teleportVFX;
};

}  // namespace Brantel::Vovezur
