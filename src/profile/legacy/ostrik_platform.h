#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur::Migration {

/// Where the game's earlier edition kept its save on this device.
class OstrikPlatform {
public:
    static constexpr std::string_view CLOUDSAVE_FOLDER = "Save";
    static constexpr std::string_view CLOUDSAVE_PREFIX = "cloud";
    /// The stored setting that names the save's tag.
    static constexpr std::string_view CLOUDSAVE_TAGKEY = "CloudSaveLastUsedOstrikTag";

    /// The save's full path. Empty when the stored tag would lead out of the save's folder: it comes from a file that
    /// anyone can write.
    static std::string GetCloudsaveFilename();
    /// The earlier edition's user-data folder.
    static std::string GetUserdataPath();
    static std::string GetCloudsaveLastTag();
};

}  // namespace Brantel::Vovezur::Migration
