#pragma once

#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// The edge that moves.
enum class ExpandBorder { Top, Bottom };

/// Opens and closes an area by moving one edge of a rectangle while an arrow turns, in unscaled time.
class ExpandableRectController : public Component {
public:
    Event<> ExpandStart;
    Event<> Expanded;
    Event<> CollapseStart;
    Event<> Collapsed;

    void Expand();
    void Collapse();
    void ToggleExpandable();
    /// At once, and with no events.
    void ForceSetState(bool expand);
    void CancelClickExpandButton();
    void StopTween() { _currentTweenSequence.Kill(); }
    float GetCurrentY() const;
    void SetOffsetY(float y);

protected:
    void OnStart() override;
    void OnDisabled() override;

private:
    DESCRIBED(ExpandableRectController);

    /// Turns towards the other state, from wherever the edge and the arrow are.
    void StartExpandableTween();
    float TargetY() const { return (_isExpanded ? _expandedOffset : _collapseOffset).y; }
    Quaternion TargetRotation() const {
        return Math::FromEuler({0, 0, _isExpanded ? _expandedArrowZ : _collapsedArrowZ});
    }

    Ref<RectTransform> _viewport;
    Ref<SimpleButton> _expandButton;
    Ref<Transform> _arrowRef;
    Vector2 _expandedOffset{0};
    Vector2 _collapseOffset{0};
    float _expandedArrowZ = 0;
    float _collapsedArrowZ = 0;
    ExpandBorder _expandBorder = ExpandBorder::Top;
    /// The state that it is in or is moving to.
    bool _isExpanded = false;
    float _expandDuration = 0.5f;
    bool _collapseOnDisabled = true;
    KeyframeCurve _ease;
    Tween _currentTweenSequence;
};

}  // namespace Brantel::Vovezur
