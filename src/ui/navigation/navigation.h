#pragma once

#include "platform/scene/component.h"
#include "ui/navigation/view_config_id.h"

namespace Brantel::Vovezur {

/// Somewhere that a control can lead. Content binds "Navigation.ExecuteNavigation".
class AbstractNavigation : public Component {
public:
    virtual void ExecuteNavigation() = 0;
};

/// Opens one view, or goes back, with no code of the feature's own.
class Navigation : public AbstractNavigation {
public:
    void ExecuteNavigation() override;

private:
    DESCRIBED(Navigation);

    bool _goBack = false;
    ViewConfigId _navigationTargetId;
};

}  // namespace Brantel::Vovezur
