#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "libs/core/settings/settings.h"
#include "platform/base/described.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Analytics {

/// The library's own settings. A file overlays a number only when it is 1 or more (the time-out when above 0), always
/// overlays the three flags, and never moves the folder.
class AnalyticsPackageSettings final : public ISettingsMergable<AnalyticsPackageSettings> {
    DESCRIBED(AnalyticsPackageSettings);

public:
    float WebRequestTimeoutSeconds = 60;
    bool UseAutoFlushFeature = true;
    int32_t AutoFlushDelayInSeconds = 60;
    bool UseCompressionForFlush = false;
    int32_t ChunkSizeThresholdKB = 128;
    int32_t StorageLimitKB = 10240;
    std::string PersistantPath = "brantel_analytics";
    int32_t SessionTimeoutSeconds = 1800;
    int32_t EngagementTrackingIntervalInSeconds = 300;
    bool UseEncryptionForStorage = false;

    void MergeSettings(const AnalyticsPackageSettings& other) override;
};

/// Where the events go, and which are sampled.
class AnalyticsProjectSettings final {
    DESCRIBED(AnalyticsProjectSettings);

public:
    /// The collection service; the game's file names the local backend.
    std::string BaseURL;
    /// An event whose threshold is below the installation's sample value (0 to 99) is dropped.
    OrderedMap<std::string, int32_t> SampledEvents;
    bool DebugEnabled = false;
};

}  // namespace Brantel::Analytics
