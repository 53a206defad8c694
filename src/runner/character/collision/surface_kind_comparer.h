#pragma once

#include <cstddef>

#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

/// Equality and hash of surface kinds, for the maps keyed by them.
struct SurfaceKindComparer {
    bool operator()(SurfaceKind a, SurfaceKind b) const { return a == b; }
    std::size_t operator()(SurfaceKind kind) const { return static_cast<std::size_t>(kind); }
};

}  // namespace Brantel::Vovezur
