#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "platform/base/cancellation.h"
#include "platform/base/diagnostics.h"

namespace Brantel {

namespace CancellationTokenSourceExtensions {

/// Cancels the source, if there is one, then lets go of it; its tokens stay usable. Whatever the cancelling throws is
/// logged and goes no further, and the source is then kept.
inline void CancelAndDispose(std::optional<CancellationTokenSource>& source) {
    if (!source) return;
    // Taken out before cancelling: a callback of its tokens that disposes the same source again would otherwise
    // destroy it inside its own `Cancel`.
    std::optional<CancellationTokenSource> held = std::exchange(source, std::nullopt);
    try {
        held->Cancel();
    } catch (...) {
        Diagnostics::Exception(std::current_exception());
        if (!source) source = std::move(held);
    }
}

}  // namespace CancellationTokenSourceExtensions

using CancellationTokenSourceExtensions::CancelAndDispose;

}  // namespace Brantel
