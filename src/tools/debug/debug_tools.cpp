/*
 * Implements test helpers that are largely independent of each other: boot steps that fail or
 * wait, a dummy scene, an ad check, a random generator check and the console bridge's single
 * instance. The run debug system is hooked in through a factory set during static initialization.
 * The dummy scene's boot queues its view, whose back button loads the default scene. The ad check
 * gathers answers into flags, and whichever answer completes the set ends the profiling.
 */
#include "tools/debug/debug_tools.h"

#include "ads/ad_manager.h"
#include "ads/data/ad_user_data.h"
#include "ads/services/ad_request.h"
#include "app/boot/generic_steps.h"
#include "app/scenes/scene_loading.h"
#include "core/async/cancellation_extensions.h"
#include "core/random/random_gen.h"
#include "libs/boot/bootstrap_builder.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kFakeUserLevel = 999;
constexpr int kFakeUserAge = 18;
constexpr int kFakeUserDaysOld = 7;

// Each factory call makes a new system, so its frame count starts again at 0.
const bool registered = [] {
    RunDebugSystem::SetFactory([]() -> Shared<IGenericSystem> { return MakeShared<MainRunDebugSystem>(); });
    return true;
}();

}  // namespace

DESCRIBE(MainRunDebugSystemData) {}
DESCRIBE(DummySceneContext) {}
DESCRIBE(DummySceneSlice) {
    FIELD(_backButton);
    // Its click does nothing, so the dummy screen leaves it out.
    FIELD(_addressablesButton, OptionalReference());
}
DESCRIBE(AdsTestingInitializer) {}

Task<> DEBUG_BootstrapCrashStep::DoExecute() {
    if (_scene != Scene::MainRunner) throw Exception(std::string(kMessage));
    co_return;
}

Task<> DEBUG_BootstrapDelayStep::DoExecute() {
    co_await DelayMilliseconds(_delay);
}

Shared<const IBootstrapStage> DummySceneContext::CreateBootstrapSequence() {
    BootstrapSequenceBuilder sequence(SceneId());
    AddItem<BootstrapCallback>(sequence, "OpenView", this,
                               [] { NavigationManager::Instance().QueueNavigation(kView); });
    return sequence.Build();
}

void DummySceneSlice::OnEnabled() {
    Slice::OnEnabled();
    // Paired with the RemoveAll in OnDisabled: without that, a slice enabled a second time would
    // hold two handlers, and one click would load the scene twice.
    if (_backButton) _backButton->OnClick.Add(this, &DummySceneSlice::OnBack);
}

void DummySceneSlice::OnDisabled() {
    // The addressables button has nothing to do.
    if (_backButton) _backButton->OnClick.RemoveAll(this);
    Slice::OnDisabled();
}

void DummySceneSlice::OnBack() {
    SceneLoadingDefault::Load();
}

void AdsTestingInitializer::OnStart() {
    Ads::AdManager& ads = Ads::AdManager::Instance();
    // Subscribed before Initialize, so that an event raised during that call is not missed.
    ads.OnProviderInitialized.Add(this, [this] {
        _sdkInitialized = true;
        OnReady();
    });
    const Log log(LogChannels::Engine("AdManager", LogLevel::Error));
    auto user = MakeShared<Ads::AdUserData>("FAKE_ID", kFakeUserLevel, kFakeUserAge, 0, false,
                                            Clock::LocalNow().AddDays(-kFakeUserDaysOld));
    if (!ads.IsInitialized()) ads.Initialize(log, user, /*disableAutoAdLoading=*/false);
    // A manager that was started earlier may have raised its event before this component
    // subscribed, so the flag is taken from its state. OnReady is not needed here, as the ads are
    // requested only below and their callbacks call it.
    if (ads.IsInitialized()) _sdkInitialized = true;
    _tokenSource.emplace();
    ads.RequestInterstitial(std::string(kInterstitialPlacement), Ads::RequestType::Multiple, _tokenSource,
                            Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                                // Set by any answer, while the next flag needs Success. A failed
                                // answer leaves loaded true and ready false, so AllReady stays
                                // false; a later answer overwrites the ready flag.
                                _interstitialLoaded = true;
                                _interstitialReady = response.Status == Ads::ResponseStatus::Success;
                                OnReady();
                            }));
    ads.RequestRewardedAd(std::string(kRewardedPlacement), Ads::RequestType::Multiple, _tokenSource,
                          Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                              _rewardedReady = response.Status == Ads::ResponseStatus::Success;
                              OnReady();
                          }));
}

