/*
 * Builds the list of boot steps that leads from launch to the activation of the first scene. The
 * profile load and the content load are created up front and shared: each is an item of the list
 * and is also handed to later steps that depend on it. The helpers append related steps to
 * whichever builder they are given, so the order of the calls is the order of the list.
 */
#include "app/boot/main_sequence.h"

#include "ads/ads_steps.h"
#include "analytics/analytics_steps.h"
#include "app/boot/backend_steps.h"
#include "app/boot/content_steps.h"
#include "app/boot/profile_steps.h"
#include "app/boot/scene_steps.h"
#include "app/scenes/scene_loading.h"
#include "core/events/event_id.h"
#include "identity/identity_steps.h"
#include "messaging/notifications/notifications_boot_step.h"
#include "meta/challenges/challenge_steps.h"
#include "privacy/consent/consent_flow_steps.h"

namespace Brantel::Vovezur {
namespace {

void AddConsentFlow(BootstrapListBuilder& list, const Shared<BootstrapBackgroundStep>& contentLoad,
                    const CancellationTokenSource& cancellation) {
    AddConsentFlowSteps(list, contentLoad, cancellation);
}

// BootstrapFinishProfile has to come first: it makes the loaded profile the current one, and
// BootstrapSanitizeProfile reads the current profile without a check.
void AddProfileFinishing(BootstrapListBuilder& list) {
    AddItem<BootstrapFinishProfile>(list);
    AddItem<BootstrapSanitizeProfile>(list);
    AddItem<BootstrapTryLogCollectiblesInfo>(list);

    AddItem<BootstrapSetAudiencePaymentInformation>(list);

    AddItem<BootstrapSetSessionDataInformation>(list);
}

// `sequence` is the nested sequence that AddAfterProfile opens, not the main list.
void AddServerData(BootstrapListBuilder& sequence) {
    AddItem<BootstrapInitializeSocialProviders>(sequence);
    AddItem<BootstrapTryRefreshAuthToken>(sequence);
    AddItem<BootstrapFetchServerData>(sequence);
    AddItem<BootstrapSubmitPendingScores>(sequence);
}

void AddAfterProfile(BootstrapListBuilder& stage) {
    AddItem<BootstrapUserAttribution>(stage);

    AddItem<BootstrapAdManager>(stage);

    AddItem<BootstrapRequestIDFA>(stage);

    AddUserInputDependentItem(stage, MakeShared<BootstrapInitializeNotifications>());
    AddServerData(stage.AddSequence("sequence_server_data"));
}

}  // namespace

// `sceneData` is moved into the last scene activation and called when that step runs, not while
// the list is built.
Shared<const IBootstrapStage> BuildMainSequence(Scene initialScene, std::function<Shared<SceneData>()> sceneData,
                                                const CancellationTokenSource& cancellation) {
    const auto profileLoad = MakeShared<BootstrapFirePlayerProfileLoad>();
    const auto contentLoad = MakeShared<BootstrapContentCatalogInitialize>();

    BootstrapSequenceBuilder list("sequence_main");
    AddUserInputDependentItem(list, MakeShared<BootstrapStorageWarningCheck>());
    AddItem<BootstrapAssetManagerInitialize>(list);
    AddItem<BootstrapDaraverDefaultManifest>(list);
    AddItem<BootstrapAuthInitialization>(list);
    AddItem(list, profileLoad);
    AddItem(list, contentLoad);
    // For a withdrawn version this step does not complete, so it stands ahead of the scene loads
    // and everything else that such a version must not reach.
    AddItem<BootstrapCheckAppUpdate>(list, contentLoad);
    // Both loads start here and are waited for by the activations near the end, so the steps
    // between them overlap with the loading.
    AddItem<BootstrapFireLoadSceneAsync>(list, Scene::SharedScene);
    AddItem<BootstrapFireLoadSceneAsync>(list, initialScene);
    AddConsentFlow(list, contentLoad, cancellation);
    AddItem<BootstrapAbTestingSetup>(list);
    AddItem<BootstrapDaraverExperiment>(list);
    AddItem<BootstrapFireGameDataLoading>(list);
    // Must stay between the start of the game data loading and the profile finishing, which uses
    // the game data object this step waits for. It gets `profileLoad` so that a failed load ends
    // the wait with its error.
    AddItem<BootstrapSynchronization>(list, profileLoad);
    AddProfileFinishing(list);
    AddAfterProfile(list.AddStage("stage_after_profile"));
    AddItem<BootstrapNotifyProfileLoaded>(list);
    AddItem<BootstrapBuildManagerData>(list);
    AddItem<BootstrapAssetsSyncPoint>(list, contentLoad);
    // The shared scene boots first and is not made the engine's active scene; the initial scene
    // follows and is.
    AddItem<BootstrapSceneActivation>(list, Scene::SharedScene, /*makeCurrent=*/false, cancellation.Token());
    AddItem<BootstrapSceneActivation>(list, initialScene, /*makeCurrent=*/true, cancellation.Token(),
                                      BootstrapSceneActivation::DataSource(std::move(sceneData)));
    AddItem<BootstrapEventDispatch>(list, EventId::BootstrapCompleted);
    return list.Build();
}

}  // namespace Brantel::Vovezur
