#pragma once

#include "platform/scene/component.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Swings the camera's parent from the menu's view to the run's, and back.
class CameraRigController : public Component {
public:
    /// Named so beside the component's own `OnStart` hook.
    void OnRunStart();
    void OnReset();

private:
    DESCRIBED(CameraRigController);

    Ref<Animator> _animator;
};

}  // namespace Brantel::Vovezur
