/*
 * Builds the HTTP requester in the constructor and attaches a connectivity check to it later, in
 * Initialize. The queries below forward to that check and give a fixed answer while there is none,
 * so they can be called before Initialize or after it declined to start. Changes the check reports
 * are passed on through this class's own OnChanged.
 */
#include "app/services/app_network.h"

#include "app/app_core.h"
#include "app/services/network_check.h"
#include "core/time/vovezur_time.h"
#include "libs/http/connection/nc_listener_plugin.h"
#include "libs/http/http_requester_builder.h"

namespace Brantel::Vovezur {

AppNetwork::AppNetwork() {
    const Shared<HttpClient> client = HttpProxySupport::GetHttpClient();
    client->DefaultHeaders.Set(std::string(ClientVersionHeader), AppCore::Version());
    client->DefaultHeaders.Set("User-Agent", AppCore::Identifier() + '/' + AppCore::Version());
    _httpRequester = HttpRequesterBuilder::Build(Log(LogChannels::Engine("http_requester", LogLevel::None)), client,
                                                 {.Timeout = TimeSpan::FromMilliseconds(HttpClientBootstrapTimeout)});
}

void AppNetwork::Initialize(Shared<AbstractNetworkCheck> check) {
    if (!check && !AppCore::Instance().LifeCycle()) return;
    _logger = Log(LogChannels::Engine("network_listener", LogLevel::Error));
    _check = check ? check : MakeShared<NativeNetworkCheck>();
    // Subscribed before the check is initialised, so that a change raised during its start is
    // passed on too.
    _check->OnChanged.Add(this, [this](bool available) { OnChanged(available); });
    _check->Initialize(_httpRequester, _logger);
}

void AppNetwork::UpdateTimeout(int milliseconds) {
    // A requester of another type keeps the timeout it was built with.
    if (const auto requester = _httpRequester.As<Brantel::HttpRequester>()) {
        requester->SetTimeout(TimeSpan::FromMilliseconds(milliseconds));
    }
}

bool AppNetwork::IsAvailable() const {
    return _check && _check->IsAvailable();
}

int AppNetwork::LastInternetCheckTimeMS() const {
    // Zero means that no check exists, unlike -1 for a check that failed.
    return _check ? _check->LastInternetCheckTimeMS() : 0;
}

NetworkStatus AppNetwork::Status() const {
    return _check ? _check->Status() : NetworkStatus::Invalid;
}

bool AppNetwork::HasServerTime() const {
    return _check && _check->HasServerTime();
}

DateTime AppNetwork::ServerUtcTime() const {
    return _check ? _check->ServerUtcTime() : VovezurTime::MinValueUTC;
}

void AppNetwork::ForceOnlineNotification() {
    if (_check) _check->ForceOnlineNotification();
}

}  // namespace Brantel::Vovezur
