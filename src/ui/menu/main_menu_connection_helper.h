#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Warns once for each loss of the connection that lasts a while. A menu that opens offline stays quiet.
class MainMenuConnectionHelper final : public Component {
public:
    static constexpr auto ConnectionError = "connectionError";
    static constexpr auto CheckSettings = "checkSettings";

private:
    DESCRIBED(MainMenuConnectionHelper);

    void OnCreated() override;
    void OnUpdate() override;
    void OnNetworkChanged(bool isAvailable);

    float _offlineTimeThreshold = 6;
    float _offlineTime = 0;
    /// Whether the current outage has been warned of; true until one starts.
    bool _hasNotifiedOffline = true;
    /// The network's availability as last heard.
    bool _status = false;
};

}  // namespace Brantel::Vovezur
