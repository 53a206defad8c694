/*
 * Gathers the player's identity, statistics, privacy answers and account age into one
 * `AdUserData`, then starts the ad manager with it. On the way it copies request limits and
 * timings from the game data into the active ad configuration. Both must be complete before
 * `Initialize` is called, which is why that call comes near the end. The two audio handlers are
 * subscribed after it and from then on follow the manager's opened and closed events.
 */
#include "ads/ads_steps.h"

#include "ads/ad_manager.h"
#include "ads/configuration/ad_configuration.h"
#include "ads/mediation/mediation_ad_configuration.h"
#include "ads/placements/ad_placements_data.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "backend/content/daraver_data_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "identity/identity_model.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "presentation/audio/audio_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr const char* kForceCoppaOnlyKey = "force_coppa_only";

// Narrows a 64-bit statistic without wrapping: 3,000,000,000 becomes 2,147,483,647, and -5 becomes
// 0.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

void MuteForAd() {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->MixerController().RequestMute(MuteReason::AdPlaying);
}

// Looks the audio manager up again instead of keeping it from `MuteForAd`, since it may have gone
// while the ad was open. The mute is withdrawn under the same reason it was requested with, and
// only then are the audio settings reset.
void UnmuteAfterAd() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    audio->MixerController().UnregisterMute(MuteReason::AdPlaying);
    audio->ResetAudioSettings();
}

}  // namespace

Task<> BootstrapAdManager::DoExecute() {
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    const DateTime creationDate = profile->Identity->CreationDate;
    const int totalRuns = ClampToInt(profile->Stats->GetUserStat(UserStatKind::TotalRuns));
    const int totalPurchases = ClampToInt(profile->Stats->GetUserStat(UserStatKind::TotalIAPs));

    Ads::AdParameters parameters;
    // Both times are in UTC before the subtraction, otherwise the local offset would count as
    // account age. Integer division drops the fraction: 90.7 seconds give 90. A device clock
    // behind the creation date gives a negative lifetime, which the clamp below keeps.
    const int64_t lifetimeSeconds =
        (AppCore::Time().UTCTime() - creationDate.ToUniversalTime()).Ticks() / TimeSpan::kTicksPerSecond;
    parameters.Set("accountLifetime",
                   static_cast<int32_t>(std::clamp<int64_t>(lifetimeSeconds, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max())));

    DataProtectionManager& dataProtection = AppManagers::DataProtection();
    const bool consent = dataProtection.IsConsentGiven();
    int age = dataProtection.GetAge();
    // An invalid age is reported but does not stop the boot. The replacement must happen before
    // `AdUserData` is built, as that takes the age by way of its constructor.
    if (!DataProtectionManager::AgeIsValid(age)) {
        const std::optional<DateTime> registered = dataProtection.GetRegistrationDate();
        CrashReporter::LogVovezurException(
            Format("Age Registered in game is invalid {0} && {1}", age,
                   registered ? registered->ToString("d") : "unknown registration date"));
        age = 1;
    }

    std::string userId = AppManagers::Auth().GetUserId();
    // A player without an auth id is known to the ads by the profile's id instead.
    if (userId.empty()) userId = profile->Identity->ProfileID;

    auto user = MakeShared<Ads::AdUserData>(userId, totalRuns, age, totalPurchases, consent, creationDate, parameters);
    const Log adLogger(LogChannels::Engine("AdManager", LogLevel::Error));
    const std::string forceCoppa = AppManagers::Daraver().GetMedataData(kForceCoppaOnlyKey);
    // With no value in the manifest the flag stays as `AdUserData` set it. Otherwise the value is
    // trimmed and compared without regard to case, so " TRUE " counts as true.
    if (!forceCoppa.empty()) {
        // A value that says neither is logged and leaves the child configuration on, where failing the step would
        // fail the whole boot: one mistyped value in the backend's manifest would keep every player out of the game.
        const std::string_view value = Strings::Trim(forceCoppa);
        if (Strings::EqualsIgnoreCase(value, "true")) {
            user->ForceCOPPAOnlyConfiguration = true;
        } else if (Strings::EqualsIgnoreCase(value, "false")) {
            user->ForceCOPPAOnlyConfiguration = false;
        } else {
            adLogger.ErrorFormat("The manifest's \"{0}\" is no boolean: \"{1}\"; the child configuration is used",
                                 kForceCoppaOnlyKey, forceCoppa);
            user->ForceCOPPAOnlyConfiguration = true;
        }
    }

    const Shared<Ads::MediationAdConfiguration> configuration =
        Ads::AdConfiguration::ActiveConfiguration().As<Ads::MediationAdConfiguration>();
    const Shared<AdPlacementsDataCollection>& adData = GameDataManager::Instance().AdPlacements();
    // Without a mediation configuration, or without these values in the game data, the block is
    // skipped and the configuration keeps the settings it has.
    if (configuration && adData && adData->MediationConfiguration) {
        const MediationConfiguration& values = *adData->MediationConfiguration;
        configuration->SetMaxAdRequestRetries(values.MaxAdRetries);
        configuration->RewardedAdRequestConfig().RequestTimeout = values.AdRequestTimeout;
        configuration->RewardedAdRequestConfig().AvailabilityCheckFrequency = values.AdAvailabilityFrequency;
        configuration->InterstitialRequestConfig().RequestTimeout = values.InterstitialTimeout;
        configuration->InterstitialRequestConfig().AvailabilityCheckFrequency = values.InterstitialFrequency;
        configuration->InterstitialRequestConfig().RequestRestartDelay = values.InterstitialRestartDelay;
    }

    Ads::AdManager& ads = Ads::AdManager::Instance();
    // A refusal is logged by the manager and does not fail this step, so the boot goes on without
    // ads. An exception does leave the step, and then neither handler below is subscribed.
    ads.Initialize(adLogger, user, /*disableAutoAdLoading=*/false);
    ads.OnAnyAdOpened.Add(&MuteForAd);
    ads.OnAnyAdClosed.Add(&UnmuteAfterAd);
    co_return;
}

}  // namespace Brantel::Vovezur
