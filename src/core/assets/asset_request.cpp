#include "core/assets/asset_request.h"

#include "libs/http/network_exceptions.h"
#include "platform/base/async_semaphore.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {
namespace {

bool Holds(const std::vector<Ref<IAssetClient>>& clients, const IAssetClient* client) {
    return std::ranges::any_of(clients, [&](const Ref<IAssetClient>& held) { return held == client; });
}

/// Also drops those that are gone, as one that is being destroyed already is.
void Drop(std::vector<Ref<IAssetClient>>& clients, const IAssetClient& client) {
    std::erase_if(clients, [&](const Ref<IAssetClient>& held) { return !held || held == &client; });
}

std::string_view FailureFormat(const std::exception_ptr& error) {
    if (ExceptionAs<OperationCanceledException>(error)) return "Cancelled Load - {0} - {1}";
    if (ExceptionAs<TimeoutException>(error)) return "TimeoutException at Loading - {0} - {1}";
    if (ExceptionAs<NetworkException>(error)) return "WebException at Loading - {0} - {1}";
    if (ExceptionAs<FileNotFoundException>(error)) return "NotFoundException at Loading - {0} - {1}";
    return "Exception at Loading: Exception - {0} - {1}";
}

}  // namespace

AssetRequest::AssetRequest(AssetType type, std::string assetId, AssetRequestServices services)
    : _type(type), _assetId(std::move(assetId)), _services(std::move(services)) {}

void AssetRequest::Load(IAssetClient& client) {
    AddClient(client);
    if (_status == RequestStatus::Idle) {
        LoadAsync();
    } else if (IsResolved()) {
        _delayedCompletionNotifications.emplace_back(&client);
        _services.Queue.RegisterDelayed(*this);
    }
}

void AssetRequest::AddClient(IAssetClient& client) {
    Drop(_delayedCompletionNotifications, client);
    if (!Holds(_registeredClients, &client)) _registeredClients.emplace_back(&client);
}

void AssetRequest::RemoveClient(IAssetClient& client) {
    Drop(_delayedCompletionNotifications, client);
    Drop(_registeredClients, client);
    if (!HasClients() && CanBeUnloaded()) _services.Queue.RegisterUnload(*this);
}

bool AssetRequest::HasClients() const {
    return std::ranges::any_of(_registeredClients, [](const Ref<IAssetClient>& client) { return client != nullptr; });
}

Task<> AssetRequest::LoadAsync() {
    _status = RequestStatus::WaitingForLoadingSlot;
    const Hold slot = co_await _services.Semaphore.Acquire();
    if (!HasClients()) {
        // Back to idle rather than resolved as failed: a client that joined in the frames before the unload would
        // otherwise be told of a failure of an asset that was never loaded, and a failed request is not tried again.
        _status = RequestStatus::Idle;
        co_return;
    }
    _status = RequestStatus::Loading;
    _stopWatch.Restart();
    Shared<Asset> asset;
    try {
        asset = co_await GetResult();
    } catch (const std::exception&) {
        LogFailure(std::current_exception());
    }
    OnResolved(std::move(asset));
}

void AssetRequest::OnResolved(Shared<Asset> asset) {
    _asset = std::move(asset);
    _status = _asset ? RequestStatus::Completed : RequestStatus::Failed;
    _stopWatch.Stop();
    _isCompletionQueued = true;
    _services.Queue.RegisterCompletion(*this);
}

void AssetRequest::LogFailure(const std::exception_ptr& error) const {
    Logger().InfoFormat(FailureFormat(error), GetIdentifier(), DescribeException(error));
}

void AssetRequest::NotifyDelayedCompletions() {
    Notify(std::exchange(_delayedCompletionNotifications, {}));
}

void AssetRequest::NotifyCallers() {
    _isCompletionQueued = false;
    if (!HasClients()) return _services.Queue.RegisterUnload(*this);
    Notify(std::vector(_registeredClients));
}

void AssetRequest::Notify(const std::vector<Ref<IAssetClient>>& clients) {
    for (auto next = clients.rbegin(); next != clients.rend(); ++next) {
        // An earlier callback may have made this client leave.
        IAssetClient* client = next->Get();
        if (!client || !Holds(_registeredClients, client)) continue;
        // Guarded: a throwing client would end the whole pass, and the clients and requests after it, whose reports the
        // pass has taken from the queue, would never hear of their loads.
        Diagnostics::Guard([&] { _asset ? client->OnAssetLoadSuccess(*this) : client->OnAssetLoadError(*this); });
    }
}

void AssetRequest::TryToUnload() {
    if (!CanBeUnloaded() || HasClients() || _isCompletionQueued) return;
    OnUnload();
    _status = RequestStatus::Idle;
    _asset.Reset();
}

void AssetRequest::ThrowWrongType() const {
    throw InvalidCastException(fmt::format("The asset '{}' is not of the type asked for.", _assetId));
}

void AssetCompletionQueue::Append(std::vector<AssetRequest*>& list, AssetRequest& request) {
    if (std::ranges::find(list, &request) == list.end()) list.push_back(&request);
}

void AssetCompletionQueue::Process() {
    const Lists pass = std::exchange(_waiting, {});
    std::ranges::for_each(pass.delayed, &AssetRequest::NotifyDelayedCompletions);
    std::ranges::for_each(pass.completed, &AssetRequest::NotifyCallers);
    std::ranges::for_each(pass.unloads, &AssetRequest::TryToUnload);
}

}  // namespace Brantel::Vovezur
