#pragma once

#include "meta/photo_mode/photo_mode_state_machine_state.h"

namespace Brantel::Vovezur {

class PhotoModeScanningForSurfacesState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;
};

class PhotoModeNoSurfaceFoundState final : public PhotoModeStateMachineState {
public:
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
