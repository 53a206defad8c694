/*
 * Declares the two states that search for a surface: one scans without a time limit, the other
 * gives up after a fixed time.
 */
#pragma once

#include "meta/photo_mode/photo_mode_state_machine_state.h"

namespace Brantel::Vovezur {

// The enumerators are not needed here, since the constant of this type gets its value in the
// source file.
enum class PhotoModeAnimationKey;

class PhotoModeScanningForSurfacesState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    /// What the courier plays, hidden, while the surfaces are looked for.
    static const PhotoModeAnimationKey _scanningARAnimation;
};

class PhotoModeNoSurfaceFoundState final : public PhotoModeStateMachineState {
public:
    // In seconds, counted on the unscaled clock.
    static constexpr float NoSurfaceDuration = 10.0f;

    float NoSurfaceTimer() const { return _noSurfaceTimer; }

protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    float _noSurfaceTimer = 0;
};

}  // namespace Brantel::Vovezur
