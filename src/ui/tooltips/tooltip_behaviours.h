#pragma once

#include <string>

#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

class ButtonBase;

/// Marks its object as a place that hints can point at. Using the linked button dismisses them.
class TooltipBehavior : public Component {
public:
    TooltipLocation Location() const { return _tooltipLocation; }
    Ref<SceneObject> AnchorPoint() const { return &GetObject(); }
    Ref<SceneObject> Container() const { return _tooltipContainer ? _tooltipContainer : AnchorPoint(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(TooltipBehavior);

    void OnButtonClicked();

    TooltipLocation _tooltipLocation = TooltipLocation::Other;
    Ref<SceneObject> _tooltipContainer;
    Ref<ButtonBase> _linkedButton;
};

/// Keeps a tooltip on an anchor that moves.
class MoveableTooltipBehaviour : public Component {
public:
    void StartFollowing(Ref<Transform> target);
    void StopFollowing() { _active = false; }

private:
    void OnLateUpdate() override;

    bool _active = false;
    Ref<Transform> _target;
    std::string _targetName;
};

/// Hides the tooltip on its object at a touch anywhere else.
class DismissableTooltipBehaviour : public Component {
protected:
    void OnCreated() override;
};

/// Passes the clicks of a button to the tooltip on its object.
class ClickableTooltipBehaviour : public Component {
protected:
    void OnCreated() override;

private:
    DESCRIBED(ClickableTooltipBehaviour);

    Ref<ButtonBase> _button;
};

}  // namespace Brantel::Vovezur
