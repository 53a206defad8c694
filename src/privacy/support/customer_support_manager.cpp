/*
 * Connects the game to the help desk: it keeps the desk's user, push token and language in step
 * with the game, and opens its FAQ pages with a description of the player's device and account.
 * The constructor sets up the desk, Initialize then logs in and follows later changes through
 * events. OpenForUser is the way in for a player's press; it may first ask for the push
 * permission, and it ends in OpenWebPage, which collects the fields anew at each opening.
 */
#include "privacy/support/customer_support_manager.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/app_permissions.h"
#include "app/services/app_time.h"
#include "backend/content/daraver_data_manager.h"
#include "identity/auth/auth_records.h"
#include "identity/auth_manager.h"
#include "identity/identity_model.h"
#include "libs/core/settings/settings.h"
#include "libs/http/connection/nc_listener_plugin.h"
#include "platform/base/type.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/app_language.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/support/customer_support_user_info.h"
#include "privacy/support/help_desk_wrapper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

using HelpDesk::CustomIssueFieldType;
using HelpDesk::HelpDeskMetadataBuilder;
using HelpDesk::HelpDeskWrapper;

// Sent in place of an absent user id or provider link, so that the field still carries a readable
// value.
constexpr auto kUnknown = "unknown";
/// The platform layer's name in lower case: the issue field that carries the device's own view of internet access
/// is named after it.
constexpr auto kEngineFieldPrefix = "brantel";

int64_t UnixMilliseconds(DateTime date) {
    return date.ToUnixMilliseconds();
}

}  // namespace

// Sets the desk up before Initialize uses it to log in, register a token or choose a language.
CustomerSupportManager::CustomerSupportManager() {
    // Copied by value, so switching Debug off below changes this copy and not the fetched
    // settings.
    HelpDesk::HelpDeskSettings settings = *Settings::Fetch<HelpDesk::HelpDeskSettings>();
    settings.Debug = false;
    const Shared<HelpDesk::HelpDeskMap> configuration =
        HelpDeskMetadataBuilder()
            .WithGenericField("notificationIcon", "default_small_icon")
            .WithGenericField("notificationLargeIcon", "default_large_icon")
            .Build();
    HelpDeskWrapper::Init(_logger, settings, configuration);
}

// Each value is applied once directly and then followed through its event. With the event alone, a
// user id, token or language already known at this point would not reach the desk until its next
// change. Meant to be called once, since each call adds the handlers again.
void CustomerSupportManager::Initialize() {
    AuthManager& auth = AppManagers::Auth();
    Login(auth.GetUserId());
    auth.OnUserIdChanged.Add(this, &CustomerSupportManager::OnUserIdChanged);
    AppPermissions& permissions = AppCore::Instance().Permissions();
    permissions.OnPushNotificationsTokenChanged.Add(this, &CustomerSupportManager::OnTokenChanged);
    OnTokenChanged(permissions.GetPermissionsToken());
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &CustomerSupportManager::OnLocalizationChanged);
    UpdateLanguage();
}

// Ends an open session before starting the new one, so a change from one user to another does not
// leave the desk with the earlier user.
void CustomerSupportManager::Login(const std::string& userId) {
    if (HelpDeskWrapper::IsLoggedIn()) HelpDeskWrapper::Logout();
    HelpDeskWrapper::Login(HelpDesk::HelpDeskLoginDataBuilder().WithUserId(userId).Build());
}

// Initialize passes in whatever token exists at startup, which may be none. An empty one is
// skipped, so it does not replace a token registered before.
void CustomerSupportManager::OnTokenChanged(std::string token) {
    if (!token.empty()) HelpDeskWrapper::RegisterPushToken(token);
}

// An empty id does not log out: the session of the last known user stays until another id arrives.
void CustomerSupportManager::OnUserIdChanged(std::string userId) {
    if (!userId.empty()) Login(userId);
}

// The invariant culture stands for no particular language, so until a real one is loaded the desk
// keeps the language it has.
void CustomerSupportManager::UpdateLanguage() {
    const Culture& culture = AppManagers::Localization().CurrentCulture();
    if (!culture.IsInvariant()) HelpDeskWrapper::SetLanguage(culture.Name());
}

// Asks for the push permission only if the player is of safe age and has not decided yet. A
// permission already granted or rejected, or a player not of safe age, leads straight to the page.
void CustomerSupportManager::OpenForUser() {
    const bool isSafe = AppManagers::DataProtection().IsOfSafeAge();
    const AppPermissionStatus permission = AppCore::Instance().Permissions().GetPushNotificationsPermission();
    if (isSafe && permission == AppPermissionStatus::NotDetermined) {
        // Started without waiting. The return is needed because RequestPermissions opens the page
        // itself; without it the page would open at once, behind the question, and then a second
        // time.
        RequestPermissions();
        return;
    }
    OpenWebPage();
}

// The answer is not looked at: support opens whether the player agrees or refuses.
Task<> CustomerSupportManager::RequestPermissions() {
    co_await AppCore::Instance().Permissions().RequestPushNotificationsWithExplanationUI();
    OpenWebPage();
}

// Returns the id of the first link whose provider matches. With a single Play link of id "p1",
// asking for Play gives "p1" and asking for Facebook gives "unknown", as does an empty list.
std::string CustomerSupportManager::GetProviderId(const std::vector<Auth::AuthUserLink>& links,
                                                  const Auth::AuthProvider& provider) {
    for (const Auth::AuthUserLink& link : links) {
        if (link.Provider.ID() == provider.ID()) return link.ID;
    }
    return kUnknown;
}

