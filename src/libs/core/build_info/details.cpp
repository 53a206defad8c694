#include "libs/core/build_info/details.h"

#include <cstdlib>

#include "platform/base/describe.h"

namespace Brantel::Build {

DESCRIBE(Details) {
    FIELD(_buildIdentifier);
    FIELD(_buildNumber);
}

// The asset store keeps what it loaded, so this is the cache; a missing asset is looked for again at the next call.
Shared<Details> Details::Instance() {
    return GetNewInstance();
}

Shared<Details> Details::GetNewInstance() {
    return Assets::Find<Details>(BuildPackageConstants::BuildDetailsResourcesPath);
}

std::optional<std::string> NativeUtilities::GetInstallerPackageName() {
    if (std::getenv("FLATPAK_ID") != nullptr) return "flatpak";
    if (std::getenv("SNAP_NAME") != nullptr) return "snap";
    return std::nullopt;
}

}  // namespace Brantel::Build
