/*
 * Starts the attribution library with the profile's id and consent, and gathers what it delivers
 * into one map that callers query by key. `Initialize` subscribes first and then tries to start; a
 * failed start is logged and tried again when the network returns. Data from the library's event,
 * from the launch or from `FakeTrigger` takes one path: merged into the map, its pass-through
 * value unpacked, listeners told. The map is absent until the first delivery, which is how a late
 * registration knows whether to call back at once.
 */
#include "analytics/app_user_attribution.h"

#include <fmt/core.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/app_permissions.h"
#include "app/services/mobile_sdk_init_helper.h"
#include "core/vovezur_exception.h"
#include "identity/identity_model.h"
#include "json/json_api.h"
#include "json/json_parser.h"
#include "libs/analytics/attribution/user_attribution.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using UserAttribution::UserAttributionManager;

}  // namespace

AppUserAttribution::AppUserAttribution() : _logger(LogChannels::Engine("UserAttribution", LogLevel::All)) {}

void AppUserAttribution::Initialize() {
    AppCore::Network().OnChanged.Add(this, &AppUserAttribution::OnNetworkChanged);
    UserAttributionManager::Instance().OnReceivedAttributionData.Add(
        this, [this](const UserAttribution::TextMap& data) { OnUserAttributionDataReceived(&data); });
    AppCore::Instance().Permissions().OnPushNotificationsTokenChanged.Add(
        this, &AppUserAttribution::OnNotificationsTokenChanged);
    TryToInitialize();
}

void AppUserAttribution::TryToInitialize() {
    UserAttributionManager& manager = UserAttributionManager::Instance();
    // Makes repeated calls harmless: once the library has started, later network changes end here.
    if (manager.IsInitialized()) return;
    const std::string userId = AppManagers::Profiles().Current()->Identity->ProfileID;
    const bool consent = AppManagers::DataProtection().IsConsentGiven();
    try {
        manager.Initialize(_logger, UserAttribution::UserData(userId, consent));
        manager.TrackLogin();
        if (Preferences::GetInt(DidRegisterKey, 0) == 1) {
            // Cleared and saved before the event is tracked, so an app that ends in between does
            // not report the registration twice. A start that throws never gets here, which leaves
            // the mark for the next try.
            Preferences::SetInt(DidRegisterKey, 0);
            Preferences::Save();
            manager.TrackCompleteRegistration();
        }
        if (MobileSdkInitHelper::SdkStatus() != SdkDependencyStatus::Available) {
            const UserAttribution::TextMap data{{"status", std::string(EnumName(MobileSdkInitHelper::SdkStatus()))}};
            manager.TrackEvent(SdkDisabledEvent, &data);
        }
        // Only a started library keeps the token; handed over earlier, it would be lost.
        SetUninstallToken(AppCore::Instance().Permissions().GetPermissionsToken());
    } catch (const UserAttribution::UserAttributionInitException& error) {
        _logger.ErrorFormat("There was an exception while initializing UserAttribution: {0}", error.what());
    }
    // Stands outside the try block, so launch data is taken over even when the start failed.
    if (manager.ApplicationLaunchAttributionData)
        OnUserAttributionDataReceived(&*manager.ApplicationLaunchAttributionData);
}

void AppUserAttribution::OnNetworkChanged(bool connected) {
    if (connected) TryToInitialize();
}

void AppUserAttribution::OnNotificationsTokenChanged(const std::string& token) {
    if (!token.empty()) SetUninstallToken(token);
}

void AppUserAttribution::SetUninstallToken(const std::string& token) {
    // A token that comes before the start can be dropped here, because `TryToInitialize` fetches
    // the current one once the library runs.
    if (token.empty() || !UserAttributionManager::Instance().IsInitialized()) return;
    UserAttributionManager::Instance().SetUninstallToken(token);
}

void AppUserAttribution::OnUserAttributionDataReceived(const std::map<std::string, std::string>* data) {
    if (data == nullptr) return;
    // Even an empty delivery creates the map, and from then on `RegisterToAttributionReceived`
    // calls back at once.
    if (!_attributionData) _attributionData.emplace();
    for (const auto& [key, value] : *data)
        (*_attributionData)[key] = value;
    MergePassThrough();
    if (!OnAttributionReceived.IsEmpty()) OnAttributionReceived();
}

