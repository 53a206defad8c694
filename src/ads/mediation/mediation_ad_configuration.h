#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/configuration/ad_configuration.h"
#include "ads/data/ad_user_data.h"

namespace Brantel::Ads {

/// One custom parameter of a test profile.
struct CustomUserDataProperty {
    DESCRIBED(CustomUserDataProperty);

public:
    CustomUserDataProperty() = default;
    CustomUserDataProperty(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }

private:
    std::string _key;
    std::string _value;
};

/// A named test profile of the mediation configuration.
class UserDataSet {
    DESCRIBED(UserDataSet);

public:
    const std::string& Name() const { return _name; }
    /// Built on first use with a random id, then the same object.
    const Shared<AdUserData>& Data();
    static std::string RandomUserId();
    AdParameters GenerateCustomPropertiesDict() const;

private:
    std::string _name;
    int _level = 0;
    int _age = 1;
    bool _consent = false;
    int _numberOfIAPs = 0;
    std::vector<CustomUserDataProperty> _customProperties;
    Shared<AdUserData> _data;
};

struct RewardedAdRequestConfiguration {
    DESCRIBED(RewardedAdRequestConfiguration);

public:
    static constexpr int DefaultRewardedAdRequestTimeout = 20;
    static constexpr int DefaultAvailabilityCheckFrequency = 3;

    int RequestTimeout = DefaultRewardedAdRequestTimeout;
    int AvailabilityCheckFrequency = DefaultAvailabilityCheckFrequency;
};

struct InterstitialRequestConfiguration {
    DESCRIBED(InterstitialRequestConfiguration);

public:
    static constexpr int DefaultInterstitialRequestTimeout = 20;
    static constexpr int DefaultInterstitialRequestRetryDelay = 20;
    static constexpr int DefaultAvailabilityCheckFrequency = 3;

    int RequestTimeout = DefaultInterstitialRequestTimeout;
    int RequestRestartDelay = DefaultInterstitialRequestRetryDelay;
    int AvailabilityCheckFrequency = DefaultAvailabilityCheckFrequency;
};

/// The mediation provider's configuration asset: the network's app keys for each store and for adults and children,
/// the age between them, the ad units to start, the request time-outs, the debug switches and test profiles.
class MediationAdConfiguration : public AdConfiguration {
    DESCRIBED(MediationAdConfiguration);

public:
    bool Debug() const { return _debug; }
    bool ValidateOnInitialize() const { return _validateOnInitialize; }
    bool ShouldTrackNetworkState() const { return _shouldTrackNetworkState; }
    int AdultAppAgeThreshold() const { return _adultAppAgeThreshold; }
    RewardedAdRequestConfiguration& RewardedAdRequestConfig() { return _rewardedAdRequestConfig; }
    InterstitialRequestConfiguration& InterstitialRequestConfig() { return _interstitialRequestConfig; }

    /// This platform's store: the child key when `forceChild` or under the adult age.
    const std::string& GetAppId(int age, bool forceChild) const {
        return GetAndroidGooglePlayStoreAppId(age, forceChild);
    }
    const std::string& GetAndroidGooglePlayStoreAppId(int age, bool forceChild) const;
    const std::string& GetAndroidAmazonStoreAppId(int age, bool forceChild) const;
    const std::string& GetIOSAppId(int age, bool forceChild) const;
    bool IsChildDirected(int age) const { return age < _adultAppAgeThreshold; }

    /// Built on first use from the unit flags; a copy each time.
    std::vector<std::string> AdUnits();
    UserDataSet* UserDataSetWithName(std::string_view name);
    bool HasUserDataSetWithName(std::string_view name) { return UserDataSetWithName(name) != nullptr; }

private:
    bool _debug = false;
    bool _validateOnInitialize = false;
    bool _rewardedVideo = true;
    bool _interstitials = true;
    bool _offerwall = false;
    bool _banner = false;
    RewardedAdRequestConfiguration _rewardedAdRequestConfig;
    InterstitialRequestConfiguration _interstitialRequestConfig;
    int _adultAppAgeThreshold = 16;
    bool _shouldTrackNetworkState = false;
    std::string _adultIOSAppKey;
    std::string _childIOSAppKey;
    std::string _adultAndroidAppKey;
    std::string _childAndroidAppKey;
    std::string _adultAmazonAppKey;
    std::string _childAmazonAppKey;
    std::vector<UserDataSet> _userDataSets;
    std::optional<std::vector<std::string>> _adUnits;
};

}  // namespace Brantel::Ads
