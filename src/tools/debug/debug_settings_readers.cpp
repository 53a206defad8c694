// What the debug game settings steer besides the debug content: the backend environment, the source of the game
// data, the experiment, the player's region, the first run's tutorial, the feature toggles, whether the game stops
// while its window is in the background and whether a courier without its look runs as a silhouette. Only builds
// with the debug tools have this file, so a settings file cannot change any of it in a release build.
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_time.h"
#include "backend/abtesting/daraver_ab_testing_handler.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/gamedata/general_data.h"
#include "backend/rest/app_services.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/time/time_scale_controller.h"
#include "libs/core/settings/settings.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "privacy/localization/app_language.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/scene/character_boot_steps.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

using Meta::DebugInGameSettings;

Shared<DebugInGameSettings> DebugSettings() {
    return Settings::Fetch<DebugInGameSettings>();
}

std::string ServiceKey(std::string_view defaultKey) {
    return DebugSettings()->GetMetaServerKeyOverride(defaultKey);
}

void ApplyTutorialState(const Shared<ProfileModel>& profile) {
    if (!profile || !profile->Tutorial) return;
    switch (DebugSettings()->TutorialState) {
        case Meta::TutorialDebugState::Skip:
            if (!profile->Tutorial->IsTutorialSetCompleted(TutorialID::FTUERun)) {
                profile->Tutorial->SkipTutorialOverride(TutorialID::FTUERun, AppCore::Time().UTCTime());
            }
            break;
        case Meta::TutorialDebugState::ForcePlay:
            profile->Tutorial->ClearCompletedData(TutorialID::FTUERun);
            break;
        case Meta::TutorialDebugState::Default:
            break;
    }
}

/// The experiment and variant that the content service reports, whatever the player was assigned, or when the
/// assignment failed. Either may be set alone; the other keeps what the service said.
void ApplyExperimentOverride(std::optional<Daraver::ClientExperiment>& experiment) {
    const Shared<DebugInGameSettings> settings = DebugSettings();
    if (settings->Experiment.empty() && settings->Variant.empty()) return;
    Daraver::ClientExperiment forced = experiment.value_or(Daraver::ClientExperiment());
    if (!settings->Experiment.empty()) forced.Experiment = settings->Experiment;
    if (!settings->Variant.empty()) forced.Variant = settings->Variant;
    Diagnostics::Warning(Format("[DebugInGameSettings] The experiment is forced to {0}", forced.ToString()));
    experiment = std::move(forced);
}

/// The device's region, which the profile, the region rules and the support form take, as if the device said so.
void ApplyDebugRegion() {
    const std::string region = Strings::ToLower(DebugSettings()->DebugRegion);
    if (region.empty()) return;
    AppCore::Instance().Language().DeviceRegion = region;
}

/// A developer who leaves the window finds the whole game where it was, menus and timers included, not only the run.
void PauseOnFocusLoss() {
    static Object listener;
    const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle();
    if (!lifeCycle) return;
    lifeCycle->OnApplicationFocusEvent.RemoveAll(&listener);
    if (!DebugSettings()->PauseOnFocusLoss) return;
    lifeCycle->OnApplicationFocusEvent.Add(&listener, [](bool focused) {
        TimeScaleController::ChangeTimeScale(TimeScaleKey::Debug, focused ? 1.0f : 0.0f);
    });
}

/// Runs as the backend's services are set up, before the boot loads the manifest and the profile.
void ApplyToServices(AppServices& /*services*/) {
    ApplyDebugRegion();
    PauseOnFocusLoss();
    if (!AppManagers::HasInstance()) return;
    if (DebugSettings()->GameDataType == Meta::GameDataType::Local) AppManagers::Daraver().ForceLocal();
    AppManagers::Profiles().OnProfileLoaded.Add(&ApplyTutorialState);
}

void ApplyFeatureToggleOverride(VovezurGameData& gameData) {
    const Meta::FeatureToggleOverride toggles = DebugSettings()->FeatureToggleOverride;
    if (toggles == Meta::FeatureToggleOverride::AsIs || !gameData.General) return;
    const bool enabled = toggles == Meta::FeatureToggleOverride::Enabled;
    for (auto& [id, entry] : gameData.General->FeatureToggles) {
        entry.Enabled = enabled;
        // A forced toggle asks for nothing more of the player or the device.
        if (enabled) entry.Requirements = entry.AndroidRequirements = entry.iOSRequirements = nullptr;
    }
}

/// A courier whose look is missing, such as one that the content injector found only as a folder of art, runs as a
/// silhouette rather than giving way to the default courier.
bool PlaysFallbackCharacters() {
    return DebugSettings()->EnableFallbackCharacters;
}

const bool registered = [] {
    DaraverDataManager::SetServiceKeyOverride(&ServiceKey);
    BootstrapCharacterLoading::SetPlaysFallbackCharacters(&PlaysFallbackCharacters);
    DaraverABTestingHandler::SetExperimentOverride(&ApplyExperimentOverride);
    AppServices::AddInitializer(&ApplyToServices);
    GameDataManager::AddDataPreparer(&ApplyFeatureToggleOverride);
    return true;
}();

}  // namespace
}  // namespace Brantel::Vovezur
