#pragma once

#include <string>
#include <typeindex>
#include <vector>
#include "libs/core/logging/log.h"
#include "platform/assets/asset.h"
#include "platform/base/clock.h"
#include "platform/base/ref.h"
#include "platform/base/task.h"

namespace Brantel {
class AsyncSemaphore;
}

namespace Brantel::Vovezur {

class AssetCompletionQueue;
class AssetRequest;
struct AssetManagerSettings;

enum class RequestStatus { Idle = 0, WaitingForLoadingSlot = 1, Loading = 2, Completed = 3, Failed = 4 };

/// The class that an asset is asked for as.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {typeid(T), &Assets::Is<T>};
    }

    std::type_index Id;
    bool (*Matches)(Asset&);
};

/// Holds requests and hears how they end. An implementation also derives from `Object`.
class IAssetClient {
public:
    virtual ~IAssetClient() = default;
    virtual void OnAssetLoadSuccess(AssetRequest& request) = 0;
    virtual void OnAssetLoadError(AssetRequest& request) = 0;

    /// These only say who is asking, for whoever inspects the requests.
    std::string Identifier;
    Ref<const Object> Owner;
};

/// What the asset manager lends to each of its requests.
struct AssetRequestServices {
    const AsyncSemaphore& Semaphore;
    AssetCompletionQueue& Queue;
    Log Logger;
    /// The manager's; it outlives its requests.
    const AssetManagerSettings* Settings = nullptr;
};

/// The load of one asset, shared by all who want it. It unloads a frame after its last client has left, and can then
/// load again. Clients are told only from the completion queue, the latest first. One that joins once the load has
/// resolved is told on the next pass, and again with the others if their report was still waiting then.
class AssetRequest : public Object {
public:
    void Load(IAssetClient& client);
    void RemoveClient(IAssetClient& client);
    bool HasClients() const;
    const std::vector<Ref<IAssetClient>>& GetRegisteredClients() const { return _registeredClients; }

    const std::string& AssetId() const { return _assetId; }
    const AssetType& GetAssetType() const { return _type; }
    RequestStatus Status() const { return _status; }
    /// Completed or failed.
    bool IsResolved() const { return _status == RequestStatus::Completed || _status == RequestStatus::Failed; }
    bool IsLoading() const { return _status != RequestStatus::Idle && !IsResolved(); }
    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    /// In milliseconds.
    int64_t GetElapsedTime() const { return _stopWatch.ElapsedMilliseconds(); }
    /// Null when the request was made without them. No load waits on their delays.
    const AssetManagerSettings* GetSettings() const { return _services.Settings; }
    void SetSettings(const AssetManagerSettings& settings) { _services.Settings = &settings; }

    /// Null unless it is loaded. Throws `InvalidCastException` if it is no `T`.
    template <class T = Asset>
    Shared<T> GetAsset() const {
        const Shared<T> typed = _asset.As<T>();
        if (_asset && !typed) ThrowWrongType();
        return typed;
    }

protected:
    AssetRequest(AssetType type, std::string assetId, AssetRequestServices services);

    /// Does the load. Null, like an exception, fails the request.
    virtual Task<Shared<Asset>> GetResult() = 0;
    virtual void OnUnload() {}
    /// Whether the request may unload once its last client has left.
    virtual bool CanBeUnloaded() const { return IsResolved(); }
    /// For the log.
    virtual std::string GetIdentifier() const { return _assetId; }
    const Log& Logger() const { return _services.Logger; }

private:
    friend class AssetCompletionQueue;

    void AddClient(IAssetClient& client);
    Task<> LoadAsync();
    void OnResolved(Shared<Asset> asset);
    void LogFailure(const std::exception_ptr& error) const;
    void NotifyDelayedCompletions();
    void NotifyCallers();
    void Notify(const std::vector<Ref<IAssetClient>>& clients);
    void TryToUnload();
    [[noreturn]] void ThrowWrongType() const;

    AssetType _type;
    std::string _assetId;
    AssetRequestServices _services;
    Shared<Asset> _asset;
    RequestStatus _status = RequestStatus::Idle;
    /// While its completion waits for the queue, the request stays loaded: unloaded first, it would be idle or loading
    /// anew when the completion is told, and its clients would hear of a failure of a load that succeeded.
    bool _isCompletionQueued = false;
    std::vector<Ref<IAssetClient>> _registeredClients;
    /// Those that joined after the others were told.
    std::vector<Ref<IAssetClient>> _delayedCompletionNotifications;
    Stopwatch _stopWatch;
};

/// Collects the requests that have something to tell or to unload, for one pass a frame.
class AssetCompletionQueue {
public:
    void RegisterDelayed(AssetRequest& request) { Append(_waiting.delayed, request); }
    void RegisterCompletion(AssetRequest& request) { Append(_waiting.completed, request); }
    void RegisterUnload(AssetRequest& request) { Append(_waiting.unloads, request); }
    /// What is registered during a pass waits for the next.
    void Process();

private:
    struct Lists {
        std::vector<AssetRequest*> delayed;
        std::vector<AssetRequest*> completed;
        std::vector<AssetRequest*> unloads;
    };

    static void Append(std::vector<AssetRequest*>& list, AssetRequest& request);

    Lists _waiting;
};

}  // namespace Brantel::Vovezur
