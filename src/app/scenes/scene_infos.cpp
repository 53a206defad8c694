#include "app/scenes/scene_infos.h"

#include "app/app_managers.h"
#include "app/scenes/scene_context.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {

Shared<BaseRunnerSceneInfo> BaseRunnerSceneInfo::AsDefault() {
    return MakeShared<BaseRunnerSceneInfo>(AppManagers::Cities().GetFeaturedOrBuiltInCity(), DefaultRouteConfig);
}

Shared<BaseRunnerSceneInfo> BaseRunnerSceneInfo::GetOrCreateFromScene(SceneContext& context) {
    if (const auto present = context.GetInfo<BaseRunnerSceneInfo>()) return present;
    const Shared<BaseRunnerSceneInfo> created = AsDefault();
    // TODO(ChallengeInfo): take the route config of the scene's challenge, if it names one.
    context.AddInfo(created);
    return created;
}

}  // namespace Brantel::Vovezur
