#pragma once

#include "app/scenes/scene.h"
#include "platform/base/shared.h"

namespace Brantel {
class IBootstrapStage;
}

namespace Brantel::Vovezur {

/// Everything between the launch and the main menu of `initialScene`, in its fixed order.
Shared<const IBootstrapStage> BuildMainSequence(Scene initialScene);

}  // namespace Brantel::Vovezur
