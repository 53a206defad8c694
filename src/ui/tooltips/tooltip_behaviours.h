#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

class ButtonBase;
class TooltipView;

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

/// Lists the tooltips that were moved into its object, the container that sets their drawing order. A container
/// gets one with the first tooltip that comes; when it goes, it hides those that it holds.
class TooltipParentContainerBehaviour : public Component {
public:
    void AddTooltip(Ref<TooltipView> view);
    void RemoveTooltip(const TooltipView& view);
    const std::vector<Ref<TooltipView>>& Tooltips() const { return _tooltips; }

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(TooltipParentContainerBehaviour);

    std::vector<Ref<TooltipView>> _tooltips;
};

/// Keeps a tooltip on an anchor that moves.
class MoveableTooltipBehaviour : public Component {
public:
    void StartFollowing(Ref<Transform> target);
    void StopFollowing() { _active = false; }

private:
    void OnLateUpdate() override;

    bool _active = false;
    Ref<Transform> _transform;
    Ref<Transform> _target;
    std::string _transformName;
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
