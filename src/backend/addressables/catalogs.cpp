#include "backend/addressables/catalogs.h"

#include "backend/addressables/build_content_versions.h"
#include "libs/core/build_info/details.h"
#include "platform/assets/remote_catalogs.h"
#include "platform/base/text.h"

namespace Brantel::Addressables::Catalogs {
namespace {

using Ids = std::vector<std::string>;

std::string Prefixed(std::string_view message) {
    return fmt::format("Addressables.Catalogs: {}", message);
}

/// Nothing if the operation failed.
Task<std::optional<Ids>> Outcome(ContentHandle<Ids> operation) {
    const Ids ids = co_await operation.GetTask();
    co_return operation.Status() == ContentStatus::Succeeded ? std::optional(ids) : std::nullopt;
}

Task<Ids> CheckForUpdates(Log log) {
    if (auto ids = co_await Outcome(RemoteCatalogs::CheckForUpdates())) co_return std::move(*ids);
    log.Info(Prefixed("CheckForCatalogUpdates failed Failed"));
    throw IOException(Prefixed("CheckForCatalogUpdates failed"));
}

Task<> UpdateCatalogs(Ids ids, Log log) {
    RemoteCatalogs::ClearCachedAddresses();
    const std::optional<Ids> updated = co_await Outcome(RemoteCatalogs::Update(std::move(ids)));
    if (!updated) {
        const std::string message = Prefixed("Updating catalogs has failed");
        log.Info(message);
        throw IOException(message);
    }
    log.Info(Prefixed("The following catalog handles have been updated:"));
    for (const std::string& id : *updated) {
        log.Info(" * " + id);
    }
}

}  // namespace

Task<CatalogUpdateStatus> GetCatalogUpdateStatus(std::string buildId, std::string contentTag, CancellationToken token,
                                                 Log log) {
    BuildContentVersionService versions(log);
    const std::string storedTag = co_await versions.GetBuildContentTag(buildId, token);
    if (storedTag.empty()) co_return CatalogUpdateStatus::NewBuild;
    if (buildId == Build::BuildPackageConstants::LocalBuildIdentifier) co_return CatalogUpdateStatus::LocalBuild;
    co_return storedTag == contentTag ? CatalogUpdateStatus::None : CatalogUpdateStatus::ContentTag;
}

Task<> Update(std::string buildId, std::string contentTag, CancellationToken token, Log log) {
    co_await Yield();
    if (buildId.empty() || contentTag.empty()) {
        log.Error(Prefixed("Trying to Update Addressables catalogs with empty ") +
                  (buildId.empty() ? "buildId" : "contentTag"));
        co_return;
    }

    log.Info(Prefixed("Updating catalogs... Content Version: " + contentTag));
    try {
        const Ids outdated = co_await CheckForUpdates(log);
        if (!outdated.empty()) co_await UpdateCatalogs(outdated, log);
        co_await UpdateStoredContentTag(log, buildId, contentTag, token);
        if (outdated.empty()) log.Info(Prefixed("CheckForCatalogUpdates found not catalog to update"));
    } catch (const std::exception&) {
        log.Error(Prefixed("Error while updating catalogs"));
        throw;
    }
}

Task<> UpdateStoredContentTag(Log log, std::string buildId, std::string contentTag, CancellationToken token) {
    BuildContentVersionService versions(log);
    const std::string storedTag = co_await versions.GetBuildContentTag(buildId, token);
    if (storedTag.empty() || !Strings::EqualsIgnoreCase(storedTag, contentTag)) {
        co_await versions.AddBuildContentTag(buildId, contentTag, token);
    }
}

void DeleteCache(const Log& log) {
    RemoteCatalogs::ClearBundleCache();
    const std::filesystem::path folder = RemoteCatalogs::CatalogCacheFolder();
    std::error_code error;
    if (!exists(folder, error)) return log.Info(Prefixed("Catalogs Directory does not exist"));

    log.Info(Prefixed("Deleting Catalogs Directory"));
    remove_all(folder, error);
    if (error) log.Error(Prefixed("Error trying to Delete Catalogs Directory " + error.message()));
}

}  // namespace Brantel::Addressables::Catalogs
