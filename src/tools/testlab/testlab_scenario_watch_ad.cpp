#include "tools/testlab/testlab_scenario_watch_ad.h"

#include <filesystem>

#include "ads/ad_manager.h"
#include "ads/network/house_ad_screen.h"
#include "ads/services/ad_request.h"
#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/cross_promotion_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/video_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/photo_mode/capture/recording/camera_recorder.h"
#include "meta/photo_mode/capture/sharing/content_sharing.h"
#include "platform/base/hold.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/device/screen.h"
#include "platform/device/system_alerts.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "platform/sdk/share_sheet_service.h"
#include "platform/video/video_player.h"
#include "profile/profile_manager.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_configuration_data.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/session/states/runner_states.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/route/route_system.h"
#include "tools/testlab/testlab_benchmark.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// The overlays that show a video over the game: a dimmed screen and the picture in its middle.
constexpr std::string_view kCrossPromoPreview = "testlab_crosspromo_preview";

constexpr std::string_view kVideoPreview = "testlab_video_preview";

constexpr std::string_view kPreviewImage = "previewImage";

/// The file name of the shared picture, as photo mode names its own.
constexpr std::string_view kShareFileName = "TestLabScreenshot.png";

/// The share sheet's button that copies into the shared folder.
constexpr int kCopyToFolder = 1;

constexpr int kRecordingWidth = 270;

constexpr int kRecordingHeight = 480;

constexpr int kRecordingFrameRate = 30;

constexpr int kRecordingMilliseconds = 30000;

Ref<SceneObject> MakePreview(std::string_view key) {
    return Assets::Load<SceneTemplate>(key)->Instantiate();
}

std::optional<RunnerStates> CurrentRunnerState() {
    const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>();
    if (!scene || !scene->StateMachine()) return std::nullopt;
    return scene->StateMachine()->CurrentStateType();
}

bool InState(RunnerStates state) {
    return CurrentRunnerState() == state;
}

bool IsSliceActive(std::string_view name) {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    return navigation && navigation->GetSliceManager().GetActiveSliceIfContains(name);
}

/// The simulated network's close button, once the ad lets the player go.
Ref<Ads::HouseAdScreen> ClosableAd() {
    const Ref<Ads::HouseAdScreen> screen = World::FindFirst<Ads::HouseAdScreen>(Inactive::Include);
    if (!screen) return nullptr;
    const Ref<SceneObject> close = screen->GetObject().FindDescendant("adCloseButton");
    return close && close->IsActiveInHierarchy() ? screen : nullptr;
}

}  // namespace

