/*
 * Each post here joins the caller's parameters to its event name and sends them as a plain
 * AnalyticsEvent through the shared Post template, which does the building and handing over.
 */
#include "libs/analytics/generated/collectible_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/generated/post_event.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

using Detail::Post;

void PostCollectibleActionEvent(const CollectibleActionParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::CollectibleAction, parameters);
}

void PostCollectiblesEvent(const CollectiblesParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::Collectibles, parameters);
}

void PostArContentActionEvent(const ArContentActionParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ArContentAction, parameters);
}

void PostArContentActionResultEvent(const ArContentActionResultParameters& parameters) {
    // Post accepts any EventParameters, so a wrong name constant would still compile; check it
    // against the class in the signature.
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ArContentActionResult, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
