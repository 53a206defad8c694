/*
 * Forwards each question to the one shared NetworkConnectionListener and keeps no network state of
 * its own. Initialize starts that listener and ties its availability event to NotifyChange, which
 * passes changes on to the subscribers of OnChanged.
 */
#include "app/services/network_check.h"

#include "libs/http/connection/network_connection_listener.h"

namespace Brantel::Vovezur {

NativeNetworkCheck::~NativeNetworkCheck() {
    // The listener is shared, so this ends it for everyone who uses it, not just for this object.
    NetworkConnectionListener::ResetInstance();
}

void NativeNetworkCheck::Initialize(Shared<IHttpRequester> requester, Log logger) {
    _logger = logger;
    NetworkConnectionListener& listener = NetworkConnectionListener::Instance();
    listener.Initialize(std::move(requester), logger);
    // Added after the listener's Initialize, so a change raised during that call would not reach
    // OnChanged.
    listener.InternetAvailabilityChanged.Add(this, &NativeNetworkCheck::NotifyChange);
}

bool NativeNetworkCheck::IsAvailable() const {
    return NetworkConnectionListener::Instance().IsInternetAvailable();
}

DateTime NativeNetworkCheck::ServerUtcTime() const {
    return NetworkConnectionListener::Instance().ServerTime();
}

bool NativeNetworkCheck::HasServerTime() const {
    return NetworkConnectionListener::Instance().HasFetchedServerTime();
}

int NativeNetworkCheck::LastInternetCheckTimeMS() const {
    return NetworkConnectionListener::Instance().LastInternetCheckTimeMS();
}

NetworkStatus NativeNetworkCheck::Status() const {
    return NetworkConnectionListener::Instance().CurrentNetworkStatus();
}

}  // namespace Brantel::Vovezur
