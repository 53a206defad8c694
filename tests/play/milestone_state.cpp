#include <nlohmann/json.hpp>

#include "platform/scene/world.h"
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

/// The goal that the run's first shown ticker puts before the player: its `kind` ("TopRun", "Leaderboard",
/// "ScoreMilestone"), its `title`, whether it was `beaten` before the run and what is `left` to reach; null while no
/// ticker shows one, as in the first run's tutorial.
const StateKey kMilestone("milestone", []() -> nlohmann::json {
    for (const Ref<MilestoneWidgetController>& controller : World::FindAll<MilestoneWidgetController>(Inactive::Skip)) {
        const Shared<MilestoneProvider>& provider = controller->CurrentProvider();
        if (controller->Hidden() || !provider) continue;
        return {{"kind", KindName(provider->Data()->MilestoneType)},
                {"title", provider->GetLocalizedTitle()},
                {"beaten", provider->Data()->IsBeaten},
                {"left", provider->GetDifference()}};
    }
    return nullptr;
});

}  // namespace
}  // namespace Brantel::Testing
