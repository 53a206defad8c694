#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Brantel::Analytics {

/// What the analytics service appends to.
class IEventLog {
public:
    virtual ~IEventLog() = default;

    virtual void Append(const std::string& json) = 0;

    /// Raised, under the log's lock, when an append closes the buffer into a chunk. One handler: set it, or clear it.
    std::function<void()> OnNewChunkCreated;
};

/// What a backend sends from: the oldest chunk, the same one until it is consumed.
class IChunkConsumer {
public:
    virtual ~IChunkConsumer() = default;

    virtual bool HasData() const = 0;
    /// The chunk as {"events":[...]} with the Base64 MD5 of those bytes; none when nothing waits.
    virtual std::optional<std::pair<std::string, std::string>> GetDecoratedChunkForSending() = 0;
    virtual void ConsumeChunk() = 0;
};

/// The numbered chunk files of a log.
class IChunker {
public:
    virtual ~IChunker() = default;

    virtual int ChunkCount() const = 0;
    virtual bool IsFull() const = 0;
    virtual void RecoverLostChunks() = 0;
    virtual void CreateChunk(const std::string& data) = 0;
    virtual void ConsumeChunk() = 0;
    virtual std::string GetChunkFilename(int index) const = 0;
};

}  // namespace Brantel::Analytics
