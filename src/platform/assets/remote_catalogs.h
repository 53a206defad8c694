#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/content_handle.h"
#include "platform/base/date_time.h"

namespace Brantel {

class HttpClient;

enum class ResourceType { Catalog, Bundle };

/// Something to download, by the id under which content knows it.
struct ResourceLocation {
    std::string InternalId;
    ResourceType Type = ResourceType::Bundle;
};

/// Catalogs on a server whose assets add to the packaged ones or take their place. One is written like the packaged
/// catalog, except that each entry's "file" is an internal id and it has that file's "sha256". An update applies only
/// once all its files are here and verified, so loading never waits for the network.
class RemoteCatalogs {
public:
    using IdTransform = std::function<std::string(const ResourceLocation&)>;

    /// Names a catalog; call it before `AddressableContent::Initialize`. The id is also its locator id.
    static void Add(std::string internalId);
    /// Turns ids into addresses. A catalog whose address is no web address is never checked.
    static void SetInternalIdTransform(IdTransform transform);
    static void SetHttpClient(std::shared_ptr<HttpClient> client);

    /// Gives the ids of the catalogs whose copy on the server differs from ours. Fails if one cannot be fetched.
    static ContentHandle<std::vector<std::string>> CheckForUpdates();
    /// Downloads the catalogs and the files that they need, and gives the ids of those updated.
    static ContentHandle<std::vector<std::string>> Update(std::vector<std::string> ids);
    /// Forgets the addresses that the transform has given, so that it is asked again.
    static void ClearCachedAddresses();

    /// Deletes every downloaded file; the packaged assets serve again.
    static void ClearBundleCache();
    /// Deletes the downloaded files that no catalog has needed for that long.
    static void ClearExpiredBundles(TimeSpan unusedFor);
    /// Below the persistent folder. It may not exist, and may be deleted.
    static std::filesystem::path CatalogCacheFolder();

    /// Applies each catalog that was downloaded earlier and whose files are all still here.
    static void ApplyCached();
};

}  // namespace Brantel
