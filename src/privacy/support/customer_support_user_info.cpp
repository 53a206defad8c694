/*
 * Builds a plain-text report on the device, the game and the player from the app's managers as
 * they stand at that moment. The builds share one static text buffer and one static indent level.
 * BuildSimple and BuildMinimalDebug yield, clear the buffer and write their lines through Append,
 * while BuildFull runs BuildSimple and adds to the text it left behind. Clearing resets the text
 * but not the indent, so every AddIndent needs its RemoveIndent, or later reports start shifted.
 */
#include "privacy/support/customer_support_user_info.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/app_storage_space.h"
#include "app/services/app_time.h"
#include "backend/content/daraver_data_manager.h"
#include "identity/auth/auth_records.h"
#include "identity/auth_manager.h"
#include "identity/identity_model.h"
#include "libs/core/crypt/base64.h"
#include "libs/http/connection/nc_listener_plugin.h"
#include "messaging/notifications/device_notifications_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "platform/base/clock.h"
#include "platform/base/type.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_manager.h"
#include "profile/cloud/profile_remote_data_container.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kEngineName = "Brantel";

// The sign is written apart from the digits, because the quotient and the remainder of a negative
// number would both carry a minus. An offset of -210 minutes has the magnitude 210, so 210 / 60
// and 210 % 60 give "GMT -3:30". Zero gets the plus sign.
std::string TimeZoneLine() {
    const TimeZone zone = Clock::Zone();
    const int64_t minutes = zone.BaseOffset().Ticks() / TimeSpan::kTicksPerMinute;
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("Device TimeZone: {0}, GMT {1}{2}:{3}", zone.StandardName(), minutes < 0 ? "-" : "+",
                       magnitude / 60, magnitude % 60);
}

}  // namespace

// The indent is held at zero or above, since a negative level cast to size_t would ask for an
// enormous run of tabs. At level 2 a line becomes two tabs, the text and a newline. Only the start
// is indented, so a text with newlines of its own continues at the margin.
void CustomerSupportUserInfo::Append(std::string_view text) {
    _builder.append(static_cast<size_t>(std::max(_indent, 0)), '\t');
    _builder.append(text);
    _builder.push_back('\n');
}

// Both results are string literals, so the view stays valid after the call.
std::string_view CustomerSupportUserInfo::InternetReachability() {
    return Network::IsOffline() ? "NotReachable" : "ReachableViaLocalNetwork";
}

// Writes no tabs, so a blank line is empty at any indent, which Append with an empty text would
// not give.
void CustomerSupportUserInfo::Breakline() {
    _builder.push_back('\n');
}

