#include <utility>

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/time/time_scale_controller.h"
#include "platform/base/type.h"
#include "platform/scene/frame_loop.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/session/tutorial/main_tutorial_system.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/track/route/route_system.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/support/game/first_run.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// Landings that the runner made while a rewind moved it, counted from launch: the rewind ends on one.
int rewindLandings = 0;
Object landingListener;
bool listeningToLandings = false;

void ListenToLandings() {
    if (std::exchange(listeningToLandings, true)) return;
    EventProvider::Motor_Landed.AddListener(&landingListener, [] {
        const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>();
        if (scene && scene->StateMachine()->CurrentStateType() == RunnerStates::BeingMoved) ++rewindLandings;
    });
}

const FrameStep kListenToLandings(FramePhase::Update, &ListenToLandings, 10);

/// What the tutorial is doing: `tutorial.step`, `tutorial.reviving`, whether the first run's is `done`, and how many
/// `rewindLandings` its rewinds ended on.
const StateKey kTutorial("tutorial", []() -> nlohmann::json {
    nlohmann::json state = {{"timeScale", TimeScaleController::TimeScale()}};
    if (AppManagers::HasInstance() && AppManagers::Profiles().Current()) {
        state["done"] = AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(TutorialID::FTUERun);
    }
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    state["active"] = tutorials && tutorials->IsTutorialActive();
    const auto* main = dynamic_cast<const MainTutorialSystem*>(tutorials.Get());
    state["step"] = main ? EnumName(main->CurrentTutorialStep()) : "None";
    const Shared<ITutorialRevive> revive = tutorials ? tutorials->ReviveSystem() : nullptr;
    state["reviving"] = revive && revive->IsReviving();
    state["rewindLandings"] = rewindLandings;
    return state;
});

/// Lets a script play as a player who has left the first run's tutorial behind, as a merged cloud profile does: the
/// tutorial is saved as skipped, its section leaves the track, and the regular main menu comes back.
const DriverCommand kSkipTutorial("skip-tutorial", [](Driver& driver, CommandArguments& /*arguments*/) {
    SkipFirstRunTutorial();
    driver.WaitUntil([]() -> std::optional<std::string> {
        if (RouteSystem::Instance().RouteReady()) return std::nullopt;
        return "the route is being made again";
    });
});

}  // namespace
}  // namespace Brantel::Testing
