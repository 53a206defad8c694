#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "platform/base/type.h"
#include "tests/play/registry.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The tooltips on screen, oldest first: the context or caller that owns each, its hint's id and the place it points
/// at.
const StateKey kTooltips("tooltips", []() -> nlohmann::json {
    nlohmann::json tooltips = nlohmann::json::array();
    if (!AppManagers::HasInstance()) return tooltips;
    for (const Ref<TooltipView>& view : AppManagers::Tooltips().ActiveTooltips()) {
        if (!view) continue;
        tooltips.push_back({{"context", view->ContextName()},
                            {"id", view->TooltipId()},
                            {"location", std::string(EnumName(view->Location()))}});
    }
    return tooltips;
});

}  // namespace
}  // namespace Brantel::Testing
