#pragma once

#include <string_view>
#include "libs/core/logging/log.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel {
class IHttpRequester;
enum class NetworkStatus;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AbstractNetworkCheck;

/// The game's one HTTP requester and its connectivity check, reached as `AppCore::Network()`. Until it is initialised
/// it reports no connection and no server time. Main thread only.
class AppNetwork : public Object {
public:
    static constexpr std::string_view ClientVersionHeader = "Client-Version";
    /// In milliseconds.
    static constexpr int HttpClientBootstrapTimeout = 5000;
    static constexpr int HttpClientSessionTimeout = 5000;

    AppNetwork();

    /// Starts the check; null stands for the real one, which needs the app's life-cycle component: without it the game
    /// runs with no check, offline.
    void Initialize(Shared<AbstractNetworkCheck> check = nullptr);
    void SetupForBootstrap() { UpdateTimeout(HttpClientBootstrapTimeout); }
    void SetupForSession() { UpdateTimeout(HttpClientSessionTimeout); }
    void UpdateTimeout(int milliseconds);

    const Shared<IHttpRequester>& HttpRequester() const { return _httpRequester; }
    bool IsAvailable() const;
    /// The last check's round trip, or -1 if it failed.
    int LastInternetCheckTimeMS() const;
    int Ping() const { return LastInternetCheckTimeMS(); }
    NetworkStatus Status() const;
    bool HasServerTime() const;
    DateTime ServerUtcTime() const;
    /// Raises `OnChanged` with true, whatever the state.
    void ForceOnlineNotification();

    /// True when the internet has become available.
    Event<bool> OnChanged;

private:
    Shared<IHttpRequester> _httpRequester;
    Shared<AbstractNetworkCheck> _check;
    /// The connectivity check's.
    Log _logger;
};

}  // namespace Brantel::Vovezur
