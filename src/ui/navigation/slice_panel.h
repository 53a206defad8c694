#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Tags a part of a slice with the name by which animation propagators refer to it.
class SlicePanel : public Component {
public:
    const std::string& GetPanelAnimationAssociationType() const { return _panelAnimationAssociation; }

private:
    DESCRIBED(SlicePanel);

    std::string _panelAnimationAssociation;
};

}  // namespace Brantel::Vovezur
