/*
 * Works out how far a notice must move down the screen to uncover the marked parts of a view,
 * using the screen rectangle that each marker reports for itself.
 */
#include "ui/notices/notice_clearance.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"

namespace Brantel::Vovezur {

DESCRIBE(NoticeClearance) {}

float NoticeClearance::DropBelow(const SceneObject& view, const Rect& rest, float gapPixels) {
    std::vector<Rect> parts;
    for (const Ref<NoticeClearance>& clearance : view.GetComponentsInChildren<NoticeClearance>()) {
        if (const std::optional<Rect> part = clearance->ScreenRect()) parts.push_back(*part);
    }
    // Highest top edge first, because the single pass below only ever moves the card down.
    std::ranges::sort(parts, [](const Rect& a, const Rect& b) { return a.Max().y > b.Max().y; });
    float drop = 0.0f;
    for (const Rect& part : parts) {
        // Tests the card where the parts so far have pushed it. With a card from 900 to 1000, a
        // gap of 10 and a title from 920 to 980, the drop is 1000 - 920 + 10 = 90. The card then
        // spans 810 to 910 and meets tabs from 850 to 900, which add 910 - 850 + 10 = 70. At 160
        // its top is 840, 10 below the tabs.
        Rect card = rest;
        card.y -= drop;
        if (card.Overlaps(part)) drop += card.Max().y - part.Min().y + gapPixels;
    }
    return drop;
}

std::optional<Rect> NoticeClearance::ScreenRect() const {
    const RectTransform* transform = RectTransform::Of(GetObject());
    const Ref<Canvas> canvas = GetObject().GetComponentInParent<Canvas>();
    if (!transform || !canvas || !GetObject().IsActiveInHierarchy()) return std::nullopt;
    return transform->ScreenRect(canvas->EventCamera());
}

}  // namespace Brantel::Vovezur
