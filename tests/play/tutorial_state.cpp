/*
 * Publishes a `tutorial` entry for scripts, filled by a callback from the live managers. Each part
 * is looked up on its own, so the entry can be built before a profile or a tutorial system exists.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/systems/system_provider.h"
#include "core/time/time_scale_controller.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/main_tutorial_system.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// What the tutorial is doing: `tutorial.step`, `tutorial.reviving`, and whether the first run's is `done`.
const StateKey kTutorial("tutorial", []() -> nlohmann::json {
    nlohmann::json state = {{"timeScale", TimeScaleController::TimeScale()}};
    // Without a current profile `done` is left out, not false, so a reader can tell unknown from
    // not completed.
    if (AppManagers::HasInstance() && AppManagers::Profiles().Current()) {
        state["done"] = AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(TutorialID::FTUERun);
    }
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    state["active"] = tutorials && tutorials->IsTutorialActive();
    // With no tutorial system, or one of another type, the cast gives null and the step reads
    // "None".
    const auto* main = dynamic_cast<const MainTutorialSystem*>(tutorials.Get());
    state["step"] = main ? EnumName(main->CurrentTutorialStep()) : "None";
    const Shared<ITutorialRevive> revive = tutorials ? tutorials->ReviveSystem() : nullptr;
    state["reviving"] = revive && revive->IsReviving();
    return state;
});

}  // namespace
}  // namespace Brantel::Testing
