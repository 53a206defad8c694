#pragma once

#include <map>
#include "core/assets/asset_request.h"
#include "platform/base/event.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"

// The clients of the asset manager. They report in a later frame, never inside the call that asks, and let go of their
// assets when they are destroyed. `T` is a class of asset, such as `Sprite` or `SceneTemplate`.

namespace Brantel::Vovezur {

/// The part of `AbstractAssetLoader` that does not depend on the type.
class AssetLoaderBase : public Object, public IAssetClient {
public:
    AssetLoaderBase(const AssetLoaderBase&) = delete;
    AssetLoaderBase& operator=(const AssetLoaderBase&) = delete;
    ~AssetLoaderBase() override;

    /// The same id again does nothing, even after a failure.
    void Request(std::string id) { RequestExternal(std::move(id), {}); }
    void RequestExternal(std::string id, std::string url);
    /// While it is not ready, a request waits for `TryStartRequest`.
    void SetAsReady(bool isReady) { _isReady = isReady; }
    /// Brings a fresh report, also for an asset that is loaded.
    void TryStartRequest();
    void ClearRequest();

    /// Loads `target` when `source` fails. Fallbacks must not lead round in a circle.
    void RegisterAssetFallback(std::string source, std::string target);
    void ClearFallbacks() { _assetFallbacks.clear(); }

    bool HasRequest() const { return !_assetId.empty() || !_url.empty(); }
    bool HasAssetId(std::string_view id) const { return !_assetId.empty() && Strings::EqualsIgnoreCase(_assetId, id); }
    /// Compared exactly: the manager lower-cases a catalogue request's id, so an id asked with capital letters counts
    /// as a fallback too.
    bool IsFallback() const { return _request && _request->AssetId() != _assetId; }
    bool IsLoading() const { return _request && _request->IsLoading(); }
    bool IsLoading(std::string_view id) const { return IsLoading() && _request->AssetId() == id; }
    float GetProgress() const { return _request ? _request->GetProgress() : 0.0f; }

    Event<> OnRequestStarted;
    Event<> OnRequestStopped;
    /// Once the fallbacks have failed too.
    Event<> OnRequestError;

protected:
    AssetLoaderBase(AssetType type, const Object* owner, bool isReady);

    Ref<AssetRequest> HeldRequest() const { return _request; }

private:
    void OnAssetLoadError(AssetRequest& request) override;
    /// Lets go of the request held so far, and loads this one if it is not null.
    void SwitchTo(Ref<AssetRequest> request);

    AssetType _type;
    bool _isReady;
    std::string _assetId;
    std::string _url;
    Ref<AssetRequest> _request;
    std::map<std::string, std::string, Strings::LessIgnoreCase> _assetFallbacks;
};

/// Holds one asset at a time.
template <class T>
class AbstractAssetLoader final : public AssetLoaderBase {
public:
    explicit AbstractAssetLoader(const Object* owner = nullptr, bool isReady = true)
        : AssetLoaderBase(AssetType::Of<T>(), owner, isReady) {}

    /// Null until it is loaded.
    Shared<T> GetAsset() const { return HeldRequest() ? HeldRequest()->template GetAsset<T>() : nullptr; }

    Event<Shared<T>> OnRequestSuccess;

private:
    void OnAssetLoadSuccess(AssetRequest& request) override { OnRequestSuccess(request.GetAsset<T>()); }
};

/// The base of a component that shows one loaded asset. It hears of it only while enabled, and anew each time it is
/// enabled; a disabled one keeps its asset. A subclass that overrides `OnDestroyed` must call this class's too.
template <class T>
class AbstractAssetLoaderBehavior : public Component {
public:
    void Request(std::string id) { _loader.Request(std::move(id)); }
    void RequestExternal(std::string id, std::string url) { _loader.RequestExternal(std::move(id), std::move(url)); }
    void RegisterAssetFallback(std::string source, std::string target) {
        _loader.RegisterAssetFallback(std::move(source), std::move(target));
    }
    void Clean() { _loader.ClearRequest(); }
    void CleanFallbacks() { _loader.ClearFallbacks(); }
    bool HasRequest() const { return _loader.HasRequest(); }
    bool IsFallback() const { return _loader.IsFallback(); }

protected:
    virtual void OnRequestStarted() = 0;
    virtual void OnRequestStopped() = 0;
    virtual void OnRequestSuccess(Shared<T> asset) = 0;
    virtual void OnRequestError() = 0;
    virtual void OnAwake() {}
    virtual void OnInnerEnabled() {}
    virtual void OnInnerDisabled() {}

