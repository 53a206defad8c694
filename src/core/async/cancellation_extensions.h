#pragma once

#include <optional>
#include <utility>

#include "platform/base/cancellation.h"

namespace Brantel {

/// Cancels the source, if there is one, and lets go of it. Its tokens stay usable.
inline void CancelAndDispose(std::optional<CancellationTokenSource>& source) {
    if (const auto held = std::exchange(source, std::nullopt)) held->Cancel();
}

}  // namespace Brantel
