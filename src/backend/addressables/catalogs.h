#pragma once

#include <string>

#include "libs/core/logging/log.h"
#include "platform/base/task.h"

// Keeps the downloaded content catalogues in step with the build and its content tag.

namespace Brantel::Addressables::Catalogs {

enum class CatalogUpdateStatus {
    None,
    /// Never reported here; callers treat it as `ContentTag`.
    ExpiredData,
    /// The build last brought in another tag.
    ContentTag,
    NewBuild,
    LocalBuild,
};

Task<CatalogUpdateStatus> GetCatalogUpdateStatus(std::string buildId, std::string contentTag,
                                                 CancellationToken token = {}, Log log = {});
/// Records the tag only once the catalogues are up to date, so after a failure the next start tries again.
Task<> Update(std::string buildId, std::string contentTag, CancellationToken token = {}, Log log = {});
Task<> UpdateStoredContentTag(Log log, std::string buildId, std::string contentTag, CancellationToken token = {});
void DeleteCache(const Log& log = {});

}  // namespace Brantel::Addressables::Catalogs
