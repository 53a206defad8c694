#pragma once

#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class ScrollView;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Scrolls a list to bring an element to the middle of its view, in unscaled time. Each scroll replaces the last.
class ScrollListSnapping final : public UiComponent {
public:
    enum class ScrollDirection { Vertical, Horizontal };
    /// As a duration: the further, the longer.
    static constexpr float kAutomaticDuration = -1;

    Ref<RectTransform> View() const;
    /// A duration of 0 jumps. The handle is empty then, and when there is nothing to scroll.
    Tween ScrollToElement(const RectTransform& element, float forcedDuration = kAutomaticDuration,
                          const KeyframeCurve* forcedCurve = nullptr);
    /// Scrolls so that the element's leading edge, its top or its left side, stands `inset` inside the view's, as far
    /// as the list goes: for a band that covers the view's top, say.
    Tween ScrollToElementStart(const RectTransform& element, float inset, float forcedDuration = kAutomaticDuration);
    /// These take and give the normalised position along the list.
    Tween DOScroll(float endValue, float duration);
    void SetScrollPos(float value);
    float GetNormalizedPos() const;

protected:
    void OnCreated() override;

private:
    DESCRIBED(ScrollListSnapping);

    RectAxis Axis() const { return _scrollDirection == ScrollDirection::Vertical ? kAxisY : kAxisX; }
    float ScrollTime(float distance) const;
    /// Moves the list's content by `offset` along the axis, in the view's units.
    Tween ScrollBy(float offset, float forcedDuration, const KeyframeCurve* forcedCurve);

    Ref<ScrollView> _scrollRect;
    ScrollDirection _scrollDirection = ScrollDirection::Vertical;
    float _minScrollTime = 0;
    float _maxScrollTime = 1.5f;
    /// The normalised distance that takes the most time.
    float _referenceScrollDistance = 0.5f;
    /// Without keys, the speed is constant.
    KeyframeCurve _scrollEase;
    /// The scroll view's viewport, unless set; kept from the first use.
    mutable Ref<RectTransform> _viewPort;
    /// Logs where each scroll goes and its time factor.
    bool _debug = false;
    Tween _tween;
};

/// Shows a pinned copy of a row, such as the player's own in a leaderboard, while the row is not fully in view.
class ScrollListFrozenElement final : public UiComponent {
public:
    enum class Mode {
        Default,
        /// Only when the row leaves through the bottom or the left edge.
        FreezeBelowMinimum,
        FreezeAboveMaximum,
    };

    void Initialize(Ref<RectTransform> referenceElement);
    /// Takes the viewport's place anew, and checks the row against it. Scrolling checks against the place taken here.
    void Refresh();

protected:
    void OnStart() override;

private:
    DESCRIBED(ScrollListFrozenElement);

    void CheckVisibility();

    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _frozenElement;
    Mode _mode = Mode::Default;
    Ref<RectTransform> _referenceElement;
    Rect _viewportWorldRect;
};

}  // namespace Brantel::Vovezur
