#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/analytics/event_log_interfaces.h"
#include "libs/core/logging/log.h"
#include "libs/core/storage/storage.h"

namespace Brantel::Analytics {

/// A chunker was given limits that it cannot work with.
class AnalyticsChunkingException : public Exception {
public:
    using Exception::Exception;
};

namespace StorageConstants {
inline constexpr std::string_view LogFilePrefix = "Brantel_Analytics";
inline constexpr std::string_view BufferFilePath = "Brantel_Analytics_Buffer.log";
inline constexpr std::string_view ChunkFilenameFormat = "Brantel_Analytics_Chunk_{}.log";
}  // namespace StorageConstants

/// Ends every file of the log with U+00AC, so that a file that was cut short can be told from a whole one.
namespace AnalyticsEventLogKeeper {

inline constexpr std::string_view Marker = "\xC2\xAC";

/// The data with the marker after it, as a file of the log is written.
std::string MarkStream(std::string data);
/// A file read back: whole when it ends with its marker; a cut or empty one gives nothing.
std::string EnsureStreamIntegrity(std::string content);
/// Takes off the closing marker of a whole file, and only that one.
std::string RemoveMarkers(std::string content);
/// The data of a file: `RemoveMarkers` of `EnsureStreamIntegrity`.
std::string Unmark(std::string_view content);

}  // namespace AnalyticsEventLogKeeper

namespace ByteArrayExtensions {
/// The pieces one after the other.
std::string Combine(const std::vector<std::string>& pieces);
}  // namespace ByteArrayExtensions

/// The numbered chunk files 0 to count - 1, oldest first. Guards them with its own lock.
class Chunker final : public IChunker {
public:
    /// `chunkPathFormat` is the storage path joined with `StorageConstants::ChunkFilenameFormat`.
    Chunker(Shared<IStorage> storage, Log log, int64_t storageLimitBytes, int32_t chunkSizeThresholdBytes,
            std::string chunkPathFormat);

    int ChunkCount() const override { return _chunkCount.load(std::memory_order_acquire); }
    /// The files fill the storage limit, or are as many as may be.
    bool IsFull() const override;
    int MaxChunkCount() const { return _maxChunkCount; }

    /// Renumbers the files that a crash left with gaps, and takes in the chunks that an earlier build kept under
    /// their bare names.
    void RecoverLostChunks() override;
    /// Writes chunk file `count` and counts it only once it is written.
    void CreateChunk(const std::string& data) override;
    /// Deletes file 0 and moves the others down one.
    void ConsumeChunk() override;
    std::string GetChunkFilename(int index) const override;

private:
    void RecomputeSizes();
    void AdoptBareNamedChunks(int& count);

    Shared<IStorage> _storage;
    Log _log;
    std::string _chunkPathFormat;
    int64_t _storageLimitBytes;
    int _maxChunkCount;
    mutable std::mutex _chunkerLock;
    std::atomic<int64_t> _chunkSizes = 0;
    std::atomic<int> _chunkCount = 0;
};

/// The limits and the file names of the chunkers that it makes.
struct ChunkerFactory {
    /// Checks the limits; `chunkPathFormat` is the storage path joined with `StorageConstants::ChunkFilenameFormat`.
    ChunkerFactory(int64_t storageLimitKB, int32_t chunkSizeThresholdKB, std::string chunkPathFormat);

    std::shared_ptr<Chunker> Create(Shared<IStorage> storage, Log logger) const;

    int64_t storageLimitBytes;
    int32_t chunkSizeThresholdBytes;
    std::string chunkPathFormat;
};

/// The buffer file, and the restoring of buffer and chunks.
class ChunksStorageController {
public:
    ChunksStorageController(Shared<IStorage> storage, std::shared_ptr<Chunker> chunker, Log log);

