/*
 * Hands out asset requests and starts the content system they load from. A request is looked up by
 * type and lowercased id and made on first demand; later callers get the same object, so they
 * share one load. Each new request is given a semaphore that limits its kind of load and the
 * common completion queue, which `Update` empties. Catalog and external requests live in the same
 * table. `Initialize` must be awaited before the content system can be counted on, and
 * `ThrowExceptionIfCriticalFailure` tells whether that start went wrong.
 */
#include "app/assets/asset_manager.h"

#include "app/app_core.h"
#include "app/assets/asset_manager_settings.h"
#include "app/assets/catalog_asset_request.h"
#include "app/assets/external_asset_request.h"
#include "app/assets/font_asset_configuration.h"
#include "app/assets/sprite_atlas_request_resolver.h"
#include "backend/addressables/cdn.h"
#include "core/systems/provided.h"
#include "libs/core/build_info/details.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/addressable_content.h"
#include "platform/assets/remote_catalogs.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_template.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kNullAssetIdWarning = "Trying to request a null assetId";

AssetManager* instance = nullptr;

/// A limit of zero in the settings would stop every load for good.
int Slots(int configured) {
    // Negative values are raised too: -3 and 0 become 1, while 20 stays 20.
    return std::max(configured, 1);
}

// The loaders below the game ask it for their requests.
const Provided<AssetRequests>::Source kRequests([]() -> AssetRequests& { return AssetManager::Instance(); });

}  // namespace

// The settings are fetched once, here, and kept for the life of the manager.
AssetManager& AssetManager::Instance() {
    if (instance == nullptr) instance = new AssetManager(Settings::Fetch<AssetManagerSettings>());
    return *instance;
}

void AssetManager::Shutdown() {
    delete std::exchange(instance, nullptr);
}

// `_settings` is declared before the semaphores and so is set before they read their limits from
// it; moving it down in the class would break this. The storage's folder comes from `AppCore`.
AssetManager::AssetManager(Shared<const AssetManagerSettings> settings)
    : _settings(std::move(settings)),
      _logger(LogChannels::Engine("AssetManager", LogLevel::Error | LogLevel::Warning)),
      _pictureSemaphore(Slots(_settings->Concurrency.MaxCatalogLoads)),
      _defaultSemaphore(Slots(_settings->Concurrency.MaxCatalogLoads)),
      _externalURLSemaphore(Slots(_settings->Concurrency.MaxExternalLoads)),
      _tempStorage(MakeShared<FileStorage>(AppCore::TempCachePath() + "/temp_session_files")),
      _spriteAtlasRequestResolver(std::make_unique<SpriteAtlasRequestResolver>(_logger)) {
    // A type that isn't listed falls back to `_defaultSemaphore`. That one has the same limit but
    // counts on its own, so with a limit of 20, 20 pictures and 20 other assets can load side by
    // side.
    for (const std::type_index picture :
         {std::type_index(typeid(Texture)), std::type_index(typeid(Sprite)), std::type_index(typeid(ViewConfig)),
          std::type_index(typeid(SpriteAtlas)), std::type_index(typeid(FontAssetConfiguration))}) {
        // Points into this object, so the manager can't be copied or moved.
        _semaphores.emplace(picture, &_pictureSemaphore);
    }
}

// Defined here because `SpriteAtlasRequestResolver` is only declared in the header, and
// `unique_ptr` needs the complete type to delete it.
AssetManager::~AssetManager() = default;

Task<> AssetManager::Initialize(Shared<IHttpRequester> httpRequester) {
    _httpRequester = std::move(httpRequester);
    const Shared<Build::Details> build = Build::Details::Instance();
    // Without build details, or in a local build, no remote catalog is added.
    if (build && build->BuildIdentifier() != Build::BuildPackageConstants::LocalBuildIdentifier) {
        RemoteCatalogs::SetInternalIdTransform(Addressables::CDN::InternalIdTransformFunc);
        RemoteCatalogs::Add(fmt::format("brantel://vovezur/{}/{}/catalog.json", build->BuildIdentifier(),
                                        Addressables::CDN::kBuiltInContentTag));
    }
    // Kept in a member so that `ThrowExceptionIfCriticalFailure` can examine the outcome later.
    _initializationTask = AddressableContent::Initialize();
    co_await TryToPrune();
    // If this throws, `Initialized` stays false.
    co_await _initializationTask;
    Initialized = true;
}

