/*
 * Marks the canvases below a slice for inspection, logs an error when an authoring-only component
 * starts, and looks up widget categories by name.
 */
#include "ui/components/authoring_aids.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "ui/navigation/slice.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(SceneSliceInspector) {}
DESCRIBE(TemplateConnectionBreaker) {}

void SceneSliceInspector::OnCreated() {
    if (!GetComponent<Slice>()) return;
    for (const Ref<Canvas>& canvas : GetComponentsInChildren<Canvas>(Inactive::Include)) {
        // The added component runs this method too, but stops at the check above unless its object
        // is itself a slice.
        canvas->GetObject().GetOrAddComponent<SceneSliceInspector>();
    }
}

void TemplateConnectionBreaker::OnStart() {
    UiLog().ErrorFormat(
        "TemplateConnectionBreaker on {0} is used in a context that it is not meant for. A template may have been "
        "saved with it attached.",
        GetObject().Path());
}

const UIWidgetCategorySettings* UISettings::GetSettings(std::string_view categoryName) const {
    const auto found = std::ranges::find(Categories, categoryName, &UIWidgetCategorySettings::Name);
    // Points into Categories, so it must not be kept across changes to that vector.
    return found == Categories.end() ? nullptr : &*found;
}

}  // namespace Brantel::Vovezur
