#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libs/core/build_info/build_options.h"
#include "platform/base/shared.h"

namespace Brantel::Build {

/// Where the packaged environment files lie; they have no extension.
namespace EnvironmentConstants {

constexpr std::string_view EnvironmentStreamingAssetFolder = "environments";
constexpr std::string_view BuildEnvironmentStreamingAssetFilename = "environment_build";
constexpr std::string_view ClientEnvironmentStreamingAssetFilename = "environment_client";
constexpr std::string_view BuildEnvironmentStreamingAssetPath = "environments/environment_build";
constexpr std::string_view ClientEnvironmentStreamingAssetPath = "environments/environment_client";

}  // namespace EnvironmentConstants

struct BaseEnvironment {
    /// Tells library code whether it runs under unit tests. It is false in the game.
    static inline bool IsRunningUnitTests = false;

    /// A default-made environment of the kind, for a caller that needs one to stand in.
    template <class T>
    static T CreateDummyEnvironment() {
        return T();
    }

    std::string id;
    int priority = 0;
    bool builtInEnvironment = false;
    std::string environmentScriptingDefine;
};

/// How the client is compiled: debug switches, compression and defines.
struct ClientEnvironment : BaseEnvironment {
    enum class iOSArchitectureEnum { None, ARM64, Universal };

    static constexpr std::string_view ClientEnvironmentIdDevelopment = "development";
    static constexpr std::string_view ClientEnvironmentIdDefault = ClientEnvironmentIdDevelopment;
    static constexpr std::string_view ClientEnvironmentIdPreRelease = "prerelease";
    static constexpr std::string_view ClientEnvironmentIdRelease = "release";
    static constexpr std::string_view ClientEnvironmentScriptingDefineDevelopment = "CLIENT_DEVELOPMENT";
    static constexpr std::string_view ClientEnvironmentScriptingDefinePreRelease = "CLIENT_PRERELEASE";
    static constexpr std::string_view ClientEnvironmentScriptingDefineRelease = "CLIENT_RELEASE";
    static constexpr int ClientEnvironmentPriorityDevelopment = 10;
    static constexpr int ClientEnvironmentPriorityPreRelease = 20;
    static constexpr int ClientEnvironmentPriorityRelease = 30;

    static ClientEnvironment CreateDevelopmentEnvironment();
    static ClientEnvironment CreatePreReleaseEnvironment();
    static ClientEnvironment CreateReleaseEnvironment();

    std::vector<std::string> AllScriptingDefines() const;
    std::string ToString() const;

    iOSArchitectureEnum iOSArchitecture = iOSArchitectureEnum::Universal;
    ScriptingImplementationType scriptingImplementation;
    bool showDebugMenu = false;
    bool showDebugLabels = false;
    bool scriptDebugging = false;
    bool waitForManagedDebugger = false;
    bool developmentModeEnabled = false;
    bool deepProfilingModeEnabled = false;
    CompressionType compression;
    std::vector<std::string> additionalScriptingDefines;
    AndroidMinificationType androidMinification;
};

/// Where a build goes: its store, signing and application identifiers.
class BuildEnvironment : public BaseEnvironment {
public:
    static constexpr const char* DefaultXCodeVersion = "LATEST";
    static constexpr const char* DefaultProductName = "Template Product";
    static constexpr const char* DefaultApplicationIdentifier = "example.brantel.template";
    static constexpr const char* DefaultAppleProvisioningProfile = "Template Profile";

    static constexpr std::string_view BuildEnvironmentIdEnterprise = "enterprise";
    static constexpr std::string_view BuildEnvironmentIdDefault = BuildEnvironmentIdEnterprise;
    static constexpr std::string_view BuildEnvironmentIdAdHoc = "adhoc";
    static constexpr std::string_view BuildEnvironmentIdStore = "store";
    static constexpr int BuildEnvironmentPriorityEnterprise = 10;
    static constexpr int BuildEnvironmentPriorityAdHoc = 20;
    static constexpr int BuildEnvironmentPriorityStore = 30;
    static constexpr std::string_view BuildEnvironmentScriptingDefineEnterprise = "BUILD_ENTERPRISE";
    static constexpr std::string_view BuildEnvironmentScriptingDefineAdHoc = "BUILD_ADHOC";
    static constexpr std::string_view BuildEnvironmentScriptingDefineStore = "BUILD_STORE";

    static BuildEnvironment CreateEnterpriseEnvironment(Shared<ClientEnvironment> client);
    static BuildEnvironment CreateAdHocEnvironment(Shared<ClientEnvironment> client);
    static BuildEnvironment CreateStoreEnvironment(Shared<ClientEnvironment> client);

    /// Null until one is linked.
    const Shared<ClientEnvironment>& GetClientEnvironment() const { return _loadedEnvironment; }
    void SetClientEnvironment(Shared<ClientEnvironment> client);
    /// Links `client` only if it has the id that this environment names.
    void TryMatchClientEnvironmentId(Shared<ClientEnvironment> client);

    /// An empty version stands for the newest, and is stored as such.
    const std::string& XCodeVersion();
    /// This environment's define, then the linked client environment's, if one is linked.
    std::vector<std::string> AllScriptingDefines() const;
    std::string ScriptingDefineString() const;
    /// Reads the version through `XCodeVersion`, so an empty one is stored as the newest.
    std::string ToString();

    /// The id of the client environment.
    std::string clientEnvironment;
    AndroidSigning androidSigning;
    IOSSigning iosSigning;
    std::string xcodeVersion;
    std::string amazonApplicationIdentifier = DefaultApplicationIdentifier;
    std::string androidApplicationIdentifier = DefaultApplicationIdentifier;
    std::string iosApplicationIdentifier = DefaultApplicationIdentifier;
    std::string tvosApplicationIdentifier = DefaultApplicationIdentifier;
    std::string macosApplicationIdentifier = DefaultApplicationIdentifier;
    std::string iosProvisioningProfileName = DefaultAppleProvisioningProfile;
    std::string tvosProvisioningProfileName = DefaultAppleProvisioningProfile;
    std::string macosProvisioningProfileName = DefaultAppleProvisioningProfile;
    std::string productName = DefaultProductName;
    bool enableAndroidSymbolsGeneration = false;

private:
    Shared<ClientEnvironment> _loadedEnvironment;
};

}  // namespace Brantel::Build
