/*
 * Sends the economy events: each function binds one parameters class to one event name and lets
 * the shared Post template create the AnalyticsEvent and pass it on. Nothing is checked or filled
 * in on the way, so the event holds just what the caller set.
 */
#include "libs/analytics/generated/economy_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/generated/post_event.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

using Detail::Post;

void PostEcnInventoryEvent(const EcnInventoryParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnInventory, parameters);
}

void PostEcnItemBuyEvent(const EcnItemBuyParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnItemBuy, parameters);
}

void PostEcnItemFreeEvent(const EcnItemFreeParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnItemFree, parameters);
}

void PostEcnItemUseEvent(const EcnItemUseParameters& parameters) {
    // The constant must be EcnItemUse, the event's name; ItmUse is the key of a map inside that
    // event.
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnItemUse, parameters);
}

void PostEcnStoreBuyEvent(const EcnStoreBuyParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnStoreBuy, parameters);
}

void PostPermanentlyUnlockedEvent(const PermanentlyUnlockedParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::PermanentlyUnlocked, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
