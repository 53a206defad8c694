#pragma once

namespace Brantel::Ads::AdSystemConstants {

inline constexpr const char* AdConfigurationName = "AdConfiguration";
inline constexpr const char* AdAdapterListName = "AdAdapterList";
/// Keys of the two packaged assets.
inline constexpr const char* AdConfigurationResourcesPath = "GeneratedBuildResources/AdConfiguration";
inline constexpr const char* AdAdapterListResourcesPath = "AdSystem/AdAdapterList";
inline constexpr const char* AdSystemAssemblyPrefix = "Brantel.Ads";
inline constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
inline constexpr int BannerLoadTimeoutInSeconds = 30;

/// Their names are the ad units of the analytics events.
enum class AdUnitTypes { rewarded_video = 0, interstitial = 1, banner = 2 };

}  // namespace Brantel::Ads::AdSystemConstants