// Reads everything at the moment of opening, so the ticket shows the current network, consent and
// ad state. It has to work without a profile, hence the tests on profile in several fields.
void CustomerSupportManager::OpenWebPage() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    AuthManager& auth = AppManagers::Auth();
    const DataProtectionManager& protection = AppManagers::DataProtection();
    const bool isSafe = protection.IsOfSafeAge();
    const std::vector<Auth::AuthUserLink> links = auth.GetLinks();
    const std::string userId = auth.GetUserId();
    // Without a profile the date is 0, and both date fields built from it carry "0".
    const int64_t created = profile ? UnixMilliseconds(profile->Identity->CreationDate) : 0;

    HelpDeskMetadataBuilder fields;
    // Text and date fields name their type, while numbers and booleans are passed as they are. The
    // network appears twice, as the game's own status and as the device's reachability, so the two
    // can be compared. The ad fields are true only for the status Ready; a status of any other
    // kind counts as not available. Missing stats report no inconsistent bootstrap times.
    fields.WithCustomIssueField("date", CustomIssueFieldType::Date, std::to_string(AppCore::Time().ClientUTCUnixTime()))
        .WithCustomIssueField("game_version", CustomIssueFieldType::SingleLine, AppCore::Version())
        .WithCustomIssueField("install_date", CustomIssueFieldType::Date, std::to_string(created))
        .WithCustomIssueField("account_creation_date", CustomIssueFieldType::Date, std::to_string(created))
        .WithCustomIssueField("gamedata_key", CustomIssueFieldType::SingleLine,
                              AppManagers::Daraver().GameDataLoadedKey())
        .WithCustomIssueField("experiment", CustomIssueFieldType::SingleLine,
                              AppManagers::Daraver().GetExperimentDataAsString())
        .WithCustomIssueField("profile_id", CustomIssueFieldType::SingleLine, userId.empty() ? kUnknown : userId)
        .WithCustomIssueField("game_profile_id", CustomIssueFieldType::SingleLine,
                              profile ? profile->Identity->ProfileID : "")
        .WithCustomIssueField("social_fb", CustomIssueFieldType::SingleLine,
                              GetProviderId(links, AuthProvider::Facebook))
        .WithCustomIssueField("social_play", CustomIssueFieldType::SingleLine, GetProviderId(links, AuthProvider::Play))
        .WithCustomIssueField("social_apple", CustomIssueFieldType::SingleLine,
                              GetProviderId(links, AuthProvider::Apple))
        .WithCustomIssueField("language", CustomIssueFieldType::SingleLine,
                              AppManagers::Localization().CurrentCulture().Name())
        .WithCustomIssueField("region", CustomIssueFieldType::SingleLine, AppCore::Instance().Language().DeviceRegion)
        .WithCustomIssueField("device_type", CustomIssueFieldType::SingleLine, "Desktop")
        .WithCustomIssueField("device_model", CustomIssueFieldType::SingleLine, AppCore::DeviceModel())
        .WithCustomIssueField("system_memory", static_cast<int64_t>(DeviceInfo::Facts().memoryMegabytes))
        .WithCustomIssueField("os", CustomIssueFieldType::SingleLine, DeviceInfo::Facts().operatingSystem)
        .WithCustomIssueField("network_ping", CustomIssueFieldType::SingleLine,
                              std::to_string(AppCore::Network().Ping()))
        .WithCustomIssueField("network_type", CustomIssueFieldType::SingleLine,
                              std::string(EnumName(AppCore::Network().Status())))
        .WithCustomIssueField(std::string(kEngineFieldPrefix) + "_network_type", CustomIssueFieldType::SingleLine,
                              std::string(CustomerSupportUserInfo::InternetReachability()))
        .WithCustomIssueField("gdpr_consent", protection.IsConsentGiven())
        .WithCustomIssueField("coppa_compliant", !isSafe)
        .WithCustomIssueField("age", static_cast<int64_t>(protection.GetAge()))
        .WithCustomIssueField("ads_rv_available",
                              AppManagers::AdPlacements().GetRVNativeStatus() == AdNativeStatus::Ready)
        .WithCustomIssueField("ads_int_available",
                              AppManagers::AdPlacements().GetInterstitialNativeStatus() == AdNativeStatus::Ready)
        .WithCustomIssueField("inconsistent_bootstrap_time",
                              profile && profile->Stats && profile->Stats->HasInconsistentBootstrapTimes());
    // Logged in before the pages open, so that they belong to this user even if no session is open
    // by now.
    if (!HelpDeskWrapper::IsLoggedIn()) Login(userId);
    // The first argument is true for a player who is not of safe age, the same value as the
    // coppa_compliant field above.
    HelpDeskWrapper::ShowFAQs(!isSafe, fields.Build());
}

// Shows a message with one OK button; closing it leads on to the support page through
// OnNetworkCheckClosed.
void CustomerSupportManager::ShowNoConnection() {
    const LocalizationManager& texts = AppManagers::Localization();
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(
            texts.GetString("ui.cloudSave.migrationErrorCustomerSupportButton"),
            texts.GetString("ui.support.noConnection"), texts.GetString(UIDialogWindowHelper::OkKey), false,
            UIDialogWindowResult::Positive, {this, &CustomerSupportManager::OnNetworkCheckClosed}));
}

// The result is ignored, so every way of closing the message opens the page. This route goes past
// OpenForUser and so does not ask for the push permission.
void CustomerSupportManager::OnNetworkCheckClosed(UIDialogWindowResult) {
    OpenWebPage();
}

}  // namespace Brantel::Vovezur
