#include "libs/core/build_info/details.h"

#include <cstdlib>

#include "platform/base/describe.h"

namespace Brantel::Build {

DESCRIBE(Details) {
    FIELD(_buildIdentifier);
    FIELD(_buildNumber);
}

Shared<Details> Details::Instance() {
    return Assets::Find<Details>(BuildPackageConstants::BuildDetailsResourcesPath);
}

std::optional<std::string> NativeUtilities::GetInstallerPackageName() {
    if (std::getenv("FLATPAK_ID") != nullptr) return "flatpak";
    if (std::getenv("SNAP_NAME") != nullptr) return "snap";
    return std::nullopt;
}

}  // namespace Brantel::Build
