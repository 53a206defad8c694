// A recycling list sizes each slot from its row's layout element and leaves the entry of a row without one empty, so
// a row template that lost its layout element would empty its list without any other sign.

#include <fmt/core.h>

#include "platform/base/diagnostics.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "tests/content_check/content_rule.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel::Testing {
namespace {

void CheckRecyclingRows(const LoadedContent& content) {
    const Ref<SceneObject> holder = World::CreateTemplate("rows");
    for (const LoadedContent::LoadedAsset& asset : content.AllAssets) {
        const Shared<SceneTemplate> original = asset.Value.As<SceneTemplate>();
        if (!original) continue;
        const Ref<SceneObject> copy = original->Instantiate(holder);
        const auto element = copy->GetComponent<Vovezur::UIRecycleScrollingElement>();
        if (element && !Vovezur::UIRecycleScrollingSlot::TemplateLayout(*element)) {
            Diagnostics::Error(
                fmt::format("{}: a list row needs a LayoutElement with its preferred size", asset.Entry->Key));
        }
    }
}

const ContentRule kRecyclingRows("recycling rows", &CheckRecyclingRows);

}  // namespace
}  // namespace Brantel::Testing