void AppUserAttribution::MergePassThrough() {
    const auto found = _attributionData->find(PassThroughKey);
    if (found == _attributionData->end() || found->second.empty()) return;
    // The value comes from a launch link, so it is read with a bound on its nesting, and a damaged one stays out of
    // the log; the rest of the data stands.
    const JsonParser::Quiet quiet;
    const Shared<JsonDict> parsed = JsonApi::DeserializeDom(Strings::PercentDecode(found->second)).AsDict();
    if (!parsed) return;
    // An object of text values: a number or flag reads as its text, as any text field of ours does; a nested object
    // or list is no text, so the whole value is unreadable and stays as it came.
    std::vector<std::pair<std::string, std::string>> unpacked;
    // Values are collected aside first, so a nested one found late leaves the map untouched.
    for (const auto& [key, value] : *parsed) {
        if (value.AsDict() || value.AsList()) return;
        const std::string* text = value.AsString();
        unpacked.emplace_back(key, text ? *text : value.ToString());
    }
    // Erased before the merge, as `emplace` skips existing keys and an unpacked entry of the same
    // name would otherwise be lost.
    _attributionData->erase(found);
    for (auto& [key, value] : unpacked) {
        // Keeps a key that is already there: with campaign=a in the map, a pass-through of
        // {"campaign":"b","level":3} adds level=3 and leaves campaign=a.
        _attributionData->emplace(std::move(key), std::move(value));
    }
}

void AppUserAttribution::RegisterToAttributionReceived(Listener<> callback) {
    OnAttributionReceived.Add(callback);
    // Covers data that came before the registration. The listener also stays subscribed, so it has
    // to cope with being called more than once.
    if (_attributionData) callback();
}

bool AppUserAttribution::HasAttribution(const std::string& key) const {
    return _attributionData && _attributionData->contains(key);
}

std::optional<std::string> AppUserAttribution::GetAttribution(const std::string& key) const {
    if (!HasAttribution(key)) return std::nullopt;
    return _attributionData->at(key);
}

void AppUserAttribution::ClearAttribution(const std::string& key) {
    // The map itself stays even when its last key goes, so it still counts as data received.
    if (_attributionData) _attributionData->erase(key);
}

void AppUserAttribution::FakeTrigger(const std::map<std::string, std::string>& data) {
    ClearAttributionData();
    OnUserAttributionDataReceived(&data);
}

void AppUserAttribution::SetUserConsent(bool consent) {
    // Before the start nothing needs passing on, since `TryToInitialize` reads the consent itself
    // at that time.
    if (UserAttributionManager::Instance().IsInitialized()) UserAttributionManager::Instance().SetGDPRConsent(consent);
}

bool AppUserAttribution::CanOpenUrl(const std::string& scheme) const {
    return UserAttribution::Utils::ApplicationCanOpenUrl(scheme);
}

// Takes the scheme by value, as a reference could dangle once the coroutine suspends.
Task<bool> AppUserAttribution::OpenUrl(std::string scheme) {
    co_return co_await UserAttribution::Utils::ApplicationOpenUrl(std::move(scheme));
}

// A stored "12" gives true and 12. A missing key gives false and 0 without a log entry, while
// "abc" gives the same result but logs an exception.
bool AppUserAttribution::TryGetAttribution(const std::string& key, int& value) const {
    value = 0;
    const std::optional<std::string> text = GetAttribution(key);
    if (!text) return false;
    if (const std::optional<int32_t> parsed = Strings::ParseInt(*text)) {
        value = *parsed;
        return true;
    }
    _logger.Exception(VovezurException(fmt::format("Failed to parse attribution {0} - {1}", key, value)));
    return false;
}

// The output is cleared even on failure. A key stored with empty text returns true, so the result
// tells it from a missing key.
bool AppUserAttribution::TryGetAttribution(const std::string& key, std::string& value) const {
    value.clear();
    const std::optional<std::string> text = GetAttribution(key);
    if (!text) return false;
    value = *text;
    return true;
}

}  // namespace Brantel::Vovezur
