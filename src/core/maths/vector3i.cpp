/*
 * Holds the grid distance, the hash and the text form of an integer vector, and describes its
 * fields.
 */
#include "core/maths/vector3i.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/base/describe.h"

namespace Brantel {

int Vector3i::Manhatten(Vector3i a, Vector3i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// Unsigned, so that overflow wraps instead of being undefined. The order counts: (1,0,0) gives
// 207368, (0,1,0) gives 206862.
int Vector3i::GetHashCode() const {
    std::uint32_t hash = 17;
    for (const int component : {x, y, z})
        hash = hash * 23 + static_cast<std::uint32_t>(component);
    return static_cast<int>(hash);
}

std::string Vector3i::ToString() const {
    return fmt::format("[Vector3i] ({0},{1},{2})", x, y, z);
}

DESCRIBE(Vector3i) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

}  // namespace Brantel
