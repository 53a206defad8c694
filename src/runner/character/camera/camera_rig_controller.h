#pragma once

#include "platform/scene/component.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Swings the camera's parent from the menu's view to the run's, and back. The variable `CameraGameplay` is set while
/// the rig rests in the run's view, as only then can the camera be placed in the world.
class CameraRigController : public Component {
public:
    /// Starts the swing. A run that begins before it is over cuts it short.
    void OnRunStart();
    void OnReset();

private:
    DESCRIBED(CameraRigController);

    void OnCreated() override;
    void OnGameStartedRun();

    Ref<Animator> _animator;
};

}  // namespace Brantel::Vovezur
