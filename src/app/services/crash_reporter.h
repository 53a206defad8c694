#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// One call to the crash-reporting service that waits for it to be ready: a report, a breadcrumb or a key.
struct CrashReporterAction {
    /// The local clock when the call was made; the queue is sent in this order.
    DateTime Date;
    std::exception_ptr Exception = nullptr;
    std::string Log = {};
    std::pair<std::string, std::string> Key = {};
    /// For a key: whether it is also an analytics user property.
    bool AsUserProperty = true;

    bool IsBreadcrumb() const { return !Exception && Key.first.empty(); }
};

/// The game's one way to the crash-reporting service. What is reported before the SDK is ready waits in a bounded
/// queue. Any thread may call it.
class CrashReporter {
public:
    static constexpr std::string_view RegionKey = "region_code";
    static constexpr std::string_view PlatformKey = "platform";
    static constexpr std::string_view LanguageKey = "language";
    static constexpr std::string_view UserIdKey = "vovezur_user_id";
    static constexpr std::string_view HasCloudSaveKey = "has_cloud_save";
    static constexpr std::string_view ProfileIdKey = "vovezur_profile_id";
    static constexpr std::string_view BranchKey = "debug_branch";
    static constexpr std::string_view DeviceNameKey = "debug_device_name";
    static constexpr std::size_t kMaxQueuedActions = 256;

    /// Takes over the reports of the layers below the game.
    static void Install();

    /// These two write an error to the log and send a non-fatal report.
    static void LogVovezurException(const std::string& message);
    static void LogVovezurException(const std::string& message, const std::exception_ptr& exception);
    /// Sends a non-fatal report without logging it.
    static void LogException(const std::exception_ptr& exception);
    /// Leaves a breadcrumb for the next report.
    static void Log(const std::string& message);

    /// An empty key or value is ignored, here and in the setters below.
    static void SetCustomKey(std::string_view key, std::string_view value, bool asUserProperty = true);
    static void SetRegion(std::string_view region) { SetCustomKey(RegionKey, region, false); }
    static void SetPlatform(std::string_view platform) { SetCustomKey(PlatformKey, platform, false); }
    static void SetLanguage(std::string_view language) { SetCustomKey(LanguageKey, language, false); }
    static void SetProfileId(std::string_view profileId) { SetCustomKey(ProfileIdKey, profileId, true); }
    static void SetAuthID(std::string_view authId, bool isConnectedToProviders);
    static void SetBranch(std::string_view branch) { SetCustomKey(BranchKey, branch, false); }
    static void SetDebugDeviceName(std::string_view deviceName) { SetCustomKey(DeviceNameKey, deviceName, false); }

    /// Sends what was queued, earliest first, if the SDK is ready by now.
    static void AfterInit();
    /// The order of the queue: by `Date`, earlier first.
    static bool SortByDate(const CrashReporterAction& first, const CrashReporterAction& second) {
        return first.Date < second.Date;
    }
    /// There is no way back.
    static void DisableCollection();
};

}  // namespace Brantel::Vovezur
