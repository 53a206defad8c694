/*
 * Declares a storage that keeps its blobs encrypted and the factory that opens one in a folder
 * beneath a root. Paths, size bounds, access times and background order are all left to the
 * `FileStorage` inside; only reads and writes of contents add a step of their own.
 */
#pragma once

#include "libs/core/storage/file_storage.h"

namespace Brantel {

/// A `FileStorage` whose files are in the format of `EncryptedCTRStream`, with a new key for every write.
class EncryptedFileStorage final : public IStorage {
public:
    // The bound applies to the file as it is stored, that is to the encrypted bytes, not to the
    // text that `Read` returns.
    explicit EncryptedFileStorage(std::string directory, Log logger = {},
                                  std::uintmax_t largestFileBytes = FileStorage::kLargestBlobBytes)
        : _storage(std::move(directory), logger, largestFileBytes) {}

    bool Exists(std::string_view key) const override { return _storage.Exists(key); }
    // Examines the file without decrypting it, so the size is that of the encrypted form.
    Info Stat(std::string_view key) const override { return _storage.Stat(key); }

    std::string Read(std::string_view key) const override;
    Task<std::string> Read(std::string key, CancellationToken token) const override;
    std::unique_ptr<std::istream> ReadStream(std::string_view key) const override;

    void Write(std::string_view key, std::string_view data) override;
    void WriteTransactional(std::string_view key, std::string_view data) override;
    Task<> WriteTransactional(std::string key, std::string data, CancellationToken token) override;

    // Runs at once on the caller's thread and does not wait for writes queued earlier in the
    // background lane.
    void Delete(std::string_view key) override { _storage.Delete(key); }
    void Move(std::string_view sourceKey, std::string_view destinationKey) override;

    Task<> Prune(std::vector<std::string> keysToKeep, CancellationToken token) override;
    Task<> Prune(DateTime lastAccessedBefore, CancellationToken token) override;
    Task<> Clear(CancellationToken token) override { return _storage.Clear(std::move(token)); }

private:
    // Queued writes and prunes work on a copy of it, so they do not need this object to live until
    // they run.
    FileStorage _storage;
};

class EncryptedFileStorageFactory final : public IStorageFactory {
public:
    EncryptedFileStorageFactory(Log logger, std::string path,
                                std::uintmax_t largestFileBytes = FileStorage::kLargestBlobBytes)
        : _logger(logger), _root(std::move(path)), _largestFileBytes(largestFileBytes) {}

    // Makes a new storage at each call; equal parts give separate objects over the same directory.
    Shared<IStorage> Create(std::vector<std::string> pathParts) const override;

private:
    Log _logger;
    std::string _root;
    std::uintmax_t _largestFileBytes;
};

}  // namespace Brantel
