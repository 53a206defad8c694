#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "libs/core/logging/log.h"
#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::UserAttribution {

/// A start-up that cannot go on.
class UserAttributionInitException : public Exception {
public:
    using Exception::Exception;
};

/// A value of a report's data: null, a text, an integer or a real number.
using DataValue = std::variant<std::monostate, std::string, int64_t, double>;
using ObjectMap = std::map<std::string, DataValue>;
using TextMap = std::map<std::string, std::string>;

std::string TextOf(const DataValue& value);

/// The player as the provider sees it.
struct UserData {
    UserData(std::string userId, bool consent) : UserID(std::move(userId)), GDPRConsentGiven(consent) {}
    bool Validate() const { return !UserID.empty(); }

    std::string UserID;
    bool GDPRConsentGiven = false;
};

namespace UserAttributionConstants {
/// Where the build puts the provider's configuration among the packaged resources.
inline constexpr std::string_view ActiveProviderConfigurationPath =
    "GeneratedBuildResources/UserAttributionConfiguration";
}  // namespace UserAttributionConstants

/// The packaged configuration of the provider. Key and secret are set at build time; none are shipped.
class ProviderConfiguration : public ConfigAsset {
    DESCRIBED(ProviderConfiguration);

public:
    bool Debug = false;

    /// Loaded once, from `UserAttributionConstants::ActiveProviderConfigurationPath`; null while the asset is missing.
    static Shared<ProviderConfiguration> ActiveConfiguration();
};

/// The attribution service behind the library.
class BaseProvider : public Object {
public:
    explicit BaseProvider(Log logger) : Logger(std::move(logger)) {}

    virtual bool IsValidInstance() const = 0;
    void Initialize(Shared<ProviderConfiguration> configuration, UserData user);
    bool HasGDPRConsent() const { return _currentUser.GDPRConsentGiven; }
    bool IsInitialized() const { return _isInitialized; }

    virtual void SetGDPRConsent(bool consent) { _currentUser.GDPRConsentGiven = consent; }
    virtual void TrackEvent(const std::string& eventName, const TextMap* eventData) = 0;
    virtual void TrackIAP(double price, const std::string& currency);
    virtual void TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>& currency,
                                    double amount, const std::optional<std::string>& productSKU,
                                    const std::string& productName, const std::string& productCategory,
                                    int productQuantity, double productPrice);
    virtual void TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                                const ObjectMap& impressionData);
    virtual void SetServerUninstallToken(const std::string& token) = 0;

    Log Logger;

protected:
    virtual void InitializeInternal() {}

    Shared<ProviderConfiguration> _configuration;
    UserData _currentUser{"", false};
    bool _isInitialized = false;
};

/// Makes the providers that the search looks at.
using ProviderFactory = std::function<std::unique_ptr<BaseProvider>(Log)>;

namespace Utils {

/// The one valid provider among those registered; null, with an error, for none or several.
std::unique_ptr<BaseProvider> FindValidInstance(const Log& logger);
/// Adds a provider class to the search; a provider's file does so once.
bool RegisterProvider(std::string name, ProviderFactory factory);
/// Whether an address of that scheme can be opened here.
bool ApplicationCanOpenUrl(const std::string& url);
Task<bool> ApplicationOpenUrl(std::string url);

/// The pairs after "?" and between "&"; null when there is no query.
std::optional<TextMap> GetAttributionDataFromUrl(const std::string& url, const Log& logger);

}  // namespace Utils

/// Reports the player's milestones and revenue to the attribution provider, and hands the game the attribution and
/// deep-link data it receives. Lives until `FrameLoop::Reset`. Main thread.
class UserAttributionManager final : public Object {
public:
    static UserAttributionManager& Instance();

    /// Throws `UserAttributionInitException`.
    void Initialize(Log logger, UserData user);
    bool IsInitialized() const { return _provider && _provider->IsInitialized(); }

    /// While no provider is initialised the forwarding operations do nothing: a failed start leaves the game without
    /// attribution, not broken.
    void SetGDPRConsent(bool consent);
    void SetUninstallToken(const std::string& token);
    void TrackLogin() { Forward("login"); }
    void TrackCompleteRegistration() { Forward("complete_registration"); }
    void TrackTutorialStart() { Forward("tutorial_started"); }
    void TrackTutorialEnd() { Forward("tutorial_completion"); }
    void TrackFirstTimePurchase() { Forward("first_time_purchase"); }
    void TrackIAP(double price, const std::string& currency);
    void TrackEvent(const std::string& eventName, const TextMap* data);
    void TrackEvent(const std::string& eventName, const ObjectMap* data);
    void TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                        const ObjectMap& impressionData);

    Event<ObjectMap> OnReceivedConversionData;
    Event<TextMap> OnReceivedAttributionData;
    std::optional<TextMap> ApplicationLaunchAttributionData;
    Log Logger;

    /// For tests.
    BaseProvider* Provider() const { return _provider.get(); }

private:
    void Forward(const std::string& eventName);
    std::optional<TextMap> ResolveAttributionData(const std::string& data);
    void SetupDeepLinking();

    Shared<ProviderConfiguration> _activeConfiguration;
    std::unique_ptr<BaseProvider> _provider;
};

}  // namespace Brantel::UserAttribution
