// `use-route KEY`: builds the track anew from another route, so that a script can look at chunks of its choice.

#include <optional>
#include <string>

#include <fmt/core.h>

#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "platform/assets/asset.h"
#include "runner/track/route/route_config.h"
#include "runner/track/route/route_system.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// Both checks come before the first change, so an unknown key or a missing runner scene fails the
// script and leaves the present route alone. GenerateRoute takes no key, so the choice has to be
// in the scene info before the call.
void UseRoute(Driver& driver, CommandArguments& arguments) {
    const std::string key = arguments.Word();
    if (!Assets::Find<RouteConfig>(key)) throw ScriptFailure(fmt::format("there is no route config {}", key));
    const Shared<BaseRunnerSceneInfo> info = AppManagers::Scenes().GetInfo<BaseRunnerSceneInfo>();
    if (!info) throw ScriptFailure("the runner scene is not up");
    info->RouteConfig = key;
    RouteSystem::Instance().GenerateRoute();
    // The callback gives nothing once the route is ready, and until then the words for what is
    // still awaited.
    driver.WaitUntil([]() -> std::optional<std::string> {
        if (RouteSystem::Instance().RouteReady()) return std::nullopt;
        return "the route to be built";
    });
}

const DriverCommand kUseRoute("use-route KEY", &UseRoute);

}  // namespace
}  // namespace Brantel::Testing
