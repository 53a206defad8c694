#pragma once

#include <optional>
#include "app/scenes/scene.h"
#include "libs/core/singletons/singleton.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "ui/navigation/screen_covers.h"

namespace Brantel {
class IBootstrapStage;
}

namespace Brantel::Vovezur {

class LoadingScreenData;
class PlayerVisualInfo;
struct ChallengeInstanceData;
class SceneData;

/// Takes the player from one gameplay scene to another, behind the loading screen.
class SceneLoading final : public Singleton<SceneLoading>, public SceneChanges {
public:
    /// Starts a change; the arguments after the first may be null. One that is under way gives way, and its
    /// `onFailure` runs. A change with data that fails falls back to the main menu: its `onFailure` runs at the
    /// failure, and again once the menu is there.
    void LoadScene(Scene scene, Shared<LoadingScreenData> screenData, Shared<SceneData> sceneData,
                   Listener<> onSuccess = nullptr, Listener<> onFailure = nullptr);

private:
    class ProxyBootstrapWatcher;

    Shared<const IBootstrapStage> BuildSequence(Scene scene, Shared<SceneData> sceneData);
    Task<> RunChange(Shared<const IBootstrapStage> sequence, Shared<SceneData> sceneData, Listener<> onSuccess,
                     Listener<> onFailure);
    Task<> FallBack(Shared<SceneData> failedData, Listener<> onFailure, CancellationToken token);
    void OnBootstrapStarted() { OnLoadingStarted(); }
    void UnloadUi();

    /// That of the latest change. It stays when a change ends: a failed change starts its fallback before it ends,
    /// and forgetting the source then would leave the fallback beyond the reach of a newer change.
    CancellationTokenSource _cancellationTokenSource;
};

namespace SceneLoadingDefault {

/// Goes to the main menu of the featured city, and opens `defaultView` over it unless that is empty.
void Load(Listener<> onSuccess = nullptr, Listener<> onFailure = nullptr, std::string_view defaultView = {});

}  // namespace SceneLoadingDefault

namespace SceneLoadingChallenge {

/// Goes to the runner scene of a challenge, in its city, with its game mode and the crew that `playerInfo` names. A
/// game mode that the game data lacks loads nothing and calls neither listener. On success the challenge counts as
/// started; on failure paid access is given back.
void LoadChallenge(Shared<ChallengeInstanceData> challenge, Shared<PlayerVisualInfo> playerInfo,
                   Listener<> onSuccess = nullptr, Listener<> onFailure = nullptr);

}  // namespace SceneLoadingChallenge

/// What the runner scene starts with, and falls back to.
Shared<SceneData> MakeDefaultSceneData();

}  // namespace Brantel::Vovezur
