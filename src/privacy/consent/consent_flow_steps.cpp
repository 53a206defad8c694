/*
 * Builds the consent part of the boot as a row of steps: load the stored answers, wait for assets,
 * open the flow's scene, run its three screens, close it and hand the age to the audience library.
 * The steps pass nothing to each other directly; they meet in the data-protection manager,
 * AppDataConsentStatus and the scene itself. When no consent is required the scene is not loaded
 * here, and the later steps take its absence as their sign to skip the screens and the unloading.
 * The session step at the end is not added to that row, and it needs a current profile as well as
 * the consent data.
 */
#include "privacy/consent/consent_flow_steps.h"

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/boot/background_step.h"
#include "app/scenes/scene_manager.h"
#include "identity/identity_model.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/crash_reports.h"
#include "platform/base/cancellation.h"
#include "platform/base/text.h"
#include "privacy/consent/app_data_consent_status.h"
#include "privacy/consent/consent_flow_scene_context.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/consent/legacy_consent_resolver.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

// Looked up anew by each step instead of being kept, as the scene comes and goes during the boot.
// Callers must test for null, which they take to mean that the flow is not open.
Ref<ConsentFlowSceneContext> FlowScene() {
    return AppManagers::Scenes().GetScene<ConsentFlowSceneContext>();
}

class BootstrapConsentDataInitialization final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "ConsentDataInitialization"; }

private:
    Task<> DoExecute() override {
        // Added before the load, so that the resolver is already in the list if the load asks
        // ConsentManager for its data. The manager stops at the first resolver that gives a
        // record, so this one, added behind the local file's, is reached only when those before it
        // give none or fail. Each call appends, so running the step twice would list it twice.
        Consent::ConsentManager::Instance().AddResolver(MakeShared<LegacyConsentDataResolver>());
        co_await AppManagers::DataProtection().Load(Token());
    }
};

class BootstrapConsentFlowAssetsWait final : public BootstrapAssetsWaitStep {
public:
    using BootstrapAssetsWaitStep::BootstrapAssetsWaitStep;
    std::string Name() const override { return "ConsentFlowAssetsWait"; }

private:
    Task<> DoExecute() override {
        co_await Yield();
        // Only a boot that has something to ask is held up here for the localization and the
        // assets.
        if (AppDataConsentStatus::AnyConsentRequired()) co_await WaitForLocalizationAndAssets();
    }
};

class BootstrapConsentFlowLoading final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapConsentFlowLoading(CancellationTokenSource cancellation)
        : _cancellation(std::move(cancellation)) {}

    std::string Name() const override { return "ConsentFlowLoading"; }

private:
    Task<> DoExecute() override {
        co_await Yield();
        // The same test as in the assets wait, so the scene is loaded only on a boot for which
        // that step has waited.
        if (!AppDataConsentStatus::AnyConsentRequired()) co_return;
        co_await AppManagers::Scenes().Load(Scene::ConsentFlow);
        if (const Ref<ConsentFlowSceneContext> scene = FlowScene()) scene->ActivateScene();
    }

    /// The boot loader's, kept but not observed: the load of the flow's scene runs to its end.
    CancellationTokenSource _cancellation;
};

/// One of the flow's screens, which waits for the player.
class BootstrapConsentFlowScreen : public LoggedBootstrapExecuteable {
protected:
    using Show = Task<> (ConsentFlowSceneContext::*)(CancellationToken);

    // Each subclass hands over the scene method that it stands for, and the shared DoExecute calls
    // it through this member pointer.
    explicit BootstrapConsentFlowScreen(Show show) : _show(show) {}

    Task<> DoExecute() override {
        co_await Yield();
        // The reference is held in the coroutine's frame until the screen's task ends, not just
        // until it starts.
        if (const Ref<ConsentFlowSceneContext> scene = FlowScene()) co_await ((*scene).*_show)(Token());
        // Outside the test for the scene, so it also runs on a boot that shows no screen.
        co_await AfterScreen();
    }
    virtual Task<> AfterScreen() { return CompletedTask(); }

private:
    Show _show;
};

class BootstrapConsentFlowAgeGate final : public BootstrapConsentFlowScreen {
public:
    BootstrapConsentFlowAgeGate() : BootstrapConsentFlowScreen(&ConsentFlowSceneContext::TryToShowAgeGate) {}
    std::string Name() const override { return "ConsentFlowAgeGate"; }
};

