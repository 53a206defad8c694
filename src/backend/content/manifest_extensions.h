/*
 * Looks up a metadata key in a manifest that may be absent, either as text or converted to a
 * number or flag, and gives the caller's fallback where there is nothing to use.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "backend/daraver/client_records.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur::ManifestExtensions {

inline std::string GetMetadata(const std::optional<Daraver::ClientManifest>& manifest, std::string_view key,
                               std::string fallback) {
    // Only one branch runs, so moving the fallback in the first does not spoil it for the second.
    return manifest ? manifest->Metadata.GetOrDefault(key, std::move(fallback)) : fallback;
}

/// As a number or a flag. A text that is none is logged, and gives the fallback.
template <class T>
    requires std::is_arithmetic_v<T>
T GetMetadata(const std::optional<Daraver::ClientManifest>& manifest, std::string_view key, T fallback) {
    // Null stands both for no manifest and for no such key. Neither is logged; only a text that is
    // present but does not convert is.
    const std::string* text = manifest ? manifest->Metadata.Find(key) : nullptr;
    T value = fallback;
    if (text != nullptr && !TypeOf<T>().FromText(&value, *text)) {
        Diagnostics::Info(fmt::format("Failed to parse metadata: {} with value: {}", key, *text));
    }
    return value;
}

}  // namespace Brantel::Vovezur::ManifestExtensions
