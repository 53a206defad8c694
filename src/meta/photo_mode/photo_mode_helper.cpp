#include "meta/photo_mode/photo_mode_helper.h"

#include "app/app_managers.h"
#include "backend/gamedata/device_capabilities.h"
#include "platform/base/diagnostics.h"
#include "platform/sdk/ar_session.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/simple_callback_state_info.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

bool IsARAllowed() {
    return DeviceCapabilities::Current().CanAR() && AppManagers::DataProtection().CanTriggerAR();
}

}  // namespace

bool ARInitaliseHelper::InitializeXRLoader() {
    if (!IsARAllowed()) return false;
    ArSession& session = ArSession::Instance();
    if (session.IsLoaderActive()) session.DeinitializeLoader();
    if (!session.InitializeLoader()) return false;
    session.StartSubsystems();
    return true;
}

Task<bool> ARInitaliseHelper::CheckARSupport() {
    if (!IsARAllowed() || !InitializeXRLoader()) co_return false;
    ArSession& session = ArSession::Instance();
    co_await session.CheckAvailability();
    if (session.State() == ArSessionState::NeedsInstall) co_await session.Install();
    const ArSessionState state = ArSession::Instance().State();
    co_return state == ArSessionState::Ready || state == ArSessionState::SessionTracking;
}

bool PhotoModeHelper::Begin(Listener<bool> callback) {
    if (_isCurrentlyChecking) {
        Diagnostics::Error(BusyMessage);
        return false;
    }
    _isCurrentlyChecking = true;
    _arSupportCallback = std::move(callback);
    return true;
}

void PhotoModeHelper::CheckPhotoModeConsentAndSupport(Listener<bool> callback) {
    if (!Begin(std::move(callback))) return;
    DataProtectionManager& protection = AppManagers::DataProtection();
    if (protection.CanTriggerAR()) return TriggerARSupportCheck();
    if (!protection.ShouldAskForCustomARConsent()) return InvokeARSupportCallback(false);
    AppManagers::Profiles().Current()->DataConsent->SetHasSeenCustomARConsent(true);
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDataConsentView, MakeShared<SimpleCallbackStateInfo>(&PhotoModeHelper::OnConsentClosed));
}

void PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent(Listener<bool> callback) {
    if (!Begin(std::move(callback))) return;
    DataProtectionManager& protection = AppManagers::DataProtection();
    if (protection.CanTriggerAR()) return TriggerARSupportCheck();
    InvokeARSupportCallback(protection.ShouldAskForCustomARConsent());
}

void PhotoModeHelper::OnConsentClosed() {
    if (!_isCurrentlyChecking) return;
    if (AppManagers::DataProtection().CanTriggerAR()) return TriggerARSupportCheck();
    InvokeARSupportCallback(false);
}

void PhotoModeHelper::TriggerARSupportCheck() {
    // A newer check replaces the one under way, which then answers nobody.
    RunSupportCheck(++_generation).IgnoreFailure();
}

Task<> PhotoModeHelper::RunSupportCheck(int generation) {
    bool supported = false;
    try {
        supported = co_await ARInitaliseHelper::CheckARSupport();
    } catch (const std::exception& error) {
        // Escaping, the failure would leave the check under way for good: every later check would be refused as busy
        // and AR could not be asked for again until the game restarts. It answers "unsupported" instead.
        Diagnostics::Warning(std::string("The AR support check failed: ") + error.what());
    }
    if (generation == _generation) InvokeARSupportCallback(supported);
}

void PhotoModeHelper::InvokeARSupportCallback(bool supported) {
    // The check is over before its caller hears of it: a refusal switches back to the mode without AR, whose view
    // asks again at once, and with the check still marked running that question would be refused with the busy error
    // and the AR toggle would keep a stale state.
    const Listener<bool> callback = std::exchange(_arSupportCallback, {});
    _isCurrentlyChecking = false;
    if (callback) Diagnostics::Guard([&] { callback(supported); });
}

void PhotoModeHelper::Reset() {
    ++_generation;
    _arSupportCallback = {};
    _isCurrentlyChecking = false;
}

}  // namespace Brantel::Vovezur
