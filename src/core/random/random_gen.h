#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "core/async/atomic_listeners.h"
#include "platform/base/shared.h"

namespace Brantel {

class BrantelRandom;

/// A source of 32-bit draws.
class IRandomGen {
public:
    virtual ~IRandomGen() = default;
    virtual uint32_t NextUint() = 0;
};

/// A stream that can be resumed from its seed and the number of draws taken.
class IMTRandomGen : public IRandomGen {
public:
    virtual uint32_t Seed() const = 0;
    virtual int SeedIncrement() const = 0;
};

/// Callbacks of a draw count, which any thread may add or remove while the generator's own thread raises them.
using RandomIncrementCallbacks = AtomicListeners<int>;

/// The Mersenne twister with its 1998 seeding, which `std::mt19937` does not use. A seed of 0 stands for 1337.
class MTRandomGen : public IMTRandomGen {
public:
    /// The stream as it stands after `increment` draws.
    explicit MTRandomGen(uint32_t seed, int increment = 0);

    uint32_t NextUint() override;
    uint32_t Seed() const override { return _initialSeed; }
    int SeedIncrement() const override { return _randomIncrement; }

    /// Raised after every draw with the new draw count. Subscription is safe from any thread.
    RandomIncrementCallbacks OnRandomIncrementChanged;

private:
    static constexpr int kWordCount = 624;

    void Twist();

    std::array<uint32_t, kWordCount> _mt{};
    int _mti = 0;
    uint32_t _initialSeed;
    int _randomIncrement;
};

/// Draws from the platform's global source, for choices that need not be repeatable.
class EngineRandomGen : public IRandomGen {
public:
    uint32_t NextUint() override;
    static float NextFloat();
    static BrantelRandom& DefaultRandom();
};

/// A debugging aid: stands where no draw should happen, and logs an error for each.
class UnsyncedMTRandomGen : public MTRandomGen {
public:
    UnsyncedMTRandomGen();
    uint32_t NextUint() override;
};

/// A debugging aid: logs every draw of another stream.
class LoggingRandomGen : public IMTRandomGen {
public:
    explicit LoggingRandomGen(Shared<IMTRandomGen> gen) : _gen(std::move(gen)) {}

    uint32_t NextUint() override;
    uint32_t Seed() const override { return _gen->Seed(); }
    int SeedIncrement() const override { return _gen->SeedIncrement(); }

private:
    Shared<IMTRandomGen> _gen;
};

}  // namespace Brantel
