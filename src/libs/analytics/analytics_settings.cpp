/*
 * Describes the fields of both settings classes under their section names, and defines how one
 * package settings object overlays another.
 */
#include "libs/analytics/analytics_settings.h"

#include "platform/base/describe.h"

namespace Brantel::Analytics {

DESCRIBE(AnalyticsPackageSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.analytics.package"));
    FIELD(WebRequestTimeoutSeconds);
    FIELD(UseAutoFlushFeature);
    FIELD(AutoFlushDelayInSeconds);
    FIELD(UseCompressionForFlush);
    FIELD(ChunkSizeThresholdKB);
    FIELD(StorageLimitKB);
    FIELD(PersistantPath);
    FIELD(SessionTimeoutSeconds);
    FIELD(EngagementTrackingIntervalInSeconds);
    FIELD(UseEncryptionForStorage);
}

DESCRIBE(AnalyticsProjectSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.analytics.project"));
    FIELD(BaseURL);
    FIELD(SampledEvents);
    FIELD(DebugEnabled);
}

void AnalyticsPackageSettings::MergeSettings(const AnalyticsPackageSettings& other) {
    if (other.WebRequestTimeoutSeconds > 0) WebRequestTimeoutSeconds = other.WebRequestTimeoutSeconds;
    // A pointer to member lets one rule serve the five whole-number fields. With StorageLimitKB at
    // 10240, an overlay of 0 or -1 leaves it at 10240, while 512 replaces it.
    const auto takeIfOneOrMore = [&](int32_t AnalyticsPackageSettings::* field) {
        if (other.*field >= 1) this->*field = other.*field;
    };
    takeIfOneOrMore(&AnalyticsPackageSettings::SessionTimeoutSeconds);
    takeIfOneOrMore(&AnalyticsPackageSettings::AutoFlushDelayInSeconds);
    takeIfOneOrMore(&AnalyticsPackageSettings::ChunkSizeThresholdKB);
    takeIfOneOrMore(&AnalyticsPackageSettings::StorageLimitKB);
    takeIfOneOrMore(&AnalyticsPackageSettings::EngagementTrackingIntervalInSeconds);
    // A flag has no value that could mean "not given", so it is copied as it stands: an overlay
    // still holding the default true for UseAutoFlushFeature turns an earlier false back on.
    UseCompressionForFlush = other.UseCompressionForFlush;
    UseEncryptionForStorage = other.UseEncryptionForStorage;
    UseAutoFlushFeature = other.UseAutoFlushFeature;
}

}  // namespace Brantel::Analytics
