/*
 * Compares the content tag recorded for a build with the one on offer, brings the catalogues up to
 * date and then records the new tag. `Update` runs the check, the download and the recording in
 * that order, and a throw from either of the first two skips the recording. No state is kept here
 * between calls: status query and recording each build their own `BuildContentVersionService`, so
 * they meet only in what that service stores.
 */
#include "backend/addressables/catalogs.h"

#include "backend/addressables/build_content_versions.h"
#include "libs/core/build_info/details.h"
#include "platform/assets/remote_catalogs.h"
#include "platform/base/text.h"
#include "platform/base/type.h"

namespace Brantel::Addressables::Catalogs {
namespace {

using Ids = std::vector<std::string>;

// The status is read after the await, when the check has ended. Failure throws instead of giving
// an empty list, because `Update` takes an empty list to mean that nothing is outdated.
Task<Ids> CheckForUpdates(Log log) {
    ContentHandle<Ids> check = RemoteCatalogs::CheckForUpdates();
    Ids ids = co_await check.GetTask();
    if (check.Status() == ContentStatus::Succeeded) co_return ids;
    log.Info("Addressables.Catalogs: CheckForCatalogUpdates failed " + EnumName(check.Status()));
    throw IOException("Addressables.Catalogs: CheckForCatalogUpdates failed");
}

Task<> UpdateCatalogs(Ids ids, Log log) {
    // Comes before the download, so the cached addresses are gone even if the update then fails.
    RemoteCatalogs::ClearCachedAddresses();
    ContentHandle<Ids> update = RemoteCatalogs::Update(std::move(ids));
    const Ids updated = co_await update.GetTask();
    if (update.Status() != ContentStatus::Succeeded) {
        log.Info("Addressables.Catalogs: Updating catalogs has failed");
        throw IOException("Addressables.Catalogs: Updating catalogs has failed");
    }
    log.Info("Addressables.Catalogs: The following catalog handles have been updated:");
    for (const std::string& id : updated) {
        log.Info(" * " + id);
    }
}

}  // namespace

Task<CatalogUpdateStatus> GetCatalogUpdateStatus(std::string buildId, std::string contentTag, CancellationToken token,
                                                 Log log) {
    BuildContentVersionService versions(log);
    const std::string storedTag = co_await versions.GetBuildContentTag(buildId, token);
    // Tested before the local identifier, so a local build with no recorded tag counts as
    // `NewBuild`, not `LocalBuild`.
    if (storedTag.empty()) co_return CatalogUpdateStatus::NewBuild;
    if (buildId == Build::BuildPackageConstants::LocalBuildIdentifier) co_return CatalogUpdateStatus::LocalBuild;
    co_return storedTag == contentTag ? CatalogUpdateStatus::None : CatalogUpdateStatus::ContentTag;
}

Task<> Update(std::string buildId, std::string contentTag, CancellationToken token, Log log) {
    co_await Yield();
    // A missing id or tag is logged and ends the task normally, so an awaiting caller sees no
    // failure.
    if (buildId.empty()) {
        log.Error("Addressables.Catalogs: Trying to Update Addressables catalogs with empty buildId");
        co_return;
    }
    if (contentTag.empty()) {
        log.Error("Addressables.Catalogs: Trying to Update Addressables catalogs with empty contentTag");
        co_return;
    }

    log.Info("Addressables.Catalogs: Updating catalogs... Content Version: " + contentTag);
    try {
        const Ids outdated = co_await CheckForUpdates(log);
        if (!outdated.empty()) co_await UpdateCatalogs(outdated, log);
        // Runs even when nothing was outdated: a build with no record would otherwise be reported
        // as `NewBuild` again.
        co_await UpdateStoredContentTag(log, buildId, contentTag, token);
        if (outdated.empty()) log.Info("Addressables.Catalogs: CheckForCatalogUpdates found not catalog to update");
    } catch (const std::exception&) {
        log.Error("Addressables.Catalogs: Error while updating catalogs");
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

// The bundle cache is cleared whether or not the catalogue folder exists. The `std::error_code`
// overloads turn a failed removal into a log entry instead of an exception.
void DeleteCache(const Log& log) {
    RemoteCatalogs::ClearBundleCache();
    const std::filesystem::path folder = RemoteCatalogs::CatalogCacheFolder();
    std::error_code error;
    if (!exists(folder, error)) return log.Info("Addressables.Catalogs: Catalogs Directory does not exist");

    log.Info("Addressables.Catalogs: Deleting Catalogs Directory");
    remove_all(folder, error);
    if (error) log.Error("Addressables.Catalogs: Error trying to Delete Catalogs Directory " + error.message());
}

}  // namespace Brantel::Addressables::Catalogs
