/*
 * Looks the settings up on each call and hands back the decoded key bytes, so the Base64 form
 * stays inside this file.
 */
#include "server/sign_in_key.h"

#include "libs/core/crypt/base64.h"
#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Server {

/// Base64.
struct SignInSettings {
    std::string TicketKey;
};

DESCRIBE(SignInSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.signin"));
    FIELD(TicketKey);
}

std::string SignInTicketKey() {
    return Base64::Decode(Settings::Fetch<SignInSettings>()->TicketKey);
}

}  // namespace Brantel::Server
