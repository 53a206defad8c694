#pragma once

#include <vector>

#include "runner/character/camera/camera_config.h"
#include "runner/character/camera/camera_modifiers.h"

namespace Brantel::Vovezur {

/// A place on the track that bends the camera's way.
class ICameraEnvironment {
public:
    virtual ~ICameraEnvironment() = default;
    virtual bool Apply(CameraContext& context) = 0;
};

/// Applies the first of the registered environments that has a say.
class CameraEnvironmentModifier : public CameraModifier {
public:
    void Register(Ref<ICameraEnvironment> environment);
    void Unregister(Ref<ICameraEnvironment> environment);
    bool Apply(CameraContext& context) override;

private:
    std::vector<Ref<ICameraEnvironment>> _environments;
};

}  // namespace Brantel::Vovezur
