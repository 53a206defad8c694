/*
 * Turns layout requests into at most one rebuild per root. `MarkDirty` queues rectangles,
 * `RebuildDirty` drains the queue in rounds, and `RebuildQueue` maps the entries to the topmost
 * connected group and lays out from there. `Arrange` walks down setting sizes, while `Measure`
 * answers what a rectangle asks for and is what fitters and groups build on. The queue, the list
 * of roots and the `rebuilding` flag are shared by the whole program.
 */
#include "platform/canvas/layout/layout.h"

#include <algorithm>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/canvas/layout/fitters.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/layout_group.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

// One layout can upset another below it. Layouts that never settle carry on in the next frame.
constexpr int kMostRounds = 12;

struct LayoutRoot {
    int depth;
    RectTransform* rect;
};

std::vector<Ref<RectTransform>> queue;
std::vector<LayoutRoot> roots;
bool rebuilding = false;

const ResetStep kReset([] { queue.clear(); });

enum class Reach { Groups, Everything };

// Fitters run before the group because the group divides the room its own rectangle has, and
// children come last because the group sets their sizes. The aspect fitter runs second, so it has
// the last word where both fitters set an axis.
void Arrange(const SceneObject& object, RectAxis axis, Reach reach) {
    if (auto* fitter = FindEnabled<SizeFitter>(object)) fitter->Fit(axis);
    if (auto* fitter = FindEnabled<AspectFitter>(object)) fitter->Fit(axis);
    auto* group = FindEnabled<LayoutGroup>(object);
    if (group != nullptr) group->Arrange(axis);
    // A child without a group has had its own fitters run by now, but the walk goes no deeper.
    if (group == nullptr && reach == Reach::Groups) return;
    // By index, because a listener to a resize may change the children.
    for (size_t i = 0; i < object.ChildSpan().size(); ++i) {
        if (object.ChildSpan()[i]->IsActiveSelf()) Arrange(*object.ChildSpan()[i], axis, reach);
    }
}

// The whole subtree finishes X before Y starts, since heights can depend on widths, as the row
// count of a grid does.
void Rebuild(const RectTransform& rect, Reach reach) {
    Arrange(rect.GetObject(), kAxisX, reach);
    Arrange(rect.GetObject(), kAxisY, reach);
}

/// The top of the unbroken chain of groups above the rectangle.
LayoutRoot RootOf(RectTransform& rect) {
    // The depth counts the ancestors above the root itself: it stays 0 while the chain lasts.
    // Starting from any member of one chain therefore yields the same root and depth.
    LayoutRoot root{0, &rect};
    bool inChain = true;
    for (SceneObject* above = rect.GetObject().ParentPointer(); above != nullptr; above = above->ParentPointer()) {
        const LayoutGroup* group = inChain ? FindEnabled<LayoutGroup>(*above) : nullptr;
        inChain = group != nullptr;
        if (inChain) {
            root.rect = &group->GetRectTransform();
        } else {
            ++root.depth;
        }
    }
    return root;
}

float ContentSize(const SceneObject& object, RectAxis axis) {
    // A group's background image has no say.
    if (auto* group = FindEnabled<LayoutGroup>(object)) return group->PreferredSize(axis);
    auto* content = FindEnabled<ILayoutContent>(object);
    return content != nullptr ? content->PreferredSize(axis) : 0;
}

const LayoutElement* LeadingElement(const SceneObject& object) {
    const LayoutElement* leading = nullptr;
    for (const auto& component : object.ComponentSpan()) {
        const auto* element = component->IsEnabled() ? dynamic_cast<LayoutElement*>(component.get()) : nullptr;
        // The strict comparison lets the first of several equal priorities win.
        if (element != nullptr && (leading == nullptr || element->Priority() > leading->Priority())) leading = element;
    }
    return leading;
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    // The flag keeps a rectangle from being queued twice.
    if (rect._layoutQueued || !rect.GetObject().IsActiveInHierarchy()) return;
    rect._layoutQueued = true;
    queue.emplace_back(&rect);
}

void Layout::RebuildDirty() {
    // A listener may call this during a rebuild. Going on would clear `roots` while it is being
    // walked; what the listener queued is picked up by a later round.
    if (rebuilding) return;
    rebuilding = true;
    for (int round = 0; round < kMostRounds && !queue.empty(); ++round) {
        Diagnostics::Guard(&RebuildQueue);
    }
    rebuilding = false;
}

void Layout::RebuildQueue() {
    roots.clear();
    for (const Ref<RectTransform>& rect : queue) {
        if (!rect) continue;
        // Cleared before any arranging, so that a change made during the rebuild can queue the
        // rectangle again for the next round.
        rect->_layoutQueued = false;
        roots.push_back(RootOf(*rect));
    }
    queue.clear();
    // Shallow roots go first because they may resize deeper ones. The id brings entries for the
    // same root together, which `unique` needs as it drops only neighbouring duplicates.
    const auto order = [](const LayoutRoot& root) {
        return std::pair(root.depth, root.rect->GetObject().InstanceId());
    };
    std::ranges::sort(roots, {}, order);
    roots.erase(std::ranges::unique(roots, {}, &LayoutRoot::rect).begin(), roots.end());
    for (const LayoutRoot& root : roots) {
        Rebuild(*root.rect, Reach::Groups);
    }
}

void Layout::RebuildNow(RectTransform& rect) {
    // The queue and its flags stay untouched, so a rectangle already queued is laid out again by
    // the next `RebuildDirty`.
    Rebuild(rect, Reach::Everything);
}

LayoutSize Layout::Measure(const RectTransform& rect, RectAxis axis) {
    const SceneObject& object = rect.GetObject();
    const LayoutElement* element = LeadingElement(object);
    const auto* sizeFitter = FindEnabled<SizeFitter>(object);
    const bool fitted = sizeFitter != nullptr && sizeFitter->Fits(axis);
    // A fitted axis takes its size from the content, so its anchors do not count as stretching.
    const bool stretches = rect.Stretches(axis) && !fitted;

    if (element != nullptr && element->Sizes(axis)) {
        // Unset values are negative and become 0 here. With a minimum of 50, no preferred size and
        // content of 30, the result is 50 for both.
        const float min = std::max(element->Min(axis), 0.0f);
        const bool hasPreferred = element->Preferred(axis) >= 0;
        const float preferred = hasPreferred ? element->Preferred(axis) : ContentSize(object, axis);
        const float flexible = std::max(element->Flexible(axis), 0.0f);
        return {min, std::max(min, preferred), flexible, flexible > 0 || (stretches && !hasPreferred)};
    }
    const auto* aspectFitter = FindEnabled<AspectFitter>(object);
    // The present size serves as minimum and preferred alike, so that a group does not shrink or
    // stretch what the rectangle or its aspect fitter has settled.
    if ((!stretches && !fitted) || (aspectFitter != nullptr && aspectFitter->Decides(axis))) {
        const float size = rect.Size()[axis];
        return {size, size, 0, false};
    }
    const float content = ContentSize(object, axis);
    // A fitted rectangle may not shrink below its content, whereas a stretching one may shrink to
    // nothing.
    return {fitted ? content : 0, content, 0, stretches};
}

}  // namespace Brantel
