/*
 * Builds the path of the earlier edition's save from the persistent folder, fixed name parts and a
 * tag that is read from the preferences at each call; nothing is cached.
 */
#include "profile/legacy/ostrik_platform.h"

#include "app/app_core.h"
#include "platform/assets/preferences.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur::Migration {

std::string OstrikPlatform::GetCloudsaveFilename() {
    const std::string tag = GetCloudsaveLastTag();
    // A tag such as "x/1" or even "a..b" gives an empty path, so callers must test for empty
    // before they open anything.
    if (tag.find_first_of("/\\") != std::string::npos || tag.find("..") != std::string::npos) {
        Diagnostics::Warning("The earlier edition's save tag names another folder; no save of it is read");
        return {};
    }
    return GetUserdataPath() + "/" + std::string(CLOUDSAVE_FOLDER) + "/" + std::string(CLOUDSAVE_PREFIX) + tag;
}

std::string OstrikPlatform::GetUserdataPath() {
    return AppCore::PersistentPath() + "/ostrik";
}

std::string OstrikPlatform::GetCloudsaveLastTag() {
    return Preferences::GetString(CLOUDSAVE_TAGKEY);
}

}  // namespace Brantel::Vovezur::Migration
