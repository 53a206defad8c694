/*
 * Implements a repeatable twister stream, a draw from the platform's global source, and two
 * debugging generators that log. The twister holds 624 state words and a read position; each draw
 * scrambles a copy of one word, moves the count on and reports it. When the block is used up, the
 * next draw twists it into a new one first.
 */
#include "core/random/random_gen.h"

#include <limits>

#include <fmt/core.h>

#include "core/random/brantel_random.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/random.h"

namespace Brantel {
namespace {

// Seeding only multiplies, so a seed of 0 would leave every state word 0, and each twist and draw
// after it would give 0 too.
constexpr uint32_t kSeedInPlaceOfZero = 1337;
constexpr uint32_t kUnsyncedSeed = 666;
constexpr uint32_t kSeedingMultiplier = 69069;
constexpr int kTwistOffset = 397;
constexpr uint32_t UPPER_MASK = 0x80000000;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFF;
constexpr uint32_t MAG01[2] = {0, 0x9908B0DF};

}  // namespace

MTRandomGen::MTRandomGen(uint32_t seed, int increment)
    : _initialSeed(seed == 0 ? kSeedInPlaceOfZero : seed), _randomIncrement(increment) {
    if (increment < 0) throw ArgumentOutOfRangeException("A stream cannot resume before its start.");
    _mt[0] = _initialSeed;
    for (int i = 1; i < kWordCount; ++i) {
        _mt[i] = _mt[i - 1] * kSeedingMultiplier;
    }
    // Runs one twist more than the whole blocks used up, since the seeded words are never drawn
    // directly. For 1300 draws, 1300 / 624 = 2 gives three twists, and reading resumes at word 52.
    for (int twists = increment / kWordCount; twists >= 0; --twists) {
        Twist();
    }
    _mti = increment % kWordCount;
}

void MTRandomGen::Twist() {
    // Works in place, so the ascending order matters: from k = 227 the offset wraps to words
    // already rewritten in this pass, and k = 623 takes its low bits from the new word 0.
    for (int k = 0; k < kWordCount; ++k) {
        const uint32_t y = (_mt[k] & UPPER_MASK) | (_mt[(k + 1) % kWordCount] & LOWER_MASK);
        _mt[k] = _mt[(k + kTwistOffset) % kWordCount] ^ (y >> 1) ^ MAG01[y & 1];
    }
}

uint32_t MTRandomGen::NextUint() {
    if (_mti >= kWordCount) {
        Twist();
        _mti = 0;
    }
    uint32_t y = _mt[_mti++];
    // The shifts change only the local copy; the stored word stays as it was, because the next
    // twist builds on it.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680;
    y ^= (y << 15) & 0xEFC60000;
    y ^= y >> 18;
    ++_randomIncrement;
    if (!OnRandomIncrementChanged.IsEmpty()) OnRandomIncrementChanged(_randomIncrement);
    return y;
}

uint32_t EngineRandomGen::NextUint() {
    using Limits = std::numeric_limits<int>;
    // The cast wraps modulo 2^32, so a drawn -1 becomes 4294967295.
    return static_cast<uint32_t>(GlobalRandom().Range(Limits::min(), Limits::max()));
}

float EngineRandomGen::NextFloat() {
    return GlobalRandom().Value();
}

BrantelRandom& EngineRandomGen::DefaultRandom() {
    static BrantelRandom random(MakeShared<EngineRandomGen>());
    return random;
}

UnsyncedMTRandomGen::UnsyncedMTRandomGen() : MTRandomGen(kUnsyncedSeed) {}

uint32_t UnsyncedMTRandomGen::NextUint() {
    Diagnostics::Error("Retrieving Random value from unsynced random generator. Client game state diverged");
    // The draw still goes ahead after the error, so the caller gets a value and the count
    // advances.
    return MTRandomGen::NextUint();
}

uint32_t LoggingRandomGen::NextUint() {
    const uint32_t value = _gen->NextUint();
    Diagnostics::Warning(fmt::format("NextUint: {}", value));
    return value;
}

}  // namespace Brantel
