/*
 * Sends the mail_read event by joining its name to the caller's parameters and passing both to the
 * shared Post template.
 */
#include "libs/analytics/generated/mail_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/generated/post_event.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

using Detail::Post;

void PostMailReadEvent(const MailReadParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::MailRead, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