void AdsTestingInitializer::OnDestroyed() {
    // The handler captures this, so it must not outlive the component. HasInstance comes first so
    // that teardown does not ask for a manager that is not there.
    if (Ads::AdManager::HasInstance()) Ads::AdManager::Instance().OnProviderInitialized.RemoveAll(this);
    CancelAndDispose(_tokenSource);
}

void AdsTestingInitializer::OnReady() {
    if (AllReady()) Diagnostics::Info(Testlab::TestLabProfilerMetrics::Instance().Finish());
}

std::string MTRandomGenTest::TestIncrement() {
    constexpr uint32_t kSeed = 123554;
    constexpr int kWarmUpDraws = 10000;
    constexpr int kComparedDraws = 100;
    MTRandomGen first(kSeed, 0);
    for (int draw = 0; draw < kWarmUpDraws; ++draw)
        first.NextUint();
    // Must be built after the warm-up and before the first compared draw: it takes the seed and
    // increment as they stand after 10000 draws, and a draw on first in between would shift the
    // two sequences apart.
    MTRandomGen second(first.Seed(), first.SeedIncrement());
    std::string failures;
    for (int draw = 0; draw < kComparedDraws; ++draw) {
        const uint32_t a = first.NextUint();
        const uint32_t b = second.NextUint();
        // Draws are numbered from the start of the first generator, so a mismatch at draw 3 is
        // reported as 10003.
        if (a != b) failures += fmt::format(" Increment: {} {}/{} FAIL\n", kWarmUpDraws + draw, a, b);
    }
    return failures.empty() ? "MTRandomGenTest.TestIncrement: SUCCESS"
                            : "MTRandomGenTest.TestIncrement: FAILED\n" + failures;
}

}  // namespace Brantel::Vovezur

namespace Brantel::DebugConsole {

// Empty until something assigns it. Calling an empty std::function throws std::bad_function_call,
// so it has to be tested before a call.
std::function<DebugConsoleBridge::GameInfo()> DebugConsoleBridge::GameInfoProvider;

DebugConsoleBridge& DebugConsoleBridge::Instance() {
    static DebugConsoleBridge instance;
    return instance;
}

DESCRIBE(DebugConsoleInitializer) {}
DESCRIBE_ENUM(SelectedTouchDetector, NONE, TWO_FINGER_SWIPE_DOWN, THREE_FINGERS_HELD, SINGLE_FINGER_HELD);
DESCRIBE(DebugConsoleSettings) {
    ATTRIBUTE(SettingsAttribute("debug-console-settings"));
    ATTRIBUTE(
        SettingsPresentationAttribute("Debug Console", "Small collection of debug console settings you can override."));
    FIELD(AutoSetGameVersion, SettingsDefaultAttribute("true"));
    FIELD(EnableInEditor, SettingsDefaultAttribute("true"));
    FIELD(GameVersion);
    FIELD(OpenAndCloseKeys);
    FIELD(ShowOnException, SettingsDefaultAttribute("true"));
    FIELD(TouchDetector, SettingsDefaultAttribute("THREE_FINGERS_HELD"));
    FIELD(MobileScaleFactorPortrait, SettingsDefaultAttribute("0.8"));
    FIELD(MobileScaleFactorLandscape, SettingsDefaultAttribute("1"));
    FIELD(ShowSeparateExceptionButton, SettingsDefaultAttribute("true"));
    FIELD(ShowSeparateAssertButton, SettingsDefaultAttribute("true"));
}

}  // namespace Brantel::DebugConsole
