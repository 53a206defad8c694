/*
 * Fetches catalogs and their bundles over HTTP, keeps both on disk and puts the entries into
 * `Catalog`. `FindChanged` compares the server's text with the kept one; `UpdateAll` downloads the
 * missing bundles, then keeps the catalog, then applies it; `ApplyCached` repeats that last step
 * from the disk, without the network. The first two report through a handle that `Complete`
 * settles. All share `remote`, which no lock guards, so calls must not overlap on several threads.
 */
#include "platform/assets/remote_catalogs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <openssl/sha.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/base/workers.h"
#include "platform/device/http_client.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

constexpr double kCatalogTimeoutSeconds = 5.0;
constexpr double kBundleTimeoutSeconds = 60.0;
/// A kept catalog is a download, and no download's body is larger.
constexpr std::uintmax_t kLargestCatalogBytes = std::uintmax_t{256} << 20;

struct Remote {
    Ids ids;
    RemoteCatalogs::IdTransform transform;
    std::shared_ptr<HttpClient> client;
    std::map<std::string, std::string> addresses;
    /// For each key that a download has taken, the entry that was there before.
    std::map<std::string, std::optional<CatalogEntry>> replaced;
};

Remote remote;
const ResetStep kForgetRemote([] { remote = {}; });

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return Strings::ToHex(std::string(digest.begin(), digest.end()));
}

fs::path BundleFolder() {
    return AppFolders::Cache() / "bundles";
}

fs::path CachedCatalogFile(const std::string& id) {
    // Hashing gives any id, even one with slashes, a valid file name.
    return RemoteCatalogs::CatalogCacheFolder() / (Sha256(id) + ".json");
}

/// Nothing for a catalog that was never kept, or whose file is damaged: it is downloaded again.
std::optional<std::string> ReadCachedCatalog(const std::string& id) {
    const fs::path file = CachedCatalogFile(id);
    if (!fs::exists(file)) return std::nullopt;
    try {
        return Files::ReadStored(file, kLargestCatalogBytes);
    } catch (const DamagedFileException&) {
        // Only damage counts as no copy. Another read error goes on to the caller: `ApplyCached`
        // logs it, while `FindChanged` fails as a whole.
        return std::nullopt;
    }
}

/// Each entry's file is named by its hash, so nothing that the server says chooses a path.
std::vector<CatalogEntry> ParseCatalog(const std::string& id, std::string_view text) {
    std::vector<CatalogEntry> entries;
    const ContentNode catalog = ContentNode::Parse(text, id);
    for (const ContentNode& details : catalog.At("assets").Members()) {
        const ContentNode& hash = details.At("sha256");
        const std::optional<std::string> digest = Strings::FromHex(hash.AsText());
        // 64 hex digits decode to the 32 bytes wanted; 62 give 31 and are refused. Encoding the
        // digest again below gives the spelling that `DownloadBundle` compares with `Sha256`.
        if (!digest || digest->size() != SHA256_DIGEST_LENGTH) hash.Fail("this is no SHA-256");
        entries.push_back(CatalogEntry::FromJson(details));
        entries.back().File = (BundleFolder() / Strings::ToHex(*digest)).string();
    }
    return entries;
}

// The contents are not hashed again, since `DownloadBundle` checks them before its atomic write.
bool IsDownloaded(const CatalogEntry& entry) {
    return fs::exists(entry.File);
}

void Apply(const std::vector<CatalogEntry>& entries) {
    for (const CatalogEntry& entry : entries) {
        const CatalogEntry* before = Catalog::Find(entry.Key);
        // `try_emplace` keeps the first record. When a key is updated twice, the second pass
        // changes nothing here, so `ClearBundleCache` still restores the entry from before the
        // first download. An empty record means that the key was new.
        remote.replaced.try_emplace(entry.Key, before ? std::optional(*before) : std::nullopt);
        // Renews the date by which `ClearExpiredBundles` judges the file. This throws for a
        // missing file, so callers make sure of the files first.
        fs::last_write_time(entry.File, fs::file_time_type::clock::now());
        Catalog::Add(entry);
    }
}

std::string AddressOf(const ResourceLocation& location) {
    if (!remote.transform) return location.InternalId;
    if (!remote.addresses.contains(location.InternalId)) {
        remote.addresses.emplace(location.InternalId, remote.transform(location));
    }
    return remote.addresses.at(location.InternalId);
}

Task<std::string> Download(ResourceLocation location) {
    if (!remote.client) remote.client = std::make_shared<HttpClient>();
    const bool isCatalog = location.Type == ResourceType::Catalog;
    CancellationTokenSource timeout;
    timeout.CancelAfter(TimeSpan::FromSeconds(isCatalog ? kCatalogTimeoutSeconds : kBundleTimeoutSeconds));

    HttpRequest request;
    request.url = AddressOf(location);
    const HttpResponse response = co_await remote.client->Send(request, timeout.Token());
    if (!response.IsSuccess()) throw IOException(fmt::format("{} answered {}.", request.url, response.status));
    co_return response.body;
}

Task<> DownloadBundle(CatalogEntry entry) {
    const std::string bytes = co_await Download({entry.Details.At("file").AsText(), ResourceType::Bundle});
    co_await Workers::Run([bytes, file = entry.File] {
        // Checked before the write, so that a wrong body never takes the name that `IsDownloaded`
        // looks for.
        if (Sha256(bytes) != fs::path(file).filename())
            throw InvalidDataException("A downloaded file does not match its hash.");
        Files::WriteAtomically(file, bytes);
    });
}

