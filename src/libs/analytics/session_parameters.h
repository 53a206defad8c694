/*
 * Gives event parameters named setters for the player's data, each setter name paired with the key
 * it writes, such as RegionCode with "region_code".
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class SessionParameters : public EventParameters {
public:
    BRANTEL_INT_SETTER(Age, "age")
    BRANTEL_TEXT_SETTER(Consent, "consent")
    BRANTEL_TEXT_SETTER(GameLanguage, "lang")
    BRANTEL_TEXT_SETTER(RegionCode, "region_code")
};

/// "user_engagement" carries no custom parameters.
class UserEngagementParameters : public EventParameters {};

}  // namespace Brantel::Analytics
