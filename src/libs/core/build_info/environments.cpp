/*
 * Describes the fields of the client and build environments, makes the built-in ones, and lists
 * their settings and scripting defines. A build environment stores its client environment as an id
 * and keeps the object itself in _loadedEnvironment. The built-in factories set both together;
 * after reading from a file only the id is there, until TryMatchClientEnvironmentId links an
 * object with the same id. The defines of a build are its own, followed by those of the linked
 * client.
 */
#include "libs/core/build_info/environments.h"

#include <algorithm>
#include <iterator>

#include "platform/base/describe.h"
#include "platform/base/format.h"

namespace Brantel::Build {

DESCRIBE(BaseEnvironment) {
    FIELD(id);
    FIELD(priority);
    FIELD(builtInEnvironment);
    FIELD(environmentScriptingDefine);
}

DESCRIBE_ENUM(ClientEnvironment::iOSArchitectureEnum, None, ARM64, Universal);

DESCRIBE(ClientEnvironment) {
    FIELD(iOSArchitecture);
    FIELD(scriptingImplementation);
    FIELD(showDebugMenu);
    FIELD(showDebugLabels);
    FIELD(scriptDebugging);
    FIELD(waitForManagedDebugger);
    FIELD(developmentModeEnabled);
    FIELD(deepProfilingModeEnabled);
    FIELD(compression);
    FIELD(additionalScriptingDefines);
    FIELD(androidMinification);
}

DESCRIBE(BuildEnvironment) {
    // Just the id is described and the linked object is not, so an environment read from a file
    // has to be linked afterwards.
    FIELD(clientEnvironment);
    FIELD(androidSigning);
    FIELD(iosSigning);
    FIELD(xcodeVersion);
    FIELD(amazonApplicationIdentifier);
    FIELD(androidApplicationIdentifier);
    FIELD(iosApplicationIdentifier);
    FIELD(tvosApplicationIdentifier);
    FIELD(macosApplicationIdentifier);
    FIELD(iosProvisioningProfileName);
    FIELD(tvosProvisioningProfileName);
    FIELD(macosProvisioningProfileName);
    FIELD(productName);
    FIELD(enableAndroidSymbolsGeneration);
}

namespace {

ClientEnvironment BuiltInClient(std::string_view id, int priority, std::string_view define,
                                std::string_view minification) {
    // The inner braces fill the base part by position: id, priority, builtInEnvironment,
    // environmentScriptingDefine. Apart from the minification set below, the other fields keep
    // their defaults.
    ClientEnvironment client{{std::string(id), priority, true, std::string(define)}};
    client.androidMinification.id = minification;
    return client;
}

BuildEnvironment BuiltInBuild(std::string_view id, IOSSigning signing, int priority, std::string_view define,
                              Shared<ClientEnvironment> client) {
    BuildEnvironment build;
    // Assigns the base part alone, in the same order as in BuiltInClient.
    static_cast<BaseEnvironment&>(build) = {std::string(id), priority, true, std::string(define)};
    build.iosSigning = std::move(signing);
    build.xcodeVersion = BuildEnvironment::DefaultXCodeVersion;
    // Sets the id and the link together; the client must not be null, since its id is read.
    build.SetClientEnvironment(std::move(client));
    return build;
}

std::string Line(std::string_view label, const FormatArg& value) {
    return Format("{0}: {1}\n", label, value);
}

}  // namespace

// The only one of the three built-in clients without minification; the other two use ProGuard.
ClientEnvironment ClientEnvironment::CreateDevelopmentEnvironment() {
    return BuiltInClient(ClientEnvironmentIdDevelopment, ClientEnvironmentPriorityDevelopment,
                         ClientEnvironmentScriptingDefineDevelopment, AndroidMinificationType::None);
}

ClientEnvironment ClientEnvironment::CreatePreReleaseEnvironment() {
    return BuiltInClient(ClientEnvironmentIdPreRelease, ClientEnvironmentPriorityPreRelease,
                         ClientEnvironmentScriptingDefinePreRelease, AndroidMinificationType::ProGuard);
}

ClientEnvironment ClientEnvironment::CreateReleaseEnvironment() {
    return BuiltInClient(ClientEnvironmentIdRelease, ClientEnvironmentPriorityRelease,
                         ClientEnvironmentScriptingDefineRelease, AndroidMinificationType::ProGuard);
}

// The environment's own define comes first, then the additional ones in their order; duplicates
// stay. With A as its own and B and C added, the result is A, B, C.
std::vector<std::string> ClientEnvironment::AllScriptingDefines() const {
    std::vector<std::string> defines = additionalScriptingDefines;
    defines.insert(defines.begin(), environmentScriptingDefine);
    return defines;
}

std::string ClientEnvironment::ToString() const {
    std::string text = Line("Id", id);
    text += Line("Environment Scripting Define", environmentScriptingDefine);
    text += Line("Priority", priority);
    text += Line("iOS Architecture", EnumName(iOSArchitecture));
    text += Line("Scripting Implementation", scriptingImplementation.id);
    text += Line("Show Debug Menu", showDebugMenu);
    text += Line("Show Debug Labels", showDebugLabels);
    text += Line("Script Debugging", scriptDebugging);
    if (scriptDebugging) text += Line("Wait For Managed Debugger", waitForManagedDebugger);
    text += Line("Compression", compression.id);
    text += Line("Development Mode Enabled", developmentModeEnabled);
    text += Line("Deep Profiling Mode Enabled", deepProfilingModeEnabled);
    text += Line("Android Minification", androidMinification.id);
    text += "Additional Scripting Defines:\n";
    for (const std::string& define : additionalScriptingDefines) {
        text += "\t" + define + "\n";
    }
    return text;
}

BuildEnvironment BuildEnvironment::CreateEnterpriseEnvironment(Shared<ClientEnvironment> client) {
    return BuiltInBuild(BuildEnvironmentIdEnterprise, IOSSigning::EnterpriseSigning(),
                        BuildEnvironmentPriorityEnterprise, BuildEnvironmentScriptingDefineEnterprise,
                        std::move(client));
}

BuildEnvironment BuildEnvironment::CreateAdHocEnvironment(Shared<ClientEnvironment> client) {
    return BuiltInBuild(BuildEnvironmentIdAdHoc, IOSSigning::AdHocSigning(), BuildEnvironmentPriorityAdHoc,
                        BuildEnvironmentScriptingDefineAdHoc, std::move(client));
}

BuildEnvironment BuildEnvironment::CreateStoreEnvironment(Shared<ClientEnvironment> client) {
    BuildEnvironment build =
        BuiltInBuild(BuildEnvironmentIdStore, IOSSigning::StoreSigning(), BuildEnvironmentPriorityStore,
                     BuildEnvironmentScriptingDefineStore, std::move(client));
    // Of the three built-in builds, this one alone sets Upload signing and turns on Android
    // symbols.
    build.androidSigning.id = AndroidSigning::Upload;
    build.enableAndroidSymbolsGeneration = true;
    return build;
}

void BuildEnvironment::SetClientEnvironment(Shared<ClientEnvironment> client) {
    // Must come first: the next line moves the pointer away, and the id could no longer be read
    // through it.
    clientEnvironment = client->id;
    _loadedEnvironment = std::move(client);
}

// A null client or a different id changes nothing: an earlier link stays and no error is raised.
// On a match the id is written again with the same value.
void BuildEnvironment::TryMatchClientEnvironmentId(Shared<ClientEnvironment> client) {
    if (client && client->id == clientEnvironment) SetClientEnvironment(std::move(client));
}

std::vector<std::string> BuildEnvironment::AllScriptingDefines() const {
    // An environment read from a file whose client id matched no client environment has none linked; following the
    // link regardless would crash, so such an environment gives its own define alone.
    std::vector<std::string> defines = {environmentScriptingDefine};
    // The build's own define stays in front: E linked to a client with A and B gives E, A, B.
    if (_loadedEnvironment) std::ranges::copy(_loadedEnvironment->AllScriptingDefines(), std::back_inserter(defines));
    return defines;
}

std::string BuildEnvironment::ScriptingDefineString() const {
    return Strings::Join(AllScriptingDefines(), ",");
}

// Not const, because an empty version is replaced in the object itself, and the default then stays
// there for later readers of the field. The result refers to the member, so it must not outlive
// the environment.
const std::string& BuildEnvironment::XCodeVersion() {
    if (xcodeVersion.empty()) xcodeVersion = DefaultXCodeVersion;
    return xcodeVersion;
}

// Can change the object too, as it calls XCodeVersion.
std::string BuildEnvironment::ToString() {
    std::string text = Line("Id", id);
    text += Line("Product Name", productName);
    text += Line("Application Id - iOS", iosApplicationIdentifier);
    text += Line("Application Id - tvOS", tvosApplicationIdentifier);
    text += Line("Application Id - macOS", macosApplicationIdentifier);
    text += Line("Application Id - Google Play Store", androidApplicationIdentifier);
    text += Line("Application Id - Amazon", amazonApplicationIdentifier);
    text += Line("IOS Provisioning Profile Name", iosProvisioningProfileName);
    text += Line("TVOS Provisioning Profile Name", tvosProvisioningProfileName);
    text += Line("MACOS Provisioning Profile Name", macosProvisioningProfileName);
    text += Line("Environment Scripting Define", environmentScriptingDefine);
    text += Line("Priority", priority);
    // Shows the id of the linked client and not the stored one, so it is empty while
    // clientEnvironment names a client that has not been linked.
    text += Line("Client Environment Id", _loadedEnvironment ? _loadedEnvironment->id : "");
    text += Line("Android Distribution", androidSigning.id);
    text += Line("iOS Signing", iosSigning.id);
    text += Line("XCode Version", XCodeVersion());
    text += Line("Enable Android Symbols Generation", enableAndroidSymbolsGeneration);
    return text;
}

}  // namespace Brantel::Build
