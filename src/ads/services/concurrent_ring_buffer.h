#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/errors.h"

namespace Brantel::Ads {

/// A producer found the buffer full.
class ConcurrentRingBufferException : public Exception {
public:
    using Exception::Exception;
};

namespace Volatile {

inline constexpr std::size_t CacheLineSize = 64;

/// A 64-bit cursor alone on its cache line, so that the producer's and the consumer's never share one.
/// Two cache lines, with the value at byte 64.
struct alignas(CacheLineSize) PaddedLong {
    int64_t ReadFullFence() const {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        return _value.load(std::memory_order_seq_cst);
    }
    void WriteFullFence(int64_t value) {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        _value.store(value, std::memory_order_seq_cst);
    }

private:
    [[maybe_unused]] char _before[CacheLineSize]{};
    std::atomic<int64_t> _value{0};
    [[maybe_unused]] char _after[CacheLineSize - sizeof(std::atomic<int64_t>)]{};
};

static_assert(sizeof(PaddedLong) == 2 * CacheLineSize);

}  // namespace Volatile

/// A bounded lock-free queue for one producer thread and one consumer thread. Items carry the sequence numbers 1, 2,
/// 3... and the item of sequence s lives in slot s & (capacity - 1); a slot keeps its item until a later one
/// overwrites it. `Enqueue` and `Dequeue` spin while the buffer is full or empty.
template <class T>
class ConcurrentRingBuffer {
public:
    /// The capacity becomes the next power of two, at least 2.
    explicit ConcurrentRingBuffer(int capacity)
        : _entries(static_cast<std::size_t>(NextPowerOfTwo(capacity))), _modMask(NextPowerOfTwo(capacity) - 1) {}

    static int NextPowerOfTwo(int x) {
        int result = 2;
        while (result < x)
            result *= 2;
        return result;
    }

    int Capacity() const { return static_cast<int>(_entries.size()); }
    int Count() const {
        const int64_t produced = _producerCursor.ReadFullFence();
        return static_cast<int>(produced - _consumerCursor.ReadFullFence());
    }

    T& operator[](int64_t sequence) { return _entries[static_cast<std::size_t>(sequence & _modMask)]; }
    const T& operator[](int64_t sequence) const { return _entries[static_cast<std::size_t>(sequence & _modMask)]; }

    void Enqueue(T item) {
        const int64_t next = _producerCursor.ReadFullFence() + 1;
        const int64_t wrapPoint = next - Capacity();
        while (_consumerCursor.ReadFullFence() < wrapPoint)
            std::this_thread::yield();
        (*this)[next] = std::move(item);
        _producerCursor.WriteFullFence(next);
    }

    T Dequeue() {
        const int64_t next = _consumerCursor.ReadFullFence() + 1;
        while (_producerCursor.ReadFullFence() < next)
            std::this_thread::yield();
        T item = (*this)[next];
        _consumerCursor.WriteFullFence(next);
        return item;
    }

    bool TryDequeue(T& item) {
        const int64_t next = _consumerCursor.ReadFullFence() + 1;
        if (_producerCursor.ReadFullFence() < next) {
            item = T();
            return false;
        }
        item = Dequeue();
        return true;
    }

private:
    std::vector<T> _entries;
    int _modMask;
    Volatile::PaddedLong _consumerCursor;
    Volatile::PaddedLong _producerCursor;
};

}  // namespace Brantel::Ads
