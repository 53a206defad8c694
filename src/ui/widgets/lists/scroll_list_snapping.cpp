/*
 * Moves a list along one axis through its scroll view's normalised position, and shows a pinned
 * copy of a row that leaves the view. Both ways of scrolling to an element measure an offset in
 * the view's space and hand it to `ScrollBy`, which turns it into a position and then jumps or
 * starts a tween. That one tween is shared state: a new scroll or a drag ends it. The pinned copy
 * works apart from this, and checks its row at each change of the scroll view.
 */
#include "ui/widgets/lists/scroll_list_snapping.h"

#include <cmath>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/scroll_view.h"
#include "ui/widgets/layout/ui_extensions.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ScrollListSnapping::ScrollDirection, Vertical, Horizontal);
DESCRIBE_ENUM(ScrollListFrozenElement::Mode, Default, FreezeBelowMinimum, FreezeAboveMaximum);

DESCRIBE(ScrollListSnapping) {
    FIELD(_scrollRect);
    FIELD(_scrollDirection);
    FIELD(_minScrollTime);
    FIELD(_maxScrollTime);
    FIELD(_referenceScrollDistance);
    FIELD(_scrollEase);
    FIELD(_viewPort, OptionalReference());
    FIELD(_debug);
}

DESCRIBE(ScrollListFrozenElement) {
    FIELD(_scrollRect);
    FIELD(_frozenElement);
    FIELD(_mode);
}

Ref<RectTransform> ScrollListSnapping::View() const {
    // The scroll view's own rectangle when it has no viewport.
    if (!_viewPort) _viewPort = _scrollRect->Viewport();
    return _viewPort;
}

void ScrollListSnapping::OnCreated() {
    // The finger wins: a scroll that ran on would drag the list from under it. Whoever waits for the scroll hears
    // that it is over.
    _scrollRect->DragBegan.Add(this, [this] {
        // Read before the tween is ended and written back after it, so that the list stays where
        // the finger caught it, whatever ending the tween does to the position.
        const float position = GetNormalizedPos();
        _tween.Kill(true);
        SetScrollPos(position);
    });
}

Tween ScrollListSnapping::ScrollToElement(const RectTransform& element, float forcedDuration,
                                          const KeyframeCurve* forcedCurve) {
    GetNormalizedPos();  // First, since it brings the layout up to date.
    const RectTransform& view = *View();
    // How far the content has to move: with the view's centre at 0 and the element's at -300, it
    // goes up by 300.
    const Vector2 offset = view.LocalRect().Center() - UIExtensions::GetLocalRectRelativeTo(element, view).Center();
    return ScrollBy(offset[Axis()], forcedDuration, forcedCurve);
}

Tween ScrollListSnapping::ScrollToElementStart(const RectTransform& element, float inset, float forcedDuration) {
    GetNormalizedPos();
    const RectTransform& view = *View();
    const Rect viewRect = view.LocalRect();
    const Rect elementRect = UIExtensions::GetLocalRectRelativeTo(element, view);
    // The top is the larger y; the left the smaller x.
    const float offset = Axis() == kAxisY ? viewRect.Max().y - inset - elementRect.Max().y
                                          : viewRect.Min().x + inset - elementRect.Min().x;
    return ScrollBy(offset, forcedDuration, nullptr);
}

Tween ScrollListSnapping::ScrollBy(float offset, float forcedDuration, const KeyframeCurve* forcedCurve) {
    const float current = GetNormalizedPos();
    const RectTransform& view = *View();
    const RectAxis axis = Axis();
    // The length of content that does not fit in the view, which the positions from 0 to 1 span.
    const float range =
        UIExtensions::GetLocalRectRelativeTo(*_scrollRect->Content(), view).Size()[axis] - view.Size()[axis];
    // All the content fits, and the division below needs a range above zero.
    if (range <= 0) return {};

    // Content that moves up or right lowers the position: with a range of 1000, an offset of 250
    // takes 0.5 to 0.25.
    const float unclamped = current - offset / range;
    if (_debug) AppLegacyLoggers::Instance().UI.InfoFormat("Scrolling to {0}", unclamped);
    const float target = Math::Clamp01(unclamped);
    // Timed by the clamped target, so a scroll cut short by the list's end takes only the time for
    // the way it really goes.
    const float seconds = ScrollTime(std::abs(target - current));
    if (forcedDuration == 0) {
        // A scroll still under way would go on writing the position and carry the list away from the jump.
        _tween.Kill();
        SetScrollPos(target);
        return {};
    }
    // A negative duration means the automatic one. Linear is set first, so that it stands when the
    // curve has no keys.
    return DOScroll(target, forcedDuration > 0 ? forcedDuration : seconds)
        .SetEase(Ease::Linear)
        .SetEase(forcedCurve != nullptr ? *forcedCurve : _scrollEase);
}

float ScrollListSnapping::ScrollTime(float distance) const {
    const float factor = Math::InverseLerp(0, _referenceScrollDistance, distance);
    if (_debug) AppLegacyLoggers::Instance().UI.InfoFormat("Scroll time factor {0}", factor);
    return Math::Lerp(_minScrollTime, _maxScrollTime, factor);
}

Tween ScrollListSnapping::DOScroll(float endValue, float duration) {
    // Two tweens at once would both write the position. The new one is kept so that a drag or a
    // later scroll can end it.
    _tween.Kill();
    _tween = Tweens::Property(Ref<ScrollListSnapping>(this), &ScrollListSnapping::GetNormalizedPos,
                              &ScrollListSnapping::SetScrollPos, endValue, duration);
    return _tween.SetUnscaled();
}

void ScrollListSnapping::SetScrollPos(float value) {
    _scrollRect->SetNormalizedPosition(Axis(), value);
}

float ScrollListSnapping::GetNormalizedPos() const {
    return _scrollRect->NormalizedPosition()[Axis()];
}

void ScrollListFrozenElement::OnStart() {
    _scrollRect->ValueChanged.Add(this, &ScrollListFrozenElement::CheckVisibility);
}

void ScrollListFrozenElement::Initialize(Ref<RectTransform> referenceElement) {
    _referenceElement = referenceElement;
    Refresh();
}

void ScrollListFrozenElement::Refresh() {
    _viewportWorldRect = UIExtensions::GetWorldRect(*_scrollRect->Viewport());
    CheckVisibility();
}

void ScrollListFrozenElement::CheckVisibility() {
    // Scroll events may come before `Initialize` has given a row; the copy then stays as it is.
    if (!_referenceElement) return;
    const Rect& view = _viewportWorldRect;
    const Rect row = UIExtensions::GetWorldRect(*_referenceElement);
    // Equal when the view scrolls both ways or neither, and then both axes count. Otherwise only
    // the axis that scrolls does.
    const bool checksBothAxes = _scrollRect->Scrolls(kAxisX) == _scrollRect->Scrolls(kAxisY);
    bool isOutside = false;
    for (const RectAxis axis : {kAxisX, kAxisY}) {
        if (!checksBothAxes && !_scrollRect->Scrolls(axis)) continue;
        // Touching the edge already counts as outside. In a view from 0 to 800, a row from 0 to
        // 100 shows the copy in `Default` and `FreezeBelowMinimum`, but not in
        // `FreezeAboveMaximum`, which looks at the upper edge alone.
        isOutside |= _mode != Mode::FreezeAboveMaximum && row.Min()[axis] <= view.Min()[axis];
        isOutside |= _mode != Mode::FreezeBelowMinimum && row.Max()[axis] >= view.Max()[axis];
    }
    _frozenElement->GetObject().SetActive(isOutside);
}

}  // namespace Brantel::Vovezur
