#pragma once

#include <string>

#include "libs/core/settings/settings.h"

namespace Brantel {

/// Where and how often `NetworkConnectionListener` checks.
class NCListenerSettings final : public ISettingsMergable<NCListenerSettings> {
public:
    /// Must answer a GET with a 2xx status and a Date header.
    std::string PingHost = "https://api.brantel.localhost/ping";
    int PingPort = 443;
    float PingTimeoutInSeconds = 2;
    float CheckIntervalInSeconds_NoConnection = 3;
    float MinCheckIntervalInSeconds_WithConnection = 3;
    float MaxCheckIntervalInSeconds_WithConnection = 30;
    /// The tick of the polling loop.
    float CheckInternetTaskDelayInSeconds = 0.5f;
    bool UserRequestedCheckResetsSystem = true;
    /// The wait before a failure is confirmed by a second check.
    float Offline_SecondInternetCheckDelaySeconds = 0.1f;

    void EnsurePingHostFormat();
    /// The last two fields are always taken, also from a file that leaves them out.
    void MergeSettings(const NCListenerSettings& other) override;
};

}  // namespace Brantel