    void OnDestroyed() override { Clean(); }
    AbstractAssetLoader<T>& Loader() { return _loader; }

private:
    void OnCreated() final { OnAwake(); }

    void OnEnabled() final {
        _loader.SetAsReady(true);
        _loader.OnRequestStarted.Add(this, &AbstractAssetLoaderBehavior::OnRequestStarted);
        _loader.OnRequestStopped.Add(this, &AbstractAssetLoaderBehavior::OnRequestStopped);
        _loader.OnRequestSuccess.Add(this, &AbstractAssetLoaderBehavior::OnRequestSuccess);
        _loader.OnRequestError.Add(this, &AbstractAssetLoaderBehavior::OnRequestError);
        _loader.TryStartRequest();
        OnInnerEnabled();
    }

    void OnDisabled() final {
        _loader.SetAsReady(false);
        _loader.OnRequestStarted.RemoveAll(this);
        _loader.OnRequestStopped.RemoveAll(this);
        _loader.OnRequestSuccess.RemoveAll(this);
        _loader.OnRequestError.RemoveAll(this);
        OnInnerDisabled();
    }

    AbstractAssetLoader<T> _loader{this};
};

/// Loads assets of any types together, and reports once when all are done. An empty group reports nothing.
class AbstractAssetLoaderGroup final : public Object, public IAssetClient {
public:
    explicit AbstractAssetLoaderGroup(const Object* owner = nullptr) { Owner = owner; }
    AbstractAssetLoaderGroup(const AbstractAssetLoaderGroup&) = delete;
    AbstractAssetLoaderGroup& operator=(const AbstractAssetLoaderGroup&) = delete;
    ~AbstractAssetLoaderGroup() override { DropRequests(); }

    /// Nothing loads until `Load`. An empty id is left out, with a warning.
    template <class T>
    void Register(std::string_view id) {
        Register(AssetType::Of<T>(), id);
    }
    /// Throws `ArgumentException` for a second fallback of one id.
    template <class T>
    void RegisterFallback(std::string_view id, std::string_view fallbackId) {
        RegisterFallback(AssetType::Of<T>(), id, fallbackId);
    }
    template <class T>
    void Release(std::string_view id) {
        Release(AssetType::Of<T>(), id);
    }
    /// The asset, or else its fallback; null if neither is loaded.
    template <class T>
    Shared<T> GetAsset(std::string_view id) const {
        return GetAsset(AssetType::Of<T>(), id).template As<T>();
    }
    /// One entry for each request, in order; null where it is not loaded or is no `T`.
    template <class T>
    std::vector<Shared<T>> GetRawAssets() const {
        std::vector<Shared<T>> assets;
        for (const Ref<AssetRequest>& request : _requests) {
            assets.push_back(request->GetAsset().template As<T>());
        }
        return assets;
    }

    void Register(AssetType type, std::string_view id);
    void RegisterFallback(AssetType type, std::string_view id, std::string_view fallbackId);
    void Release(AssetType type, std::string_view id);
    Shared<Asset> GetAsset(AssetType type, std::string_view id) const;

    void Load();
    void ReleaseAll();
    void ClearFallbacks() { _assetFallbacks.clear(); }

    bool HasRequest() const { return !_requests.empty(); }
    bool IsComplete() const;
    bool IsFullyLoaded() const;
    bool HasAnyFailed() const { return GetFirstFailed().has_value(); }
    /// Searching from the last one registered.
    std::optional<std::string> GetFirstFailed() const;

    Event<> OnRequestsStarted;
    Event<> OnRequestsStopped;
    Event<> OnRequestsSuccess;
    Event<> OnRequestsError;
    Event<Ref<AssetRequest>> OnRequestSingleSuccess;
    Event<Ref<AssetRequest>> OnRequestSingleError;

private:
    void OnAssetLoadSuccess(AssetRequest& request) override { Report(request, OnRequestSingleSuccess); }
    void OnAssetLoadError(AssetRequest& request) override;
    void Report(AssetRequest& request, const Event<Ref<AssetRequest>>& single);
    Ref<AssetRequest> FallbackOf(std::string_view id) const;
    void DropRequests();

    std::vector<Ref<AssetRequest>> _requests;
    /// A request can be resolved before it has reported, and its fallback must get its turn first.
    std::vector<Ref<AssetRequest>> _unreported;
    std::map<std::string, Ref<AssetRequest>, Strings::LessIgnoreCase> _assetFallbacks;
    bool _owesOutcome = false;
};

}  // namespace Brantel::Vovezur
