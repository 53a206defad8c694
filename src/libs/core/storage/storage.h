#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {

/// Blobs of bytes under string keys. A missing key throws `FileNotFoundException`, other failures `IOException`.
///
/// The plain operations block and may run on any thread. Those that return a task are for the main thread: they run in
/// the background in the order asked, even if the storage is gone by then, and not at all if their token is cancelled
/// before their turn.
class IStorage {
public:
    struct Info {
        DateTime ModifiedUtc;
        /// As stored, in bytes.
        std::int64_t Length = 0;
    };

    virtual ~IStorage() = default;

    virtual bool Exists(std::string_view key) const = 0;
    virtual Info Stat(std::string_view key) const = 0;

    virtual std::string Read(std::string_view key) const = 0;
    virtual Task<std::string> Read(std::string key, CancellationToken token) const = 0;
    virtual std::unique_ptr<std::istream> ReadStream(std::string_view key) const = 0;

    /// Overwrites in place: quick, but a crash may leave the blob cut.
    virtual void Write(std::string_view key, std::string_view data) = 0;
    /// `Write`, for a blob whose first `unchanged` bytes are those of `data` already: a storage may leave them where
    /// they are and write only the rest. A crash may leave the blob cut after them, where with `Write` it could lose
    /// them all: a log that grows by rewriting keeps what it held.
    virtual void Rewrite(std::string_view key, std::string_view data, std::size_t unchanged) {
        static_cast<void>(unchanged);
        Write(key, data);
    }
    /// Leaves the old blob or the new one, whole, whatever happens.
    virtual void WriteTransactional(std::string_view key, std::string_view data) = 0;
    virtual Task<> WriteTransactional(std::string key, std::string data, CancellationToken token) = 0;

    /// A missing key is no error.
    virtual void Delete(std::string_view key) = 0;
    /// Replaces the destination.
    virtual void Move(std::string_view sourceKey, std::string_view destinationKey) = 0;

    virtual Task<> Prune(std::vector<std::string> keysToKeep, CancellationToken token) = 0;
    /// Deletes the blobs that were last used before a reading of the local clock.
    virtual Task<> Prune(DateTime lastAccessedBefore, CancellationToken token) = 0;
    virtual Task<> Clear(CancellationToken token) = 0;
};

/// Makes storages for folders below a root.
class IStorageFactory {
public:
    virtual ~IStorageFactory() = default;

    virtual Shared<IStorage> Create(std::vector<std::string> pathParts) const = 0;
};

}  // namespace Brantel
