#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "platform/scene/world.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/milestones/milestone_widgets.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

const char* KindName(MilestoneType type) {
    switch (type) {
        case MilestoneType::TopRun:
            return "TopRun";
        case MilestoneType::Leaderboard:
            return "Leaderboard";
        case MilestoneType::ScoreMilestone:
            return "ScoreMilestone";
        case MilestoneType::CoinsMilestone:
            return "CoinsMilestone";
        default:
            return "None";
    }
}

/// The run's goal ticker: whether it is `shown`, and then its goal's `kind` ("TopRun", "Leaderboard",
/// "ScoreMilestone"), `title`, whether it was `beaten` before the run and what is `left` to reach; and whether it is
/// `due`: the ticker shows the next goal of its group, or nothing when that group has none that it shows. Which goal
/// that is depends on the day: the week's rivals and the daily challenge. Null outside a run's screen.
const StateKey kMilestone("milestone", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    auto* scene = dynamic_cast<MainRunnerSceneContext*>(AppManagers::Scenes().Current().Get());
    for (const Ref<MilestoneWidgetController>& controller : World::FindAll<MilestoneWidgetController>(Inactive::Skip)) {
        const Shared<MilestoneProvider>& current = controller->CurrentProvider();
        const bool shown = !controller->Hidden() && current;
        // The same look as the ticker's own, which drops the goals that this run has reached.
        const Shared<MilestoneProvider> next = scene ? scene->GetMilestoneProvider(controller->GroupId()) : nullptr;
        const bool nextShows = next && next->Data()->MilestoneType != MilestoneType::CoinsMilestone;
        nlohmann::json state = {{"shown", shown}, {"due", nextShows ? shown && current == next : !shown}};
        if (shown) {
            state["kind"] = KindName(current->Data()->MilestoneType);
            state["title"] = current->GetLocalizedTitle();
            state["beaten"] = current->Data()->IsBeaten;
            state["left"] = current->GetDifference();
        }
        return state;
    }
    return nullptr;
});

}  // namespace
}  // namespace Brantel::Testing
