#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/described.h"

namespace Brantel::Build {

namespace BuildPackageConstants {

constexpr std::string_view GeneratedBuildResourcesFolderName = "GeneratedBuildResources";
constexpr std::string_view GeneratedBuildResourcesFolderPath = "Resources/GeneratedBuildResources/";
constexpr std::string_view BuildDetailsSOName = "BuildDetails";
constexpr std::string_view LocalBuildIdentifier = "local";
constexpr int LocalBuildNumber = 99999;
constexpr std::string_view BuildDetailsResourcesPath = "GeneratedBuildResources/BuildDetails";

}  // namespace BuildPackageConstants

/// What the build pipeline wrote down about this build.
class Details final : public ConfigAsset {
public:
    /// Null if the build has no such asset; the next call then looks again.
    static Shared<Details> Instance();
    /// Loads the asset from the packaged resources, or gives null.
    static Shared<Details> GetNewInstance();

    const std::string& BuildIdentifier() const { return _buildIdentifier; }
    void SetBuildIdentifier(std::string identifier) { _buildIdentifier = std::move(identifier); }
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int number) { _buildNumber = number; }

private:
    DESCRIBED(Details);

    std::string _buildIdentifier{BuildPackageConstants::LocalBuildIdentifier};
    int _buildNumber = BuildPackageConstants::LocalBuildNumber;
};

namespace NativeUtilities {

/// The package manager that installed the program; nothing if it runs from a plain folder.
std::optional<std::string> GetInstallerPackageName();

}  // namespace NativeUtilities
}  // namespace Brantel::Build