Task<Ids> FindChanged() {
    Ids changed;
    // Walks a copy, because `Add` may grow `remote.ids` while a download is awaited, which would
    // invalidate the loop's iterators.
    for (const std::string& id : Ids(remote.ids)) {
        const ResourceLocation location{id, ResourceType::Catalog};
        const std::string address = AddressOf(location);
        if (!address.starts_with("https://") && !address.starts_with("http://")) continue;
        const std::string text = co_await Download(location);
        // With no kept copy the optional is empty and differs from every text. Equal text still
        // counts as changed if a bundle is gone, as after `ClearBundleCache`.
        if (text != ReadCachedCatalog(id) || !std::ranges::all_of(ParseCatalog(id, text), IsDownloaded)) {
            changed.push_back(id);
        }
    }
    co_return changed;
}

// Takes the ids by value, as the task outlives the call. Catalogs are finished one by one: if the
// second of three fails, the first stays applied though the handle fails.
Task<Ids> UpdateAll(Ids ids) {
    for (const std::string& id : ids) {
        const std::string text = co_await Download({id, ResourceType::Catalog});
        const std::vector<CatalogEntry> entries = ParseCatalog(id, text);
        for (const CatalogEntry& entry : entries) {
            if (!IsDownloaded(entry)) co_await DownloadBundle(entry);
        }
        // Comes after the bundles, so a failed download leaves the older kept catalog in place.
        Files::WriteAtomically(CachedCatalogFile(id), text);
        Apply(entries);
    }
    co_return ids;
}

Task<> Complete(ContentHandle<Ids> handle, Task<Ids> work) {
    // Yields first, so that the handle is not settled before `HandleOf` has returned it, even if
    // the work is already done.
    co_await Yield();
    co_await work.Settled();
    if (work.IsSucceeded()) {
        handle.Succeed(work.Result());
    } else {
        Diagnostics::Info("The remote catalogs are out of reach: " + DescribeException(work.Error()));
        handle.Fail();
    }
}

ContentHandle<Ids> HandleOf(Task<Ids> work) {
    const auto handle = ContentHandle<Ids>::Begin();
    Complete(handle, std::move(work));
    return handle;
}

}  // namespace

void RemoteCatalogs::Add(std::string internalId) {
    if (std::ranges::find(remote.ids, internalId) == remote.ids.end()) remote.ids.push_back(std::move(internalId));
}

void RemoteCatalogs::SetInternalIdTransform(IdTransform transform) {
    remote.transform = std::move(transform);
    // `AddressOf` would otherwise go on serving the former transform's answers.
    ClearCachedAddresses();
}

void RemoteCatalogs::SetHttpClient(std::shared_ptr<HttpClient> client) {
    remote.client = std::move(client);
}

ContentHandle<Ids> RemoteCatalogs::CheckForUpdates() {
    return HandleOf(FindChanged());
}

ContentHandle<Ids> RemoteCatalogs::Update(Ids ids) {
    return HandleOf(UpdateAll(std::move(ids)));
}

void RemoteCatalogs::ClearCachedAddresses() {
    remote.addresses.clear();
}

void RemoteCatalogs::ClearBundleCache() {
    // The entries go back before the files are deleted, so that none is left pointing at a missing
    // bundle. Emptying the record lets the next `Apply` note the entries afresh. The kept catalogs
    // stay, but `ApplyCached` passes over them while their files are gone.
    for (const auto& [key, before] : std::exchange(remote.replaced, {})) {
        before ? Catalog::Add(*before) : Catalog::Remove(key);
    }
    std::error_code leftForNextTime;
    fs::remove_all(BundleFolder(), leftForNextTime);
}

void RemoteCatalogs::ClearExpiredBundles(TimeSpan unusedFor) {
    const auto now = fs::file_time_type::clock::now();
    std::error_code leftForNextTime;
    for (const fs::directory_entry& file : fs::directory_iterator(BundleFolder(), leftForNextTime)) {
        const auto lastUse = file.last_write_time(leftForNextTime);
        // Each call sets or clears the error code anew, so a file that fails is skipped and the
        // rest are still examined.
        if (leftForNextTime) continue;
        if (std::chrono::duration<double>(now - lastUse).count() > unusedFor.TotalSeconds()) {
            fs::remove(file, leftForNextTime);
        }
    }
}

fs::path RemoteCatalogs::CatalogCacheFolder() {
    return AppFolders::Persistent() / "catalogs";
}

void RemoteCatalogs::ApplyCached() {
    for (const std::string& id : remote.ids) {
        // Caught for each catalog, so a broken one does not keep the others from being applied.
        try {
            const std::optional<std::string> text = ReadCachedCatalog(id);
            if (!text) continue;
            const std::vector<CatalogEntry> entries = ParseCatalog(id, *text);
            if (std::ranges::all_of(entries, IsDownloaded)) Apply(entries);
        } catch (const std::exception& error) {
            Diagnostics::Warning(fmt::format("The cached catalog {} is of no use: {}", id, error.what()));
        }
    }
}

}  // namespace Brantel
