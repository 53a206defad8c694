/*
 * Builds the records that tell the runner scene where to play and what failure to report. A runner
 * record is made on demand and stored in the scene's context, so later callers share it.
 */
#include "app/scenes/scene_infos.h"

#include "app/app_managers.h"
#include "app/scenes/scene_context.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {

Shared<BaseRunnerSceneInfo> BaseRunnerSceneInfo::AsDefault() {
    return MakeShared<BaseRunnerSceneInfo>(AppManagers::Cities().GetFeaturedOrBuiltInCity(), DefaultRouteConfig);
}

Shared<BaseRunnerSceneInfo> BaseRunnerSceneInfo::GetOrCreateFromScene(SceneContext& context) {
    // A null record counts as none here, since `GetInfo` returns null for both.
    if (const auto present = context.GetInfo<BaseRunnerSceneInfo>()) return present;
    const Shared<BaseRunnerSceneInfo> created = AsDefault();
    // A challenge's route replaces the default only if it is not empty; otherwise
    // "default_route_config" stays.
    if (const Shared<ChallengeInstanceData> challenge =
            ChallengeInfo::GetChallenge(context.GetInfo<ChallengeInfo>().Get());
        challenge && !challenge->RouteConfig.empty()) {
        created->RouteConfig = challenge->RouteConfig;
    }
    context.AddInfo(created);
    return created;
}

Shared<SceneLoadFailedInfo> SceneLoadFailedInfo::AsPhotoMode() {
    return MakeShared<SceneLoadFailedInfo>(MakeShared<PhotoModeLoadFailedInfo>());
}

Shared<SceneLoadFailedInfo> SceneLoadFailedInfo::AsChallenge() {
    return MakeShared<SceneLoadFailedInfo>(MakeShared<ChallengeLoadFailedInfo>());
}

}  // namespace Brantel::Vovezur
