/*
 * Passes the user's consent, age and id to ad libraries around the start of the mediation network.
 * Three of the adapters run before the network's init and reach their library through CallNative,
 * which takes a class name, a method name and text arguments. The fourth runs after init and
 * starts the ad verification from the active configuration. The adapters hold no state and do not
 * depend on one another.
 */
#include "ads/ad_manager.h"
#include "ads/configuration/ad_configuration.h"
#include "ads/mediation/mediation_ad_configuration.h"
#include "ads/utility/instance_discovery.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "platform/sdk/ad_mediation_service.h"
#include "platform/sdk/ad_verification_service.h"

namespace Brantel::Ads {
namespace {

// CallNative takes its arguments as text, so booleans travel as these two words.
const char* Flag(bool value) {
    return value ? "true" : "false";
}

/// Hands consent and the under-16 flag to network C's own consent class.
class ConsentApiAdapterOnPostInit final : public IAdapterOnPreInit {
public:
    // The age is compared with a strict less-than: 15 gives "true" for the under-age flag, 16
    // gives "false".
    static constexpr int MinAdultAge = 16;

    // The order of the arguments matters, as both are plain "true" or "false" text: consent comes
    // first, the under-age flag second.
    void OnPreInit(const AdUserData& data) override {
        AdMediationService::Instance().CallNative(
            {"com.network_c.ConsentApi", "setConsent", {Flag(data.ConsentGiven()), Flag(data.Age < MinAdultAge)}});
    }
};

/// Switches network H's limited data use on while consent is missing.
class LimitedDataUseAdapterOnPreInit final : public IAdapterOnPreInit {
public:
    // The flag is the inverse of consent: consent given sends "false", consent missing sends
    // "true".
    void OnPreInit(const AdUserData& data) override {
        AdMediationService::Instance().CallNative(
            {"com.network_h.LimitedDataUse", "EnableLDU", {Flag(!data.ConsentGiven())}});
    }
};

/// Applies network I's settings patch.
class SettingsPatchAdapterOnPreInit final : public IAdapterOnPreInit {
public:
    // The call takes no arguments and the user data is ignored, so it is the same for every user.
    void OnPreInit(const AdUserData&) override {
        AdMediationService::Instance().CallNative({"com.network_i.SettingsPatch", "Apply", {}});
    }
};

/// Starts the ad verification with the same app key as the network, for the same audience.
class AdVerificationInitializer final : public IAdapterOnPostInit {
public:
    void OnPostInit(const AdUserData& userData) override {
        const Log logger = AdManager::Instance().Logger();
        // As gives an empty pointer when the active configuration is of another type. That case is
        // logged as information and ends the hook without an error.
        const Shared<MediationAdConfiguration> configuration =
            AdConfiguration::ActiveConfiguration().As<MediationAdConfiguration>();
        if (!configuration) {
            logger.Info(
                "The active ad configuration is not the mediation network's, so the ad verification will not be "
                "initialized");
            return;
        }
        // One switch drives both settings below: debug gives test mode with verbose logging,
        // otherwise test mode is off and only warnings and worse are logged.
        const bool debug = configuration->Debug();
        AdVerificationService::Configuration settings;
        settings.userId = userData.UserId;
        settings.coppa = userData.IsCoppaUser();
        settings.testMode = debug;
        settings.logLevel = debug ? AdVerificationService::LogLevel::Verbose : AdVerificationService::LogLevel::Warning;
        // The SDK keeps its own copy of this stateless initializer as its init callback.
        settings.onSuccess = [callback = *this]() mutable { callback.adVerificationSdkInitSuccess(); };
        // The lambda is mutable because the captured copy is const otherwise, and the method it
        // calls is not a const one.
        settings.onFailure = [callback = *this](AdVerificationService::ErrorCode code,
                                                const std::string& message) mutable {
            callback.adVerificationSdkInitFailed(code, message);
        };
        // The key matches the network's because GetAppId gets the same two inputs here as in the
        // provider's InitializeInternal: the age and the COPPA-only switch. Change both calls
        // together.
        AdVerificationService::Instance().Initialize(
            configuration->GetAppId(userData.Age, userData.ForceCOPPAOnlyConfiguration), std::move(settings));
    }

    void adVerificationSdkInitSuccess() { AdManager::Instance().Logger().Info("Ad verification is initialized"); }

    // A failure is only logged. Nothing is retried here, and the mediation network is not told.
    void adVerificationSdkInitFailed(AdVerificationService::ErrorCode code, const std::string& message) {
        AdManager::Instance().Logger().ErrorFormat("Ad verification failed to init with code {0} and message {1}",
                                                   EnumName(code), message);
    }
};

DESCRIBE(ConsentApiAdapterOnPostInit) {}
DESCRIBE(LimitedDataUseAdapterOnPreInit) {}
DESCRIBE(SettingsPatchAdapterOnPreInit) {}
DESCRIBE(AdVerificationInitializer) {}

}  // namespace
}  // namespace Brantel::Ads
