#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include "core/assets/asset_request.h"
#include "core/assets/asset_requests.h"
#include "platform/base/async_semaphore.h"
#include "platform/scene/scene_object.h"

namespace Brantel {
class IHttpRequester;
class IStorage;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct AssetManagerSettings;
class SpriteAtlasRequestResolver;

/// Keeps one request for each type and id, limits how many load at once, and reports them from `Update`. Most code
/// wants the loaders of `asset_loaders.h`. Ids ignore case. Main thread only.
class AssetManager : public Object, public AssetRequests {
public:
    /// How long a downloaded bundle may go unused, in seconds.
    static constexpr int CacheExpiration = 604800;

    static AssetManager& Instance();
    /// Only makes sure that the manager exists.
    static void Init() { Instance(); }
    static void Shutdown();
    ~AssetManager() override;

    /// Starts the content system and empties the last session's download cache.
    Task<> Initialize(Shared<IHttpRequester> httpRequester);
    bool IsFullyInitialized() const { return Initialized && CatalogsInitialized; }
    /// Throws what made the start fail, if it has.
    bool ThrowExceptionIfCriticalFailure() const;
    void Update() { _queue.Process(); }
    void ClearCache();

    /// The request is idle until a client loads it. Null, with a warning, for an empty id or address.
    Ref<AssetRequest> GetRequest(AssetType type, std::string_view assetId) override;
    /// The first address given for an id stays.
    Ref<AssetRequest> GetExternalRequest(AssetType type, std::string_view assetId, std::string_view url) override;
    void ReleaseRequest(AssetType type, std::string_view assetId, IAssetClient& client);

    template <class T>
    Ref<AssetRequest> GetRequest(std::string_view assetId) {
        return GetRequest(AssetType::Of<T>(), assetId);
    }
    template <class T>
    Ref<AssetRequest> GetExternalRequest(std::string_view assetId, std::string_view url) {
        return GetExternalRequest(AssetType::Of<T>(), assetId, url);
    }
    template <class T>
    void ReleaseRequest(std::string_view assetId, IAssetClient& client) {
        ReleaseRequest(AssetType::Of<T>(), assetId, client);
    }

    /// An instance of a `SceneTemplate` that a client has loaded; else null.
    Ref<SceneObject> TryToInstantiate(std::string_view key, ObjectArgument parent = nullptr);
    void LoadSpriteAtlas(std::string_view key);

    /// The picture types share one; every other type that the content system loads has the default one.
    const AsyncSemaphore& GetSemaphore(AssetType type) const;
    template <class T>
    const AsyncSemaphore& GetSemaphore() const {
        return GetSemaphore(AssetType::Of<T>());
    }

    bool Initialized = false;
    /// Set by the boot, once the catalogs are up to date.
    bool CatalogsInitialized = false;

private:
    using RequestsById = std::map<std::string, Shared<AssetRequest>, std::less<>>;

    explicit AssetManager(Shared<const AssetManagerSettings> settings);

    Task<> TryToPrune();

    Shared<const AssetManagerSettings> _settings;
    Log _logger;
    AsyncSemaphore _pictureSemaphore;
    /// The types with a semaphore of their own; all the picture types share `_pictureSemaphore`.
    std::unordered_map<std::type_index, const AsyncSemaphore*> _semaphores;
    AsyncSemaphore _defaultSemaphore;
    AsyncSemaphore _externalURLSemaphore;
    AssetCompletionQueue _queue;
    Shared<IHttpRequester> _httpRequester;
    Shared<IStorage> _tempStorage;
    Task<> _initializationTask;
    std::unordered_map<std::type_index, RequestsById> _assetRequests;
    std::unique_ptr<SpriteAtlasRequestResolver> _spriteAtlasRequestResolver;
};

}  // namespace Brantel::Vovezur
