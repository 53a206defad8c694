/*
 * Answers what is visible and tappable by combining canvas state, masks, group alpha and the
 * pointer hit test. `VisibleRect` is the base: the tap queries pick points inside its result and
 * compare what the hit test finds there with the object asked about. The list queries gather
 * components canvas by canvas, from back to front, and then filter them by the same visibility
 * rules. Nothing is cached, so each answer holds for the scene as it is at the call.
 */
#include "platform/canvas/ui_queries.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/base/text.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/input/pointers.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::UiQueries {
namespace {

constexpr float kLeastVisibleAlpha = 0.01f;
/// Fractions of a rectangle, in the order in which they are tried.
constexpr std::array<Vector2, 5> kTapSpots{{{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}};

bool HandlesTaps(const SceneObject& object) {
    return FindEnabled<IPressHandler>(object) != nullptr || FindEnabled<ITapHandler>(object) != nullptr;
}

// A hit counts when it leads to the same receiver, as an icon inside a button does. An object
// without handlers is also reached through its descendants. One with handlers is not: a button
// nested in it takes its own taps, so a hit there belongs to the inner one.
bool Reaches(const Ref<SceneObject>& hit, SceneObject& object) {
    if (!hit) return false;
    if (const Ref<SceneObject> receiver = TapReceiver(object); receiver && receiver == TapReceiver(*hit)) return true;
    return !HandlesTaps(object) && hit->IsDescendantOf(object);
}

/// The components of a class on all canvases that are on screen, from back to front.
template <class T>
std::vector<Ref<T>> OnScreen() {
    // A copy, because it is filtered and sorted below.
    std::vector<Canvas*> canvases(Canvas::All().begin(), Canvas::All().end());
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsOnScreen(); });
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return b->IsInFrontOf(*a); });
    std::vector<Ref<T>> found;
    for (const Canvas* canvas : canvases) {
        for (const Ref<T>& component : canvas->GetComponentsInChildren<T>()) {
            // A search below an outer canvas also finds what lies under a nested one. Keeping only
            // components whose nearest canvas is this one lists each once, at its own canvas's
            // depth.
            if (component->template GetComponentInParent<Canvas>() == canvas) found.push_back(component);
        }
    }
    return found;
}

}  // namespace

std::optional<Rect> VisibleRect(SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const RectTransform* rect = RectTransform::Of(object);
    if (rect == nullptr || !object.IsActiveInHierarchy() || !canvas || !canvas->IsOnScreen()) return std::nullopt;

    Rect visible = rect->ScreenRect(canvas->EventCamera()).Intersection(canvas->PixelRect());
    float alpha = 1;
    // Climbs from the object up to and including the canvas's own object; for a canvas at the root
    // the end is null.
    for (SceneObject* above = &object; above != canvas->GetObject().ParentPointer(); above = above->ParentPointer()) {
        // Alphas multiply along the way: groups of 0.1 and 0.05 give 0.005, below the least
        // visible 0.01, though neither is hidden by itself.
        if (const auto* group = FindEnabled<CanvasGroup>(*above)) alpha *= group->Alpha();
        // A mask clips what is below it, not its own object.
        if (const auto* mask = above != &object ? FindEnabled<RectMask>(*above) : nullptr) {
            const Rect window = mask->GetRectTransform().ScreenRect(canvas->EventCamera());
            // The padding is in canvas units and the window in pixels, hence the scale factor.
            visible = visible.Intersection(Inset(window, mask->Padding() * canvas->ScaleFactor()));
        }
    }
    return alpha >= kLeastVisibleAlpha && !visible.IsEmpty() ? std::optional(visible) : std::nullopt;
}

std::optional<Vector2> ScreenCenter(SceneObject& object) {
    const std::optional<Rect> visible = VisibleRect(object);
    return visible ? std::optional(visible->Center()) : std::nullopt;
}

Ref<SceneObject> TapReceiver(SceneObject& object) {
    SceneObject* receiver = &object;
    while (receiver != nullptr && !HandlesTaps(*receiver)) {
        receiver = receiver->ParentPointer();
    }
    return receiver;
}

std::optional<Vector2> TapPoint(SceneObject& object) {
    const std::optional<Rect> visible = VisibleRect(object);
    if (!visible) return std::nullopt;
    for (const Vector2& spot : kTapSpots) {
        // The spots are fractions of the visible part, not of the whole rectangle, so a
        // half-clipped button is tried where it shows. For a part at (100, 0) sized 200 by 50, the
        // first point is (200, 25) and the second (120, 5).
        const Vector2 point = visible->Min() + visible->Size() * spot;
        if (Reaches(Pointers::HitTest(point).Target, object)) return point;
    }
    return std::nullopt;
}

Ref<SceneObject> CoveredBy(SceneObject& object) {
    const std::optional<Vector2> center = ScreenCenter(object);
    const Ref<SceneObject> hit = center ? Pointers::HitTest(*center).Target : nullptr;
    // Without a centre or a hit, `hit` is null and does not reach the object, so null is returned
    // as well.
    return Reaches(hit, object) ? nullptr : hit;
}

std::vector<Ref<SceneObject>> Tappable() {
    std::vector<Ref<SceneObject>> tappable;
    for (const Ref<RectTransform>& rect : OnScreen<RectTransform>()) {
        SceneObject& object = rect->GetObject();
        // Only objects with handlers of their own are listed; the parts of a button would
        // otherwise appear beside it.
        if (HandlesTaps(object) && TapPoint(object)) tappable.emplace_back(&object);
    }
    return tappable;
}

std::vector<Ref<TextLabel>> VisibleLabels() {
    std::vector<Ref<TextLabel>> labels = OnScreen<TextLabel>();
    std::erase_if(labels, [](const Ref<TextLabel>& label) {
        // Checks the label's own state here, and leaves groups, masks and inactive parents to
        // `VisibleRect`. A text of nothing but tags is blank once they are stripped.
        return !label->IsEnabled() || label->Alpha() < kLeastVisibleAlpha || label->VisibleCharacters() <= 0 ||
               Strings::IsBlank(label->ShownText()) || !VisibleRect(label->GetObject());
    });
    return labels;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<TextLabel>& label : VisibleLabels()) {
        texts.push_back(label->ShownText());
    }
    return texts;
}

std::vector<std::string> TextFaults(SceneObject& root) {
    // Whether a text fits depends on its rectangle, so the layout has to be settled before the
    // labels are asked. A root without a rectangle is checked as it stands.
    if (RectTransform* rect = RectTransform::Of(root)) Layout::RebuildNow(*rect);
    std::vector<std::string> faults;
    for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>()) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{}: \"{}\" {}", label->GetObject().Path(), label->ShownText(), fault));
        };
        // The two checks are independent, so one label can add two lines.
        if (label->Overflows()) report("does not fit");
        if (label->HasMissingCharacters()) report("has a character that no font has");
    }
    return faults;
}

}  // namespace Brantel::UiQueries