Task<> AssetManager::TryToPrune() {
    try {
        co_await _tempStorage->Prune(std::vector<std::string>(), CancellationToken());
    } catch (const std::exception&) {
        // Stale files only cost space.
    }
}

// True means only that nothing has failed: it is also the answer before the start and while it is
// still running. `IsFullyInitialized` tells whether the manager is ready.
bool AssetManager::ThrowExceptionIfCriticalFailure() const {
    if (!_initializationTask || _initializationTask.IsPending() || _initializationTask.IsSucceeded()) return true;
    if (_initializationTask.IsFaulted()) std::rethrow_exception(_initializationTask.Error());
    // The start ended without success, but has left no error to pass on.
    throw Exception("Asset Manager Initialization Failed");
}

void AssetManager::ClearCache() {
    // 604800 seconds are seven days.
    RemoteCatalogs::ClearExpiredBundles(TimeSpan::FromSeconds(CacheExpiration));
}

const AsyncSemaphore& AssetManager::GetSemaphore(AssetType type) const {
    const auto found = _semaphores.find(type.Id);
    return found != _semaphores.end() ? *found->second : _defaultSemaphore;
}

Ref<AssetRequest> AssetManager::GetRequest(AssetType type, std::string_view assetId) {
    if (assetId.empty()) {
        _logger.Warning(kNullAssetIdWarning);
        return nullptr;
    }
    // "Hero_A" and "hero_a" give one request. The lowercased form is also the id that the catalog
    // request loads by, so content keys have to be in lower case.
    const std::string key = Strings::ToLower(assetId);
    Shared<AssetRequest>& request = _assetRequests[type.Id][key];
    if (!request) {
        request = MakeShared<CatalogAssetRequest>(
            type, key, AssetRequestServices{GetSemaphore(type), _queue, _logger, _settings.Get()});
    }
    return request.Get();
}

// The table is shared with `GetRequest`, so for a given type the first call with an id decides
// which kind of request it gets.
Ref<AssetRequest> AssetManager::GetExternalRequest(AssetType type, std::string_view assetId, std::string_view url) {
    if (url.empty() || assetId.empty()) {
        _logger.Warning(url.empty() ? "Trying to request a null url" : kNullAssetIdWarning);
        return nullptr;
    }
    Shared<AssetRequest>& request = _assetRequests[type.Id][Strings::ToLower(assetId)];
    if (!request) {
        // Unlike a catalog request, this one gets the id in its original case, from which it
        // derives its file name.
        request = MakeShared<ExternalAssetRequest>(
            type, std::string(assetId), std::string(url),
            AssetRequestServices{_externalURLSemaphore, _queue, _logger, _settings.Get()}, _httpRequester,
            *_tempStorage);
    }
    return request.Get();
}

// Only the client is taken off. The request stays in the table, and the next `GetRequest` for the
// id returns it again. A type that was never requested is passed over without a warning.
void AssetManager::ReleaseRequest(AssetType type, std::string_view assetId, IAssetClient& client) {
    if (assetId.empty()) return _logger.Warning("Trying to release a null assetId");
    const auto requests = _assetRequests.find(type.Id);
    if (requests == _assetRequests.end()) return;
    if (const auto found = requests->second.find(Strings::ToLower(assetId)); found != requests->second.end()) {
        found->second->RemoveClient(client);
    } else {
        _logger.WarningFormat("Releasing a client that was never requested - {0} - {1}", assetId, client.Identifier);
    }
}

Ref<SceneObject> AssetManager::TryToInstantiate(std::string_view key, ObjectArgument parent) {
    // Makes an idle request if there is none, but starts no load, so the result is null until a
    // client has loaded the template.
    const Ref<AssetRequest> request = GetRequest<SceneTemplate>(key);
    const Shared<SceneTemplate> loaded = request ? request->GetAsset<SceneTemplate>() : nullptr;
    return loaded ? loaded->Instantiate(parent) : nullptr;
}

void AssetManager::LoadSpriteAtlas(std::string_view key) {
    _spriteAtlasRequestResolver->Load(key);
}

}  // namespace Brantel::Vovezur
