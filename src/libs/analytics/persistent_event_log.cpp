#include "libs/analytics/persistent_event_log.h"

#include <utility>

#include <fmt/core.h>

#include "libs/analytics/analytics_event.h"
#include "libs/core/storage/paths.h"
#include "platform/assets/stored_files.h"

namespace Brantel::Analytics {
namespace {

constexpr int64_t kBytesPerKB = 1024;
constexpr std::string_view kChunkHead = "{\"events\":[";
constexpr std::string_view kChunkTail = "]}";

/// Characters as the event's text counts them, not its UTF-8 bytes.
int64_t CharacterCount(std::string_view text) {
    int64_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

std::string ByteArrayExtensions::Combine(const std::vector<std::string>& pieces) {
    std::size_t size = 0;
    for (const std::string& piece : pieces)
        size += piece.size();
    std::string data;
    data.reserve(size);
    for (const std::string& piece : pieces)
        data += piece;
    return data;
}

namespace AnalyticsEventLogKeeper {

std::string MarkStream(std::string data) {
    data += Marker;
    return data;
}

// Every file is written whole with one marker at its end, so a marker anywhere else is an event's own "¬". Cutting a
// torn file at the last marker found would send half a record, and removing every marker would change the player's
// events; so a file without its closing marker is dropped, and only that marker is taken off.
std::string EnsureStreamIntegrity(std::string content) {
    if (!content.ends_with(Marker)) content.clear();
    return content;
}

std::string RemoveMarkers(std::string content) {
    if (content.ends_with(Marker)) content.resize(content.size() - Marker.size());
    return content;
}

std::string Unmark(std::string_view content) {
    return RemoveMarkers(EnsureStreamIntegrity(std::string(content)));
}

}  // namespace AnalyticsEventLogKeeper

namespace ChunkFormater {

std::string AddSeparator(std::string_view text) {
    return "," + std::string(text);
}

std::string DecorateChunk(std::string_view data) {
    std::string decorated;
    decorated.reserve(data.size() + kChunkHead.size() + kChunkTail.size());
    decorated += kChunkHead;
    decorated += data;
    decorated += kChunkTail;
    return decorated;
}

}  // namespace ChunkFormater

Chunker::Chunker(Shared<IStorage> storage, Log log, int64_t storageLimitBytes, int32_t chunkSizeThresholdBytes,
                 std::string chunkPathFormat)
    : _storage(std::move(storage)),
      _log(std::move(log)),
      _chunkPathFormat(std::move(chunkPathFormat)),
      _storageLimitBytes(storageLimitBytes) {
    if (chunkSizeThresholdBytes < 1) throw AnalyticsChunkingException("Chunk size threshold must be greater than 0.");
    _maxChunkCount = static_cast<int>(storageLimitBytes / chunkSizeThresholdBytes + 1);
}

bool Chunker::IsFull() const {
    return _chunkSizes.load() >= _storageLimitBytes || ChunkCount() >= _maxChunkCount;
}

std::string Chunker::GetChunkFilename(int index) const {
    return fmt::format(fmt::runtime(_chunkPathFormat), index);
}

void Chunker::RecoverLostChunks() {
    const std::lock_guard lock(_chunkerLock);
    int count = 0;
    for (int i = 0; i < _maxChunkCount; ++i) {
        if (!_storage->Exists(GetChunkFilename(i))) continue;
        if (i != count) {
            _log.Warning("Analytics recovering lost chunk left behind from crash.");
            _storage->Move(GetChunkFilename(i), GetChunkFilename(count));
        }
        ++count;
    }
    AdoptBareNamedChunks(count);
    _chunkCount.store(count, std::memory_order_release);
    RecomputeSizes();
}

// Earlier builds keyed the chunk files by their bare name, beside the buffer file. Left where they are, the events
// they hold would never be read again nor sent, so they are moved behind the chunks already known, in their order. At
// the first start after the change no keyed file exists yet, so they stay the oldest.
void Chunker::AdoptBareNamedChunks(int& count) {
    const std::string bareFormat(StorageConstants::ChunkFilenameFormat);
    if (bareFormat == _chunkPathFormat) return;
    for (int i = 0; i < _maxChunkCount && count < _maxChunkCount; ++i) {
        const std::string bare = fmt::format(fmt::runtime(bareFormat), i);
        if (!_storage->Exists(bare)) continue;
        _storage->Move(bare, GetChunkFilename(count));
        ++count;
    }
}

void Chunker::CreateChunk(const std::string& data) {
    const std::lock_guard lock(_chunkerLock);
    const int index = ChunkCount();
    _storage->WriteTransactional(GetChunkFilename(index), AnalyticsEventLogKeeper::MarkStream(data));
    _chunkCount.store(index + 1, std::memory_order_release);
    RecomputeSizes();
}

void Chunker::ConsumeChunk() {
    const std::lock_guard lock(_chunkerLock);
    const int count = ChunkCount();
    if (count == 0) {
        _log.Warning("Analytics Chunker - No chunks available to consume.");
        return;
    }
    _storage->Delete(GetChunkFilename(0));
    for (int i = 1; i < count; ++i)
        _storage->Move(GetChunkFilename(i), GetChunkFilename(i - 1));
    _chunkCount.store(count - 1, std::memory_order_release);
    RecomputeSizes();
}

void Chunker::RecomputeSizes() {
    int64_t total = 0;
    for (int i = 0; i < ChunkCount(); ++i) {
        const std::string name = GetChunkFilename(i);
        if (_storage->Exists(name)) total += _storage->Stat(name).Length;
    }
    _chunkSizes.store(total);
}

ChunksStorageController::ChunksStorageController(Shared<IStorage> storage, std::shared_ptr<Chunker> chunker, Log log)
    : _storage(std::move(storage)), _chunker(std::move(chunker)), _log(std::move(log)) {}

std::string ChunksStorageController::FetchDataFromFile(const std::string& key) {
    std::string content;
    try {
        content = _storage->Read(key);
    } catch (const DamagedFileException&) {
        // Read as empty, it is deleted; thrown, it kept the whole log from starting.
        _log.Warning("Analytics dropped the damaged file " + key);
        return {};
    }
    return AnalyticsEventLogKeeper::Unmark(content);
}

std::optional<std::string> ChunksStorageController::RestoreBuffer() {
    const std::lock_guard lock(_workFileLock);
    _stored.reset();
    const std::string key(StorageConstants::BufferFilePath);
    if (!_storage->Exists(key)) return std::nullopt;
    std::string data = FetchDataFromFile(key);
    if (data.empty()) {
        _storage->Delete(key);
        return std::nullopt;
    }
    return data;
}

void ChunksStorageController::RestoreChunks(const std::function<void(std::string)>& onChunk) {
    const std::lock_guard lock(_workFileLock);
    std::vector<std::string> chunks;
    bool deleted = false;
    for (int i = 0; i < _chunker->ChunkCount(); ++i) {
        const std::string name = _chunker->GetChunkFilename(i);
        if (!_storage->Exists(name)) continue;
        std::string data = FetchDataFromFile(name);
        if (data.empty()) {
            // An empty chunk would keep its number without being queued, and consuming would then delete the wrong
            // file.
            _storage->Delete(name);
            deleted = true;
            continue;
        }
        chunks.push_back(std::move(data));
    }
    if (deleted) _chunker->RecoverLostChunks();
    for (std::string& chunk : chunks)
        onChunk(std::move(chunk));
}

void ChunksStorageController::WriteDataToStorageTransactional(const std::string& data) {
    if (_chunker->IsFull()) return;
    const std::lock_guard lock(_workFileLock);
    // The plain write: a file cut by a crash lacks its final marker, and the restore drops it. The buffer is written
    // anew for every event, and a transactional write would add a draft file and two flushes to the disk to each.
    // Between two chunks the buffer only grows, so what the file held before its marker is left in place, and the
    // write starts where the marker was: cut there, the file lacks its final marker all the same.
    const bool grows = _stored && data.size() > _stored->size() && data.starts_with(*_stored);
    const std::size_t unchanged = grows ? _stored->size() : 0;
    _stored.reset();
    _storage->Rewrite(StorageConstants::BufferFilePath, AnalyticsEventLogKeeper::MarkStream(data), unchanged);
    _stored = data;
}

void ChunksStorageController::ConsumeBuffer() {
    const std::lock_guard lock(_workFileLock);
    _stored.reset();
    _storage->Delete(StorageConstants::BufferFilePath);
}

ChunkerFactory::ChunkerFactory(int64_t storageLimitKB, int32_t chunkSizeThresholdKB, std::string chunkPathFormat)
    : storageLimitBytes(storageLimitKB * kBytesPerKB),
      chunkSizeThresholdBytes(chunkSizeThresholdKB * static_cast<int32_t>(kBytesPerKB)),
      chunkPathFormat(std::move(chunkPathFormat)) {
    PersistentAnalyticsEventLog::CheckLimits(storageLimitKB, chunkSizeThresholdKB);
}

std::shared_ptr<Chunker> ChunkerFactory::Create(Shared<IStorage> storage, Log logger) const {
    return std::make_shared<Chunker>(std::move(storage), std::move(logger), storageLimitBytes, chunkSizeThresholdBytes,
                                     chunkPathFormat);
}

void PersistentAnalyticsEventLog::CheckLimits(int64_t storageLimitKB, int32_t chunkSizeThresholdKB) {
    if (chunkSizeThresholdKB < 1) throw ArgumentException("Chunk size threshold must be >0");
    if (storageLimitKB <= 0) throw ArgumentException("Storage limit must be >0");
}

std::unique_ptr<PersistentAnalyticsEventLog> PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
    const std::string& storagePath, int32_t chunkSizeThresholdKB, int32_t storageLimitKB, Shared<IStorage> storage,
    Log logger) {
    const ChunkerFactory factory(storageLimitKB, chunkSizeThresholdKB,
                                 Paths::Join({storagePath, std::string(StorageConstants::ChunkFilenameFormat)}));
    const std::shared_ptr<Chunker> chunker = factory.Create(storage, logger);
    chunker->RecoverLostChunks();
    auto controller = std::make_shared<ChunksStorageController>(storage, chunker, logger);
    auto log = std::make_unique<PersistentAnalyticsEventLog>(controller, logger, chunkSizeThresholdKB, storageLimitKB);
    log->RestoreBufferFromStorage();
    log->RestoreChunksFromStorage();
    return log;
}

PersistentAnalyticsEventLog::PersistentAnalyticsEventLog(std::shared_ptr<ChunksStorageController> controller,
                                                         Log logger, int32_t chunkSizeThresholdKB,
                                                         int64_t storageLimitKB)
    : _controller(std::move(controller)), _logger(std::move(logger)) {
    SetLimits(storageLimitKB, chunkSizeThresholdKB);
}

void PersistentAnalyticsEventLog::SetLimits(int64_t storageLimitKB, int32_t chunkSizeThresholdKB) {
    CheckLimits(storageLimitKB, chunkSizeThresholdKB);
    _chunkSizeThresholdBytes = int64_t{chunkSizeThresholdKB} * kBytesPerKB;
    _storageLimitBytes = storageLimitKB * kBytesPerKB;
    _maxChunkCount = static_cast<int>(_storageLimitBytes / _chunkSizeThresholdBytes + 1);
}

void PersistentAnalyticsEventLog::RestoreBufferFromStorage() {
    const std::lock_guard lock(_lock);
    if (std::optional<std::string> data = _controller->RestoreBuffer()) {
        _bufferSize.store(static_cast<int64_t>(data->size()));
        _eventsBuffer.push_back(std::move(*data));
    }
}

void PersistentAnalyticsEventLog::RestoreChunksFromStorage() {
    const std::lock_guard lock(_lock);
    _controller->RestoreChunks([this](std::string chunk) {
        _chunksSize += static_cast<int64_t>(chunk.size());
        _events.push_back(std::move(chunk));
    });
}

bool PersistentAnalyticsEventLog::IsFull() const {
    return _chunksSize.load() >= _storageLimitBytes || static_cast<int>(_events.size()) >= _maxChunkCount;
}

int PersistentAnalyticsEventLog::EventsChunkCount() const {
    const std::lock_guard lock(_lock);
    return static_cast<int>(_events.size());
}

void PersistentAnalyticsEventLog::Append(const std::string& json) {
    if (json.empty()) return;
    const std::lock_guard lock(_lock);
    const int64_t length = CharacterCount(json);
    if (length > _chunkSizeThresholdBytes) {
        _logger.ErrorFormat(
            "Trying to add supersized analytics event to log! Event data is ~{0} bytes, max chunk size {2}, "
            "content:\n{1}",
            length, json, _chunkSizeThresholdBytes);
        throw ArgumentException(Format("Trying to add supersized analytics event to log! Event data is ~{0} ", length) +
                                Format("bytes, max chunk size {0}, content:\n{1}", _chunkSizeThresholdBytes, json));
    }
    if (IsFull()) {
        _logger.Warning("Analytics cache reached max limit. Discarding a chunk so we can add more data");
        ConsumeOldest();
    }
    std::string piece = _eventsBuffer.empty() ? json : ChunkFormater::AddSeparator(json);
    _bufferSize += static_cast<int64_t>(piece.size());
    _eventsBuffer.push_back(std::move(piece));
    _controller->StoreBuffer(ByteArrayExtensions::Combine(_eventsBuffer));
    if (_bufferSize.load() >= _chunkSizeThresholdBytes) CreateEventChunk();
}

void PersistentAnalyticsEventLog::CreateEventChunk() {
    if (_bufferSize.load() == 0) return;
    std::string data = ByteArrayExtensions::Combine(_eventsBuffer);
    // The file first: queued before a chunk write that then failed, the events stayed in the buffer as well as in the
    // queue, and were sent twice.
    _controller->Store(data);
    _controller->ConsumeBuffer();
    _chunksSize += static_cast<int64_t>(data.size());
    _events.push_back(std::move(data));
    _eventsBuffer.clear();
    _bufferSize.store(0);
    if (OnNewChunkCreated) OnNewChunkCreated();
}

std::optional<std::pair<std::string, std::string>> PersistentAnalyticsEventLog::GetDecoratedChunkForSending() {
    const std::lock_guard lock(_lock);
    if (_events.empty()) CreateEventChunk();
    if (_events.empty()) return std::nullopt;
    std::string decorated = ChunkFormater::DecorateChunk(_events.front());
    std::string md5 = Utils::GetMD5Hash(decorated);
    _isChunkHandedOut = true;
    _isHandedOutChunkGone = false;
    return std::pair{std::move(decorated), std::move(md5)};
}

void PersistentAnalyticsEventLog::ConsumeChunk() {
    const std::lock_guard lock(_lock);
    _isChunkHandedOut = false;
    if (std::exchange(_isHandedOutChunkGone, false)) return;
    ConsumeOldest();
}

void PersistentAnalyticsEventLog::Clear() {
    const std::lock_guard lock(_lock);
    while (!_events.empty()) {
        ConsumeOldest();
    }
    _controller->ConsumeBuffer();
    _eventsBuffer.clear();
    _bufferSize.store(0);
    _isHandedOutChunkGone = _isChunkHandedOut;
}

void PersistentAnalyticsEventLog::ConsumeOldest() {
    if (_events.empty()) throw InvalidOperationException("There is no analytics chunk to consume.");
    _controller->ConsumeChunk();
    _chunksSize -= static_cast<int64_t>(_events.front().size());
    _events.pop_front();
}

}  // namespace Brantel::Analytics
