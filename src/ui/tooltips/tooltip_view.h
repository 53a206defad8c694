#pragma once

#include <string>

#include "platform/base/errors.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_data.h"

namespace Brantel::Vovezur {

class MoveableTooltipBehaviour;
class TooltipParentContainerBehaviour;

/// The base of every tooltip. It is made at its anchor, and then moves into a container, which sets its drawing order.
class TooltipView : public Component {
public:
    int TooltipInstanceId = 0;

    virtual std::string ContextName() const = 0;
    virtual std::string TooltipId() const = 0;
    virtual TooltipLocation Location() const = 0;
    virtual void Initialize(const Shared<TooltipData>& data) = 0;
    virtual void OnTooltipClicked() {}

    /// Also takes it off its container's list.
    void HideMe();
    /// At the end of the frame. From then on it goes with the container, whose list holds it at once.
    void ReParentTo(Ref<SceneObject> container);

protected:
    void OnDisabled() override;

private:
    Routine MoveInto(Ref<SceneObject> container);

    Ref<MoveableTooltipBehaviour> _moveableBehaviour;
    Ref<SceneObject> _delayedParent;
    Ref<TooltipParentContainerBehaviour> _parentBehavior;
    RoutineHandle _reParenting;
};

/// A tooltip whose data is a `T`.
template <class T>
class SimpleTooltip : public TooltipView {
public:
    std::string ContextName() const override { return _data ? _data->ContextName : std::string(); }
    std::string TooltipId() const override { return _data ? _data->Id : std::string(); }
    TooltipLocation Location() const override { return TooltipLocation::Other; }

    void Initialize(const Shared<TooltipData>& data) final {
        _data = data.As<T>();
        if (!_data) throw InvalidCastException(ObjectName() + " was given data of another kind.");
        OnInitialize(*_data);
    }

protected:
    virtual void OnInitialize(T& /*data*/) {}

    Shared<T> _data;
};

}  // namespace Brantel::Vovezur
