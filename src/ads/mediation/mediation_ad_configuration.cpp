/*
 * Turns the settings of the mediation asset into what the provider asks for: an app key for the
 * user's age, the list of ad units and the user data of a test profile. The unit list and the
 * profile's user data are built on first request and then kept, so later calls no longer read the
 * settings they came from.
 */
#include "ads/mediation/mediation_ad_configuration.h"

#include <random>

#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/sdk/ad_mediation_service.h"

namespace Brantel::Ads {

const Shared<AdUserData>& UserDataSet::Data() {
    if (!_data) {
        // The creation date is the moment of this first call. Consent still passes through the age
        // rule of AdUserData, so a profile left at the default age of 1 counts as not consenting
        // even with its consent flag set.
        _data = MakeShared<AdUserData>(RandomUserId(), _level, _age, _numberOfIAPs, _consent, Clock::LocalNow(),
                                       GenerateCustomPropertiesDict());
    }
    return _data;
}

std::string UserDataSet::RandomUserId() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kLength = 8;
    std::mt19937 generator(static_cast<uint32_t>(Clock::UtcNow().Ticks() ^ Clock::Monotonic().Ticks()));
    // The distribution includes both bounds, hence the size minus one: 62 characters give indexes
    // 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string id;
    for (int i = 0; i < kLength; ++i)
        id += kAlphabet[pick(generator)];
    return id;
}

AdParameters UserDataSet::GenerateCustomPropertiesDict() const {
    AdParameters parameters;
    for (const CustomUserDataProperty& property : _customProperties)
        parameters.Set(property.Key(), property.Value());
    return parameters;
}

const std::string& MediationAdConfiguration::GetAndroidGooglePlayStoreAppId(int age, bool forceChild) const {
    // The condition groups as (forceChild || age < threshold). With the default threshold of 16,
    // age 15 gets the child key, 16 the adult key, and 16 with forceChild the child key again. The
    // result refers to a member, so it must not outlive this configuration. The other two stores
    // follow the same rule.
    return forceChild || age < _adultAppAgeThreshold ? _childAndroidAppKey : _adultAndroidAppKey;
}

const std::string& MediationAdConfiguration::GetAndroidAmazonStoreAppId(int age, bool forceChild) const {
    return forceChild || age < _adultAppAgeThreshold ? _childAmazonAppKey : _adultAmazonAppKey;
}

const std::string& MediationAdConfiguration::GetIOSAppId(int age, bool forceChild) const {
    return forceChild || age < _adultAppAgeThreshold ? _childIOSAppKey : _adultIOSAppKey;
}

std::vector<std::string> MediationAdConfiguration::AdUnits() {
    // The optional tells "not built yet" from "built and empty", so a configuration with all units
    // off is not rebuilt on each call. The default flags give rewarded video, then interstitial.
    if (!_adUnits) {
        std::vector<std::string> units;
        if (_rewardedVideo) units.emplace_back(AdMediationService::kRewardedVideo);
        if (_interstitials) units.emplace_back(AdMediationService::kInterstitial);
        if (_offerwall) units.emplace_back(AdMediationService::kOfferwall);
        if (_banner) units.emplace_back(AdMediationService::kBanner);
        _adUnits = std::move(units);
    }
    return *_adUnits;
}

UserDataSet* MediationAdConfiguration::UserDataSetWithName(std::string_view name) {
    for (UserDataSet& set : _userDataSets) {
        // The pointer leads into the vector, so it holds only while the vector is not resized. The
        // first of two equal names wins.
        if (set.Name() == name) return &set;
    }
    return nullptr;
}

DESCRIBE(CustomUserDataProperty) {
    FIELD(_key);
    FIELD(_value);
}

// The cached user data is left out, since Data() derives it from these fields at run time.
DESCRIBE(UserDataSet) {
    FIELD(_name);
    FIELD(_level);
    FIELD(_age);
    FIELD(_consent);
    FIELD(_numberOfIAPs);
    FIELD(_customProperties);
}

DESCRIBE(RewardedAdRequestConfiguration) {
    FIELD(RequestTimeout, "requestTimeout");
    FIELD(AvailabilityCheckFrequency, "availabilityCheckFrequency");
}

DESCRIBE(InterstitialRequestConfiguration) {
    FIELD(RequestTimeout, "requestTimeout");
    FIELD(RequestRestartDelay, "requestRestartDelay");
    FIELD(AvailabilityCheckFrequency, "availabilityCheckFrequency");
}

DESCRIBE(MediationAdConfiguration) {
    FIELD(_debug);
    FIELD(_validateOnInitialize);
    FIELD(_rewardedVideo);
    FIELD(_interstitials);
    FIELD(_offerwall);
    FIELD(_banner);
    FIELD(_rewardedAdRequestConfig);
    FIELD(_interstitialRequestConfig);
    FIELD(_adultAppAgeThreshold);
    FIELD(_shouldTrackNetworkState);
    FIELD(_adultIOSAppKey);
    FIELD(_childIOSAppKey);
    FIELD(_adultAndroidAppKey);
    FIELD(_childAndroidAppKey);
    FIELD(_adultAmazonAppKey);
    FIELD(_childAmazonAppKey);
    FIELD(_userDataSets);
    FIELD(_adUnits);
}

}  // namespace Brantel::Ads
