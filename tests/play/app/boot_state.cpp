// What scripts can see of the boot and the scenes, and a way to change the scene.

#include <nlohmann/json.hpp>
#include "app/app_managers.h"
#include "app/boot/boot_step.h"
#include "app/boot/bootstraps_loader.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/native_loading_screen.h"
#include "platform/base/type.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// The function itself is handed over, not its result, so the running steps can be read afresh
// whenever pending work is looked at.
const PendingWork kBootSteps(&LoggedBootstrapExecuteable::RunningSteps);

const StateKey kBoot("boot", []() -> nlohmann::json {
    // Failure is tested first, so a failed boot reads "failed" whatever BootstrapDone says.
    if (BootstrapsLoader::BootstrapFailed()) return "failed";
    return BootstrapsLoader::BootstrapDone() ? "done" : "running";
});

const StateKey kScene("scene", []() -> nlohmann::json {
    // The managers may not exist yet, and there may be no current scene; in both cases "current"
    // is an empty string.
    const Ref<SceneContext> current = AppManagers::HasInstance() ? AppManagers::Scenes().Current() : nullptr;
    const Ref<NativeLoadingScreen> cover = NativeLoadingScreen::Instance();
    // The cover counts only if the loading screen exists and is active and enabled.
    return {{"current", current ? SceneName(current->SceneEnumType()) : ""},
            {"loading", SceneLoading::Instance().Loading()},
            {"covered", cover && cover->IsActiveAndEnabled()}};
});

const DriverCommand kChangeScene("change-scene SCENE", [](Driver&, CommandArguments& arguments) {
    // A name that is not one of the enum's gives no value and fails the script before any load
    // begins.
    const std::optional<Scene> scene = ParseEnum<Scene>(arguments.Word());
    if (!scene) throw ScriptFailure("there is no such scene");
    // The runner's scene goes through its own default load, and the return keeps it from being
    // loaded a second time below. No frames are run here, so the command ends without waiting for
    // the new scene.
    if (*scene == Scene::MainRunner) return SceneLoadingDefault::Load();
    SceneLoading::Instance().LoadScene(*scene, nullptr, SceneData::NoData());
});

}  // namespace

}  // namespace Brantel::Testing
