#pragma once

#include <cstdint>
#include <functional>

#include "libs/core/logging/log.h"
#include "libs/core/storage/storage.h"

namespace Brantel {

/// Keeps each blob as a file directly in one directory, which is created by the first write. Every file there counts
/// as the storage's. The keys "", "." and ".." throw `ArgumentException`.
///
/// A read takes only a regular file of at most `largestFileBytes`, which its maker sets at the largest blob that it
/// writes, with room; anything else under a key throws `DamagedFileException`, before a byte is read.
class FileStorage final : public IStorage {
public:
    /// The bound of a storage that sets none: the largest body that a download may have, and so the largest blob that
    /// any storage of the game keeps.
    static constexpr std::uintmax_t kLargestBlobBytes = std::uintmax_t{256} << 20;

    explicit FileStorage(std::string directory, Log logger = {}, std::uintmax_t largestFileBytes = kLargestBlobBytes);

    bool Exists(std::string_view key) const override;
    Info Stat(std::string_view key) const override;

    std::string Read(std::string_view key) const override;
    Task<std::string> Read(std::string key, CancellationToken token) const override;
    std::unique_ptr<std::istream> ReadStream(std::string_view key) const override;

    void Write(std::string_view key, std::string_view data) override;
    void Rewrite(std::string_view key, std::string_view data, std::size_t unchanged) override;
    Task<> Write(std::string key, std::string data, CancellationToken token);
    void WriteTransactional(std::string_view key, std::string_view data) override;
    Task<> WriteTransactional(std::string key, std::string data, CancellationToken token) override;

    void Delete(std::string_view key) override;
    Task<> Delete(std::string key, CancellationToken token);
    void Move(std::string_view sourceKey, std::string_view destinationKey) override;

    void Prune(const std::vector<std::string>& keysToKeep);
    Task<> Prune(std::vector<std::string> keysToKeep, CancellationToken token) override;
    Task<> Prune(DateTime lastAccessedBefore, CancellationToken token) override;
    void Clear();
    Task<> Clear(CancellationToken token) override;

    /// The file that holds a key.
    std::string PathOf(std::string_view key) const;

    /// Blocks until the background operations of all file storages have run. Call it before a blocking write that must
    /// not be overtaken by an earlier background one.
    static void FlushBackgroundWork();

private:
    std::string ExistingPathOf(std::string_view key) const;
    void DeleteFilesIf(const std::function<bool(const std::string& path)>& isUnwanted);

    std::string _directory;
    Log _logger;
    std::uintmax_t _largestFileBytes;
};

/// Its storages have the bound that it is given, as `FileStorage` explains.
class FileStorageFactory final : public IStorageFactory {
public:
    FileStorageFactory(Log logger, std::string path, std::uintmax_t largestFileBytes = FileStorage::kLargestBlobBytes)
        : _logger(logger), _root(std::move(path)), _largestFileBytes(largestFileBytes) {}

    Shared<IStorage> Create(std::vector<std::string> pathParts) const override;

private:
    Log _logger;
    std::string _root;
    std::uintmax_t _largestFileBytes;
};

}  // namespace Brantel
