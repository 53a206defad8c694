/*
 * Sends the opt-in, reward and level events by pairing each parameters class with its name
 * constant and passing both to the shared Post template.
 */
#include "libs/analytics/generated/feature_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/generated/post_event.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

using Detail::Post;

void PostFeatureOptinEvent(const FeatureOptinParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::FeatureOptin, parameters);
}

void PostFeatureRwClaimEvent(const FeatureRwClaimParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::FeatureRwClaim, parameters);
}

void PostFeatureRwUnlockEvent(const FeatureRwUnlockParameters& parameters) {
    // Claim and unlock differ by one word in both name and class, so change the two together.
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::FeatureRwUnlock, parameters);
}

void PostLevelUpEvent(const LevelUpParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::LevelUp, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