Task<> TestLabScenarioWatchAd::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // Revives are offered from the second run on: a first, short run comes before, with the offers put back after it.
    ReviveTimeData& revive = GameDataManager::Instance().RunConfiguration()->ReviveTime;
    const ReviveTimeData offers = revive;
    co_await WaitForRunCompleted(Key(), /*disable3DRendering=*/false, kFirstRunMilliseconds, token);
    revive = offers;
    co_await StartRun(token);
    co_await WaitUntil([] { return InState(RunnerStates::Playing); }, token);
    int watched = 0;
    while (watched < _adWatchCount) {
        // A stretch of running first, so that the network has an ad ready; then the next obstacle ends the run.
        SetRunnerSafe(true);
        co_await DelayMilliseconds(RunTimeInMillis / _adWatchCount, token);
        SetRunnerSafe(false);
        // The revive screen comes over the dead runner, or the run ends without an offer.
        co_await WaitUntil([] { return IsSliceActive(kRunReviveSlice) || InState(RunnerStates::EndRun); }, token);
        if (!IsSliceActive(kRunReviveSlice)) break;
        co_await ForceClickWatchReviveAd(token);
        // The ad plays to its end, and then the player closes it.
        co_await WaitUntil([] { return ClosableAd() != nullptr || InState(RunnerStates::EndRun); }, token);
        if (const Ref<Ads::HouseAdScreen> ad = ClosableAd()) ad->Close();
        co_await WaitUntil([] { return InState(RunnerStates::Playing) || InState(RunnerStates::EndRun); }, token);
        if (!InState(RunnerStates::Playing)) break;
        ++watched;
    }
    Require(watched > 0, "no revive was won by watching an ad");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioCrossPromoVideo::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // The video campaign comes with the campaigns that the boot fetched.
    co_await WaitUntil(
        [] {
            const Shared<CrossPromo::Campaign> campaign =
                AppManagers::CrossPromotion().GetActiveCampaign(CrossPromotionPlacement::EndRunPopup);
            return campaign && campaign->Creative && !campaign->IsImageCreative();
        },
        token);
    const Shared<CrossPromo::Campaign> campaign =
        AppManagers::CrossPromotion().GetActiveCampaign(CrossPromotionPlacement::EndRunPopup);
    std::string source = CrossPromo::CrossPromoManager::Instance().GetCachedCreativeContentSource(*campaign);
    if (source.empty()) source = campaign->GetCreativeSource();

    const Ref<SceneObject> preview = MakePreview(kCrossPromoPreview);
    const Ref<CrossPromo::VideoXpRenderer> renderer =
        preview->FindDescendant(kPreviewImage)->GetComponent<CrossPromo::VideoXpRenderer>();
    bool loaded = false;
    bool ended = false;
    std::string error;
    // The listeners hold this run's locals, so they go with it on every way out, a cancellation too.
    const ScopeExit cleanup([this, preview, renderer] {
        if (renderer) {
            renderer->OnLoaded.RemoveAll(this);
            renderer->OnReachedPlayEnd.RemoveAll(this);
            renderer->OnError.RemoveAll(this);
        }
        if (preview) preview->Destroy();
    });
    renderer->OnLoaded.Add(this, [&loaded] { loaded = true; });
    renderer->OnReachedPlayEnd.Add(this, [&ended] { ended = true; });
    renderer->OnError.Add(this, [&error](const std::string& message) { error = message; });
    renderer->Initialize(MakeShared<CrossPromo::VideoDataUrl>(source));
    co_await WaitUntil([&] { return loaded || !error.empty(); }, token);
    Require(error.empty(), "the cross-promotion's video could not be played: " + error);
    renderer->Play();
    co_await WaitUntil([&] { return ended || !error.empty(); }, token);
    const double played =
        renderer->XpRendererTimeHelper().Player ? renderer->XpRendererTimeHelper().Player->PlayedSeconds() : 0;
    Require(error.empty(), "the cross-promotion's video stopped: " + error);
    Require(played > 0, "the cross-promotion's video ended without playing");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioSharing::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    const auto picture = MakeShared<Texture>(Graphics::Capture());
    _target.reset();
    // The sheet may answer after a cancelled run has gone, so the answer goes into the scenario itself.
    Task<bool> share = Sharing::ContentSharing::ShareTexture(
        picture, Sharing::ShareTargetCallback(this, [this](std::string chosen) { _target = std::move(chosen); }),
        std::string(kShareFileName), {}, {}, {});
    // The desktop's share sheet asks where to; the lab copies the picture into the shared folder.
    co_await WaitUntil([&share] { return SystemAlerts::Current() != nullptr || share.IsCompleted(); }, token);
    if (SystemAlerts::Current() != nullptr) SystemAlerts::Answer(kCopyToFolder);
    const bool shared = co_await share;
    Require(shared, "the screenshot was not shared");
    Require(_target == ShareSheetService::kFolderTarget,
            "the share sheet reported the target '" + _target.value_or("none") + "'");
    std::error_code error;
    bool copied = false;
    for (const auto& entry : std::filesystem::directory_iterator(ShareSheetService::SharedFolder(), error)) {
        copied = copied || (entry.path().filename().string().starts_with("TestLabScreenshot") &&
                            entry.path().extension() == ".png" && entry.file_size() > 0);
    }
    Require(copied, "no picture arrived in the shared folder");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioRecording::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    // Records and checks the video rather than ending at once, which would pass a build whose recorder is broken.
    co_await WaitForBootstrapAndMainMenu(token);
    co_await DelayMilliseconds(_startDelay, token);
    Recording::CameraRecorder recorder(kRecordingWidth, kRecordingHeight, kRecordingFrameRate,
                                       /*matchTargetFrameRate=*/false);
    // The world as the main camera sees it, drawn into each video frame.
    recorder.StartRecording([](const Shared<RenderTexture>& target) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        Shared<RenderTexture> previous = camera->Target();
        camera->SetTarget(target);
        camera->Render();
        camera->SetTarget(std::move(previous));
    });
    co_await DelayMilliseconds(kRecordingMilliseconds, token);
    const std::string path = co_await recorder.StopRecording();
    std::error_code error;
    Require(!path.empty() && std::filesystem::file_size(path, error) > 0 && !error, "the recording left no video");
    if (_preview) {
        const double played = co_await PlayPreview(path, token);
        Require(played > 0, "the recording's video did not play");
    }
    Require(recorder.DiscardRecording(path), "the recording could not be deleted");
}

Task<double> TestLabScenarioRecording::PlayPreview(std::string path, CancellationToken token) {
    const Ref<SceneObject> preview = MakePreview(kVideoPreview);
    preview->SetName(Key() + "(Preview Object)");
    // Taken down on every way out, a cancellation too: a failed run leaves the game open for a developer to look at,
    // and a preview left up would dim and cover it with nothing to take it away.
    const ScopeExit cleanup([preview] {
        if (preview) preview->Destroy();
    });
    const Ref<VideoPlayer> player = preview->FindDescendant(kPreviewImage)->GetComponent<VideoPlayer>();
    const Ref<RawImage> image = player->GetObject().GetComponent<RawImage>();
    // Half the screen's pixels each way, each halved as a whole number.
    if (const Ref<Canvas> canvas = preview->GetComponent<Canvas>(); canvas && canvas->ScaleFactor() > 0) {
        const Vector2 pixels(static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2));
        player->GetObject().GetComponent<RectTransform>()->SetSizeDelta(pixels / canvas->ScaleFactor());
    }
    const auto texture = MakeShared<Texture>(Screen::Width(), Screen::Height());
    player->SetTargetTexture(texture);
    image->SetTexture(texture);
    player->SetSource(VideoSource::Url);
    player->SetUrl(path);
    player->Prepare();
    player->Play();
    co_await DelayMilliseconds(kRecordingMilliseconds, token);
    co_return player->IsPrepared() ? player->PlayedSeconds() : 0;
}

Task<> TestLabScenarioInitializeAds::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    Ads::AdManager& ads = Ads::AdManager::Instance();
    co_await WaitUntil([&ads] { return ads.IsInitialized(); }, token);
    // The handlers are fed from the library's answers: left unsubscribed, the flags would never be set and the
    // scenario would pass without an ad ever being ready.
    SdkInitialized();
    ads.RequestInterstitial(std::string(kInterstitialPlacement), Ads::RequestType::Multiple, std::nullopt,
                            Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                                if (response.Status == Ads::ResponseStatus::Success) InterstitialReady();
                            }));
    ads.RequestRewardedAd(std::string(kRewardedPlacement), Ads::RequestType::Multiple, std::nullopt,
                          Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                              if (response.Status == Ads::ResponseStatus::Success) RewardedVideoChanged();
                          }));
    co_await WaitUntil([this] { return _interstitialReady && _rewardedReady; }, token);
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

}  // namespace Brantel::Vovezur::Testlab
