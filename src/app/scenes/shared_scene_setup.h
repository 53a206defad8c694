#pragma once

#include <vector>
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {

class BaseDropdown;

/// Hands the interface what the features have authored for it.
class SharedSceneSetup : public Component {
private:
    DESCRIBED(SharedSceneSetup);

    void OnStart() override;

    std::vector<Ref<BaseDropdown>> _dropdownsWidgets;
    std::vector<TooltipMapping> _tooltipMapping;
};

}  // namespace Brantel::Vovezur