class BootstrapConsentFlowDataHandling final : public BootstrapConsentFlowScreen {
public:
    BootstrapConsentFlowDataHandling() : BootstrapConsentFlowScreen(&ConsentFlowSceneContext::TryToShowDataHandling) {}
    std::string Name() const override { return "ConsentFlowDataHandling"; }
};

class BootstrapConsentFlowDataConsent final : public BootstrapConsentFlowScreen {
public:
    BootstrapConsentFlowDataConsent() : BootstrapConsentFlowScreen(&ConsentFlowSceneContext::TryToShowDataConsent) {}
    std::string Name() const override { return "ConsentFlowDataConsent"; }

private:
    // Fetches the ATT status even when no question was asked, but only for a player of safe age on
    // a platform that supports ATT.
    Task<> AfterScreen() override {
        const DataProtectionManager& manager = AppManagers::DataProtection();
        if (!manager.IsOfSafeAge() || !AppDataConsentStatus::IsAttSupported()) co_return;
        try {
            co_await AppManagers::DataProtection().FetchAtt();
        } catch (const std::exception&) {
            // A failed fetch is logged and goes no further, so it does not fail the boot step.
            CrashReports::LogVovezurException("Att Issue", std::current_exception());
        }
    }
};

class BootstrapConsentFlowUnload final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "ConsentFlowUnload"; }

private:
    Task<> DoExecute() override {
        co_await Yield();
        if (!FlowScene()) co_return;
        // The unload is awaited first, so that the pending assets are dealt with after the scene
        // has gone and not while it is closing.
        co_await AppManagers::Scenes().UnloadScene(Scene::ConsentFlow);
        AppManagers::Scenes().UnloadPendingAssets();
    }
};

class BootstrapSetAudienceInformation final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "SetAudienceConsentInformation"; }

private:
    Task<> DoExecute() override {
        // Read after the screens have run, so an age entered during this boot is the one passed
        // on.
        Audience::AudienceManager::SetUserAge(AppManagers::DataProtection().GetAge());
        co_return;
    }
};

}  // namespace

// The order of these calls matters: the screens need the loaded data and the open scene, and the
// unload must come after the last of them. The three steps that can wait for the player are added
// as dependent on user input.
void AddConsentFlowSteps(BootstrapListBuilder& list, const Shared<BootstrapBackgroundStep>& contentLoad,
                         const CancellationTokenSource& cancellation) {
    AddItem<BootstrapConsentDataInitialization>(list);
    AddItem<BootstrapConsentFlowAssetsWait>(list, contentLoad);
    AddItem<BootstrapConsentFlowLoading>(list, cancellation);
    AddUserInputDependentItem(list, MakeShared<BootstrapConsentFlowAgeGate>());
    AddUserInputDependentItem(list, MakeShared<BootstrapConsentFlowDataHandling>());
    AddUserInputDependentItem(list, MakeShared<BootstrapConsentFlowDataConsent>());
    AddItem<BootstrapConsentFlowUnload>(list);
    AddItem<BootstrapSetAudienceInformation>(list);
}

// Copies age, consent and ATT status into the session's analytics, then the language, region and
// profile ID. The current profile, its DataConsent and its Identity are dereferenced untested, so
// all three must exist before this step runs.
Task<> BootstrapSetSessionDataInformation::DoExecute() {
    const DataProtectionManager& dataProtection = AppManagers::DataProtection();
    const int age = dataProtection.GetAge();
    const bool consent = dataProtection.IsConsentGiven();
    const auto att = static_cast<int32_t>(dataProtection.GetAtt());
    Consent::ConsentManager::Instance().UpdateAgeSessionData(age);
    Consent::ConsentManager::Instance().UpdateConsentSessionData(consent);
    Analytics::Wrapper::AnalyticsWrapper::UpdateSessionAtt(att);
    const ProfileModel& profile = *AppManagers::Profiles().Current();
    // The culture's name is sent in lower case: "en-US" would go out as "en-us".
    Analytics::Wrapper::AnalyticsWrapper::UpdateSessionLanguageRegion(
        Strings::ToLower(AppManagers::Localization().CurrentCulture().Name()), profile.DataConsent->Region);
    Analytics::AnalyticsManager::SetProfileID(profile.Identity->ProfileID);
    co_return;
}

}  // namespace Brantel::Vovezur
