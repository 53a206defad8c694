#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/systems/system_provider.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/powers/power.h"
#include "runner/powers/power_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/states/runner_state_machine.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

CoreRunnerManager* Runner() {
    return AppManagers::HasInstance() ? &AppManagers::CoreRunner() : nullptr;
}

/// The state's name, such as "Playing"; null outside the runner scene or before its route is ready.
const StateKey kRunnerState("runnerState", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>();
    if (!scene || !scene->StateMachine()) return nullptr;
    return EnumName(scene->StateMachine()->CurrentStateType());
});

/// The points of the current run, or of the last one until the next starts.
const StateKey kScore("score", []() -> nlohmann::json {
    CoreRunnerManager* runner = Runner();
    return runner ? nlohmann::json(runner->RunSessionData().Points.Current.Value()) : nullptr;
});

const StateKey kMultiplier("multiplier", []() -> nlohmann::json {
    CoreRunnerManager* runner = Runner();
    return runner ? nlohmann::json(runner->RunMultiplier().TotalValue()) : nullptr;
});

/// With the bonus coins.
const StateKey kRunCoins("runCoins", []() -> nlohmann::json {
    CoreRunnerManager* runner = Runner();
    return runner ? nlohmann::json(runner->RunSessionData().TotalCoins()) : nullptr;
});

/// The ids of the powers that run, as the power system reports them.
const StateKey kActivePowers("activePowers", []() -> nlohmann::json {
    const Ref<PowerSystem> powers = GetSystem<PowerSystem>();
    if (!powers) return nlohmann::json::array();
    nlohmann::json ids = nlohmann::json::array();
    for (const Ref<Power>& power : powers->Powers()) {
        if (power && (power->IsActive() || power->Status() == Power::StatusType::Paused))
            ids.push_back(std::string(power->PowerId()));
    }
    return ids;
});

/// Of the default game mode.
const StateKey kHighScore("highScore", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    return AppManagers::Profiles().Current()->Stats->GetDefaultHighScore();
});

}  // namespace
}  // namespace Brantel::Testing
