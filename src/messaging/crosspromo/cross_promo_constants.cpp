/*
 * Names the two storage folders, judges whether a media source may be read, and keeps the
 * application identifier in one process-wide string, which is empty until SetApplicationIdentifier
 * runs.
 */
#include "messaging/crosspromo/cross_promo_constants.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/files/persistent_data_path_utility.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "platform/base/text.h"

namespace Brantel::CrossPromo {

namespace CrossPromoConstants {

std::filesystem::path CacheRootPath() {
    return PersistentDataPathUtility().GetStorageLocationDirectory("crosspromo_cache");
}

bool IsWebOrCachedSource(std::string_view source) {
    if (Strings::StartsWithIgnoreCase(source, "https://") || Strings::StartsWithIgnoreCase(source, "http://")) {
        return true;
    }
    // Both paths are normalised as text first, so "cache/a/../../x" becomes "../x" relative to
    // "cache" and is refused below. The relative path is empty when none exists, as between a
    // relative and an absolute path, and "." is the cache folder itself.
    const std::filesystem::path inside =
        std::filesystem::path(source).lexically_normal().lexically_relative(CacheRootPath().lexically_normal());
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

std::filesystem::path PersistentRootPath() {
    return PersistentDataPathUtility().GetStorageLocationDirectory("crosspromo");
}

namespace {
std::string& Identifier() {
    static std::string identifier;
    return identifier;
}
}  // namespace

const std::string& ApplicationIdentifier() {
    return Identifier();
}

void SetApplicationIdentifier(std::string identifier) {
    Identifier() = std::move(identifier);
}

}  // namespace CrossPromoConstants

}  // namespace Brantel::CrossPromo
