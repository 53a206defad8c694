#pragma once

#include <vector>
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Marks the boot scene's default objects and whether the others start switched off. It removes itself as it is
/// made, so that its settings change nothing: the boot shows what its scene file lays out.
class BootstrapContentContainer : public Component {
    DESCRIBED(BootstrapContentContainer);

public:
    const std::vector<Ref<SceneObject>>& DefaultObjects() const { return _defaultObjects; }
    bool DisablesOthers() const { return _disableOthers; }

private:
    void OnCreated() override;

    std::vector<Ref<SceneObject>> _defaultObjects;
    bool _disableOthers = false;
};

}  // namespace Brantel::Vovezur
