/*
 * Runs one notice widget from its drop to its hiding. OnCreated records the resting place and
 * switches the object off; Show places it, switches it on and plays the clip, whose end switches
 * it off again and tells the owner through the callback given to Configure. FollowView, called by
 * Show and then by the panel while the notice is up, works out the position afresh from the
 * resting place.
 */
#include "ui/notices/dropdown.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/slice_manager.h"
#include "ui/notices/notice_clearance.h"
#include "ui/widgets/animation/ui_animation.h"

namespace Brantel::Vovezur {

DESCRIBE(DropdownVisuals) {}

DESCRIBE(BaseDropdown) {
    FIELD(_animation);
    FIELD(_visuals);
}

bool BaseDropdown::ShouldShow() const {
    const Shared<ViewConfig> view = NavigationManager::Instance().CurrentView();
    if (!view) return true;
    // Kept in a local because Exclusions returns a new vector at each call, and both iterators
    // compared below must come from the same one.
    const std::vector<ViewConfigId> exclusions = Exclusions();
    return std::ranges::find(exclusions, ViewConfigId(view->Name())) == exclusions.end();
}

void BaseDropdown::Show() {
    // Placed below the view's title, back button and tabs before it drops, rather than over them; see FollowView.
    FollowView();
    if (!_active) {
        _active = true;
        GetObject().SetActive(true);
    }
    _animation->Play(DropDownAnim, {this, &BaseDropdown::OnDropdownHidden});
}

void BaseDropdown::OnCreated() {
    // Read before anything moves the widget, since FollowView measures each drop from here.
    _restPosition = RectTransform::Of(GetObject())->AnchoredPosition();
    _active = false;
    GetObject().SetActive(false);
}

void BaseDropdown::FollowView() {
    RectTransform& transform = *RectTransform::Of(GetObject());
    // Back to rest before measuring; otherwise the drop of the last call would be part of the
    // rectangle and the result would drift. The early returns below also leave the widget here.
    transform.SetAnchoredPosition(_restPosition);
    const Ref<Canvas> canvas = GetObject().GetComponentInParent<Canvas>();
    const Ref<Slice> slice = NavigationManager::Instance().GetSliceManager().TryGetActiveSlice();
    if (!canvas || !slice) return;
    const Rect rest = transform.ScreenRect(canvas->EventCamera());
    if (rest.height <= 0) return;
    // Converts between canvas units and screen pixels. A widget 200 units high that covers 100
    // pixels gives 2 units per pixel, so the gap of 16 units is passed as 8 pixels, and a drop of
    // 30 pixels moves it 60 units down.
    const float unitsPerPixel = transform.Height() / rest.height;
    const float dropPixels = NoticeClearance::DropBelow(slice->GetObject(), rest, kClearanceGapUnits / unitsPerPixel);
    transform.SetAnchoredPosition(_restPosition - Vector2(0.0f, dropPixels * unitsPerPixel));
}

void BaseDropdown::OnDropdownHidden() {
    // Cleared before the callback, so that a Show called from it switches the object on again.
    _active = false;
    GetObject().SetActive(false);
    _onHideFunction();
}

}  // namespace Brantel::Vovezur
