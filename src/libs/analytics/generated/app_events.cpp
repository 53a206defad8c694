/*
 * Forwards each parameter set to `Post` together with its event name, while the template argument
 * picks the event type. App steps and warnings go out as `AnalyticsEventWithDeviceData`, the three
 * interface events as plain `AnalyticsEvent`.
 */
#include "libs/analytics/generated/app_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/generated/post_event.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

using Detail::Post;

void PostAppStepEvent(const AppStepParameters& parameters) {
    Post<AnalyticsEventWithDeviceData>(AnalyticsGeneratedConstants::AppStep, parameters);
}

void PostUiClickEvent(const UiClickParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::UiClick, parameters);
}

void PostUiShowEvent(const UiShowParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::UiShow, parameters);
}

void PostUiTooltipEvent(const UiTooltipParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::UiTooltip, parameters);
}

// Shares the event type of app steps; switching to `AnalyticsEvent` would change the type posted
// without any change for callers.
void PostWarningEvent(const WarningParameters& parameters) {
    Post<AnalyticsEventWithDeviceData>(AnalyticsGeneratedConstants::Warning, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