// Adds to whatever the buffer holds, so the caller clears it first. A section writes its heading
// at the margin and its lines further in, then steps back out, which leaves the level on return as
// it was on entry. BuildFull relies on that to go on at the margin, so a new section must keep the
// same balance.
void CustomerSupportUserInfo::WriteSimple() {
    const DeviceFacts& device = DeviceInfo::Facts();
    AppNetwork& network = AppCore::Network();
    DaraverDataManager& daraver = AppManagers::Daraver();
    // The dates in the lines are written as the player's language writes them; the boot times as the invariant one.
    const Culture& culture = AppManagers::Localization().CurrentCulture();

    Append("System Information");
    AddIndent();
    Append(fmt::format("{0} Version: {1}", kEngineName, AppCore::Version()));
    Append("Native Platform: Linux");
    Breakline();
    Append("Installer Name: ");
    Append("Install Mode: Developer");
    Breakline();
    Append(fmt::format("Network Status: {0}", EnumName(network.Status())));
    Append(fmt::format("Network Ping: {0}", network.LastInternetCheckTimeMS()));
    Append(fmt::format("Network Reachability: {0}", InternetReachability()));
    Breakline();
    Append("Device Notifications Status: " + std::string(EnumName(AppManagers::DeviceNotifications().GetState())));
    Append(fmt::format("Device IAP Status: {0}", EnumName(AppManagers::IAP().GetState())));
    Breakline();
    Append("Device Storage Space: " + AppCore::Instance().StorageSpace().GetFormattedAvailableSpace());
    Breakline();
    RemoveIndent();

    Append("Game Information");
    AddIndent();
    // The two groups have their headings at level one and their entries at level two. The
    // experiment line comes after the second step back, so it stands beside the groups and not
    // inside the manifest.
    Append("App:");
    AddIndent();
    Append("Native Client Version: " + AppCore::Version());
    Append("Native App Id: " + AppCore::Identifier());
    RemoveIndent();
    Append("Manifest:");
    AddIndent();
    Append("Client Version: " + daraver.AppVersion());
    Append("GameData: " + daraver.GameDataLoadedKey());
    Append("Platform: " + AppCore::Platform());
    RemoveIndent();
    Append("Experiment: " + daraver.GetExperimentDataAsString());
    Breakline();
    RemoveIndent();

    Append("Device Information");
    AddIndent();
    Append("Device Model: " + AppCore::DeviceModel());
    Append("Device Name: " + AppCore::DeviceName());
    Append("Device Type: Desktop");
    Breakline();
    Append("Device OS Family: Linux");
    Append("Device OS: " + device.operatingSystem);
    Breakline();
    Append("Graphics Device Name: " + device.graphicsName);
    Append("Graphics Device Type: OpenGLES3");
    Breakline();
    Append("Device Locale: " + device.locale);
    Append(fmt::format("Device Language: {0}", device.locale));
    Breakline();
    RemoveIndent();

    Append("Ads Information");
    AddIndent();
    Append("RV Status: " + std::string(EnumName(AppManagers::AdPlacements().GetRVNativeStatus())));
    Append("Interstitials Status: " + std::string(EnumName(AppManagers::AdPlacements().GetInterstitialNativeStatus())));
    Breakline();
    RemoveIndent();

    Append("Time Information");
    AddIndent();
    Append(TimeZoneLine());
    Append(fmt::format("Device Time: {0}", AppCore::Time().ClientLocalTime().ToString("G", culture)));
    Append(fmt::format("Server Time: {0}", AppCore::Time().ServerUtcTime().ToString("G", culture)));
    Breakline();
    RemoveIndent();

    AuthManager& auth = AppManagers::Auth();
    Append("Auth Information");
    AddIndent();
    // An empty id is reported as offline, and the links are then not asked for.
    if (const std::string userId = auth.GetUserId(); userId.empty()) {
        Append("No Information Available - User is offline");
    } else {
        Append("User ID: " + userId);
        const std::vector<Auth::AuthUserLink> links = auth.GetLinks();
        if (links.empty()) Append("No Providers Connected");
        // A blank line follows each link and the section adds one more, so two links give link,
        // blank, link, blank, blank.
        for (const Auth::AuthUserLink& link : links) {
            Append(fmt::format("{0}: {1}", fmt::format("Provider({0})", link.Provider.ID()), link.ID));
            Breakline();
        }
    }
    Breakline();
    RemoveIndent();

    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const DataProtectionManager& protection = AppManagers::DataProtection();
    Append("User Information");
    AddIndent();
    // Without a current profile these three lines are left out. Consent, tracking status and age
    // still follow, since they come from the data protection manager.
    if (profile) {
        Append(fmt::format("Account Creation Date: {0}", profile->Identity->CreationDate.ToString("G", culture)));
        Append("Profile ID: " + profile->Identity->ProfileID);
        Append("Region: " + profile->DataConsent->Region);
    }
    Append(fmt::format("Consent: {0}", protection.IsConsentGiven() ? "True" : "False"));
    Append(fmt::format("Att: {0}", Consent::TrackingStatusName(protection.GetAtt())));
    Append(fmt::format("Age: {0}", protection.GetAge()));
    Breakline();
    Append("Last Bootstraps:");
    AddIndent();
    // The profile is tested first, so that Stats is not read through a null pointer.
    if (!profile || !profile->Stats) {
        Append("No Times Found");
    } else {
        for (const DateTime& time : profile->Stats->LastBootstrapTimes)
            Append(time.ToString("G"));
    }
    RemoveIndent();
    Breakline();
    RemoveIndent();
}

// The yield comes before the clear, so clearing and writing run with no suspension between them at
// which another build could mix in its lines. The caller gets a copy, and the buffer keeps the
// text for BuildFull.
Task<std::string> CustomerSupportUserInfo::BuildSimple() {
    co_await Yield();
    _builder.clear();
    WriteSimple();
    co_return _builder;
}

// The string from BuildSimple is dropped, because the same text still stands in the shared buffer
// and the writing goes on there. With no current profile nothing is added, and the result equals
// the simple report.
Task<std::string> CustomerSupportUserInfo::BuildFull() {
    co_await BuildSimple();
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current()) {
        const ProfileRemoteDataContainer data = AppManagers::Profiles().GenerateRemoteData(*profile);
        // What stands under this heading is the container's Data in Base64, which can be decoded
        // back.
        Append("Content Hash");
        AddIndent();
        Append(Base64::Encode(data.Data));
        RemoveIndent();
    }
    co_return _builder;
}

// Append ends the id with a newline, so an empty user id gives a lone newline and not an empty
// string.
Task<std::string> CustomerSupportUserInfo::BuildMinimalDebug() {
    co_await Yield();
    _builder.clear();
    Append(AppManagers::Auth().GetUserId());
    co_return _builder;
}

}  // namespace Brantel::Vovezur
