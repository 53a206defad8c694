#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

/// The mailbox. A parameter that is not set is absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

inline constexpr auto MailRead = "mail_read";

}  // namespace AnalyticsGeneratedConstants

class MailReadParameters final : public EventParameters {
public:
    BRANTEL_INT_PARAMETER(HasAttachment, "has_attachment")
    BRANTEL_TEXT_PARAMETER(Header, "header")
    BRANTEL_TEXT_PARAMETER(MailId, "mail_id")
};

namespace AnalyticsPostEventHelper {

void PostMailReadEvent(const MailReadParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
