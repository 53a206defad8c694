/*
 * Lets scripts see which views are open and queue another one. What they see is read from the
 * navigation manager's history stack, and the list of usable views stays empty until navigation
 * has settled. Opening only queues the view, so a script has to wait before it relies on it.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// Bottom first.
std::vector<std::string> History() {
    std::vector<std::string> ids;
    // Before the interface is up there is no manager, and the history is simply empty.
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        for (const NavigationManager::HistoryInfo& entry : navigation->HistoryStack()) {
            ids.push_back(entry.ViewConfigId);
        }
    }
    return ids;
}

bool IsSettled() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    return navigation && navigation->IsReadyForNavigation() && !navigation->HasNavigationQueued();
}

// A view counts as open when it can be used: nothing is moving, and no popup or screen lies over it.
const OpenViews kOpenViews([] {
    std::vector<std::string> ids;
    if (!IsSettled()) return ids;
    const auto& history = NavigationManager::Instance().HistoryStack();
    // From the top down, stopping after the first view that occludes. With A, B, C in the history,
    // C occluding nothing and B occluding, the result is C, B: the occluding view itself is still
    // listed.
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        ids.push_back(entry->ViewConfigId);
        if (entry->View->Occlusion() != ViewOcclusion::None) break;
    }
    return ids;
});

const StateKey kViews("views", []() -> nlohmann::json {
    const std::vector<std::string> history = History();
    return {{"top", history.empty() ? "" : history.back()},
            {"count", history.size()},
            {"history", history},
            {"settled", IsSettled()},
            {"blocked", InteractionBlocker::IsBlocking() || ThinkingOverlay::IsShowing()}};
});

const DriverCommand kOpenView("open-view ID", [](Driver& /*driver*/, CommandArguments& arguments) {
    if (!NavigationManager::TryGetInstance()) throw ScriptFailure("the interface is not up yet; wait for a view first");
    const std::string id = arguments.Word();
    const auto sample = ViewSample::All().find(id);
    // The marker for a view of its own flow is a null function, so it must be ruled out before the
    // call below.
    const bool hasStateInfo = sample != ViewSample::All().end() && sample->second != ViewSample::kOnlyInItsFlow;
    NavigationManager::Instance().QueueNavigation(id, hasStateInfo ? sample->second() : nullptr);
});

}  // namespace
}  // namespace Brantel::Testing