    std::optional<std::string> RestoreBuffer();
    /// Files that read back empty are deleted, so that the queue and the files stay in step.
    void RestoreChunks(const std::function<void(std::string)>& onChunk);
    /// Skipped while the chunk files fill the limit: the buffer then lives in memory only.
    void WriteDataToStorageTransactional(const std::string& data);
    void StoreBuffer(const std::string& data) { WriteDataToStorageTransactional(data); }
    void Store(const std::string& data) { _chunker->CreateChunk(data); }
    void ConsumeChunk() { _chunker->ConsumeChunk(); }
    void ConsumeBuffer();
    Chunker& Chunks() { return *_chunker; }

private:
    std::string FetchDataFromFile(const std::string& key);

    Shared<IStorage> _storage;
    std::shared_ptr<Chunker> _chunker;
    Log _log;
    std::mutex _workFileLock;
    /// The data that the buffer file holds before its marker, as last written here; none when that is not known.
    std::optional<std::string> _stored;
};

/// The analytics events that wait for upload, as JSON texts. They go into a buffer, which is closed into a chunk when
/// it reaches the threshold; chunks are sent oldest first and leave only by `ConsumeChunk`. Every change is written to
/// files at once, atomically, so that what was logged survives a crash or a restart. Any thread.
class PersistentAnalyticsEventLog final : public IEventLog, public IChunkConsumer {
public:
    /// `storagePath` is the storage's folder below the persistent one ("brantel_analytics/enc"); the chunk files are
    /// keyed by it joined with their name, the buffer by its bare name.
    static std::unique_ptr<PersistentAnalyticsEventLog> CreateAnalyticsEventLog(const std::string& storagePath,
                                                                                int32_t chunkSizeThresholdKB,
                                                                                int32_t storageLimitKB,
                                                                                Shared<IStorage> storage, Log logger);

    PersistentAnalyticsEventLog(std::shared_ptr<ChunksStorageController> controller, Log logger,
                                int32_t chunkSizeThresholdKB, int64_t storageLimitKB);

    /// Throws `ArgumentException` for a text longer than the chunk threshold; storage errors reach the caller.
    void Append(const std::string& json) override;
    bool HasData() const override { return _chunksSize.load() > 0 || _bufferSize.load() > 0; }
    /// The oldest chunk as {"events":[...]} with the Base64 MD5 of those bytes; the same until it is consumed.
    std::optional<std::pair<std::string, std::string>> GetDecoratedChunkForSending() override;
    /// Throws `InvalidOperationException` when no chunk is queued, unless `Clear` took the one that was handed out.
    void ConsumeChunk() override;
    /// Drops every event that waits, in memory and in the files. A chunk that a flush is sending goes too: its
    /// `ConsumeChunk` then takes nothing.
    void Clear();

    int EventsChunkCount() const;
    int64_t BufferSize() const { return _bufferSize.load(); }
    int64_t ChunksSize() const { return _chunksSize.load(); }
    int64_t ChunkSizeThresholdBytes() const { return _chunkSizeThresholdBytes; }
    int64_t StorageLimitBytes() const { return _storageLimitBytes; }
    int MaxChunkCount() const { return _maxChunkCount; }

    static void CheckLimits(int64_t storageLimitKB, int32_t chunkSizeThresholdKB);

private:
    void SetLimits(int64_t storageLimitKB, int32_t chunkSizeThresholdKB);
    void RestoreBufferFromStorage();
    void RestoreChunksFromStorage();
    bool IsFull() const;
    void CreateEventChunk();
    void ConsumeOldest();

    std::shared_ptr<ChunksStorageController> _controller;
    Log _logger;
    int64_t _chunkSizeThresholdBytes = 0;
    int64_t _storageLimitBytes = 0;
    int _maxChunkCount = 0;
    mutable std::mutex _lock;
    std::deque<std::string> _events;
    std::atomic<int64_t> _chunksSize = 0;
    std::atomic<int64_t> _bufferSize = 0;
    std::vector<std::string> _eventsBuffer;
    /// The oldest chunk was handed out for sending, and is not consumed yet.
    bool _isChunkHandedOut = false;
    /// `Clear` dropped the chunk that was handed out.
    bool _isHandedOutChunkGone = false;
};

namespace ChunkFormater {
std::string AddSeparator(std::string_view text);
std::string DecorateChunk(std::string_view data);
}  // namespace ChunkFormater

}  // namespace Brantel::Analytics
