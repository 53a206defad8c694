#pragma once

#include "platform/base/hold.h"
#include "platform/base/listener.h"
#include "platform/base/object.h"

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

/// Watches the device's network interfaces. It reports the kind of connection at once, and then each change.
class NCListenerPlugin final : public Object {
public:
    explicit NCListenerPlugin(Listener<NetworkStatus> onNetworkStatus);

    void ShutDown();

private:
    void ReadInterfaces();

    Listener<NetworkStatus> _onReceiveNetworkStatus;
    NetworkStatus _reported = NetworkStatus::Invalid;
    Hold _poll;
};

}  // namespace Brantel
