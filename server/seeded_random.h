#pragma once

#include <cstdint>

namespace Brantel::Server {

/// One step of a well-mixed sequence: the same seed gives the same numbers on every machine, so that the made-up
/// rivals of a group or a challenge come out the same each time they are drawn.
inline uint64_t NextRandom(uint64_t& state) {
    state += 0x9e37'79b9'7f4a'7c15;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
    return z ^ (z >> 31);
}

/// A number from low to high, both included.
inline int64_t RandomBetween(uint64_t& state, int64_t low, int64_t high) {
    return low + static_cast<int64_t>(NextRandom(state) % static_cast<uint64_t>(high - low + 1));
}

}  // namespace Brantel::Server
