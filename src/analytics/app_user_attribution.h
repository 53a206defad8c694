#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/systems/attribution_data.h"
#include "libs/core/logging/log.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// Developer strings for attribution; nothing reads them yet.
struct AppUserAttributionDebugSettings {
    std::map<std::string, std::string> DebugStrings;
};

/// The game's entry to attribution: starts the library with the profile id and the consent as soon as the network
/// allows, tracks the login, keeps the attribution and deep-link data that arrives and tells who asks for it. Made by
/// `AppCore`; main thread.
class AppUserAttribution final : public Object, public AttributionData {
public:
    static constexpr auto DidRegisterKey = "did_register";
    static constexpr auto SdkDisabledEvent = "firebase_disabled";
    static constexpr auto PassThroughKey = "_p";

    AppUserAttribution();

    void Initialize();
    void TryToInitialize();
    void OnNetworkChanged(bool connected);
    void OnNotificationsTokenChanged(const std::string& token);
    void SetUninstallToken(const std::string& token);
    void OnUserAttributionDataReceived(const std::map<std::string, std::string>* data);
    /// Called at once as well when data has come before.
    void RegisterToAttributionReceived(Listener<> callback) override;
    bool HasAttribution(const std::string& key) const;
    std::optional<std::string> GetAttribution(const std::string& key) const override;
    void ClearAttribution(const std::string& key) override;
    void ClearAttributionData() { _attributionData.emplace(); }
    void FakeTrigger(const std::map<std::string, std::string>& data);
    void SetUserConsent(bool consent);
    bool CanOpenUrl(const std::string& scheme) const;
    Task<bool> OpenUrl(std::string scheme);

    /// The value under `key`, converted; false when absent or unconvertible.
    bool TryGetAttribution(const std::string& key, int& value) const;
    bool TryGetAttribution(const std::string& key, std::string& value) const;

    Event<> OnAttributionReceived;

private:
    void MergePassThrough();

    Log _logger;
    std::optional<std::map<std::string, std::string>> _attributionData;
};

}  // namespace Brantel::Vovezur
