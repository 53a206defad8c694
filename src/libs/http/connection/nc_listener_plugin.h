#pragma once

#include "platform/base/listener.h"
#include "platform/base/task.h"

namespace Brantel {

enum class NetworkStatus {
    Invalid = -1,
    NoConnection = 0,
    ConnectedToWIFI = 1,
    ConnectedToData = 2,
    ConnectedToEthernet = 3,
    ConnectedToLoopback = 4,
    ConnectedToOther = 5,
};

/// Watches the device's network interfaces. It reports the kind of connection in the next frame, and then each change.
class NCListenerPlugin final : public Object {
public:
    explicit NCListenerPlugin(Listener<NetworkStatus> onNetworkStatus);

    void ShutDown() { MarkDestroyed(); }

private:
    Task<> WatchInterfaces();

    Listener<NetworkStatus> _onReceiveNetworkStatus;
};

}  // namespace Brantel
