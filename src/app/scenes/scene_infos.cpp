#include "app/scenes/scene_infos.h"

#include "app/scenes/scene_context.h"

namespace Brantel::Vovezur {

Shared<BaseRunnerSceneInfo> BaseRunnerSceneInfo::AsDefault() {
    // TODO(CitiesManager): the featured city, or else the built-in one.
    const Shared<CityEntry> city;
    return MakeShared<BaseRunnerSceneInfo>(city, DefaultRouteConfig);
}

Shared<BaseRunnerSceneInfo> BaseRunnerSceneInfo::GetOrCreateFromScene(SceneContext& context) {
    if (const auto present = context.GetInfo<BaseRunnerSceneInfo>()) return present;
    const Shared<BaseRunnerSceneInfo> created = AsDefault();
    // TODO(ChallengeInfo): take the route config of the scene's challenge, if it names one.
    context.AddInfo(created);
    return created;
}

}  // namespace Brantel::Vovezur
