#pragma once

#include <string>
#include <vector>

#include "libs/core/build_info/build_options.h"
#include "platform/base/shared.h"

namespace Brantel::Build {

struct BaseEnvironment {
    std::string id;
    int priority = 0;
    bool builtInEnvironment = false;
    std::string environmentScriptingDefine;
};

/// How the client is compiled: debug switches, compression and defines.
struct ClientEnvironment : BaseEnvironment {
    enum class iOSArchitectureEnum { None, ARM64, Universal };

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

    static BuildEnvironment CreateEnterpriseEnvironment(Shared<ClientEnvironment> client);
    static BuildEnvironment CreateAdHocEnvironment(Shared<ClientEnvironment> client);
    static BuildEnvironment CreateStoreEnvironment(Shared<ClientEnvironment> client);

    /// Null until one is linked.
    const Shared<ClientEnvironment>& GetClientEnvironment() const { return _loadedEnvironment; }
    void SetClientEnvironment(Shared<ClientEnvironment> client);
    /// Links `client` only if it has the id that this environment names.
    void TryMatchClientEnvironmentId(Shared<ClientEnvironment> client);

    std::string XCodeVersion() const { return xcodeVersion.empty() ? DefaultXCodeVersion : xcodeVersion; }
    std::vector<std::string> AllScriptingDefines() const;
    std::string ScriptingDefineString() const;
    std::string ToString() const;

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
