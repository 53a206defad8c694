/*
 * Describes the connection settings by name for the settings system and lays one set of them over
 * another. In a merge, a blank host or a number that is not positive mostly means "not set" and
 * leaves the present value.
 */
#include "libs/http/connection/nc_listener_settings.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel {

DESCRIBE(NCListenerSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.network.connection.listener"));
    ATTRIBUTE(SettingsPresentationAttribute("NetworkConnectionListener Settings",
                                            "Configures settings used by the NetworkConnectionListener."));
    FIELD(PingHost);
    FIELD(PingPort);
    FIELD(PingTimeoutInSeconds);
    FIELD(CheckIntervalInSeconds_NoConnection);
    FIELD(MinCheckIntervalInSeconds_WithConnection);
    FIELD(MaxCheckIntervalInSeconds_WithConnection);
    FIELD(CheckInternetTaskDelayInSeconds);
    FIELD(UserRequestedCheckResetsSystem);
    FIELD(Offline_SecondInternetCheckDelaySeconds);
}

void NCListenerSettings::EnsurePingHostFormat() {
    if (!PingHost.starts_with("http")) PingHost.insert(0, "https://");
}

void NCListenerSettings::MergeSettings(const NCListenerSettings& other) {
    if (!Strings::IsBlank(other.PingHost)) PingHost = other.PingHost;
    EnsurePingHostFormat();

    const auto takeIfPositive = [&](auto field) {
        // A timeout of 2 stays 2 when the other holds 0, and becomes 5 when it holds 5.
        if (other.*field > 0) this->*field = other.*field;
    };
    takeIfPositive(&NCListenerSettings::PingPort);
    takeIfPositive(&NCListenerSettings::PingTimeoutInSeconds);
    takeIfPositive(&NCListenerSettings::CheckIntervalInSeconds_NoConnection);
    // No merge can bring in a zero here, by which `Initialize` would divide: 30 / 3 caps the
    // back-off at 10.
    takeIfPositive(&NCListenerSettings::MinCheckIntervalInSeconds_WithConnection);
    takeIfPositive(&NCListenerSettings::MaxCheckIntervalInSeconds_WithConnection);
    takeIfPositive(&NCListenerSettings::CheckInternetTaskDelayInSeconds);

    UserRequestedCheckResetsSystem = other.UserRequestedCheckResetsSystem;
    // Zero is a real choice here: the second ping then follows without a pause.
    Offline_SecondInternetCheckDelaySeconds = other.Offline_SecondInternetCheckDelaySeconds;
}

}  // namespace Brantel
