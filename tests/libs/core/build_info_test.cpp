/*
 * Checks the build details and environments that are packaged with the program, and the rules for
 * putting together their texts and options. The first test goes through the real files and the
 * handler's load, unload and reload. The others build environments in memory, so they depend on no
 * file.
 */
#include "libs/core/build_info/details.h"
#include "libs/core/build_info/environment_handler.h"
#include "libs/core/build_info/list_extensions.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Build {
namespace {

using BuildInfoTest = Testing::SceneFixture;

TEST_F(BuildInfoTest, ThePackagedDetailsAndEnvironmentsLoad) {
    EXPECT_EQ(Details::Instance()->BuildNumber(), 99999);

    EnvironmentHandler handler({}, PackagedFileReader::MakeScoped(""));
    int loads = 0;
    EnvironmentHandler::RequestBuildEnvironment({&handler, [&] { ++loads; }});
    handler.LoadEnvironments();
    handler.UnloadBuildEnvironment();
    handler.LoadEnvironments();
    // The counter is read after the frames, so a second notification from the repeated load would
    // show up as 2.
    RunFrames();
    EXPECT_EQ(loads, 1);
    const Shared<BuildEnvironment> build = EnvironmentHandler::CachedBuildEnvironment();
    EXPECT_EQ(build->ScriptingDefineString(), "BUILD_ADHOC,CLIENT_RELEASE");
    EXPECT_EQ(build->GetClientEnvironment()->androidMinification.id, AndroidMinificationType::ProGuard);
    EXPECT_EQ(build->iosProvisioningProfileName, BuildEnvironment::DefaultAppleProvisioningProfile);
}

TEST(BuildEnvironments, DefinesFollowTheLinkedClientAndSkipAMissingOne) {
    auto release = MakeShared<ClientEnvironment>(ClientEnvironment::CreateReleaseEnvironment());
    release->additionalScriptingDefines = {"A", "B"};
    // The order is the environment's own define, the client's, then the client's additional ones
    // as listed.
    EXPECT_EQ(BuildEnvironment::CreateStoreEnvironment(release).ScriptingDefineString(),
              "BUILD_STORE,CLIENT_RELEASE,A,B");

    // As read from a file whose client id matched no client environment.
    BuildEnvironment unlinked = BuildEnvironment::CreateStoreEnvironment(release);
    // Replacing the whole object drops the link to the release client; below, only its id is set
    // again.
    unlinked = BuildEnvironment::CreateDummyEnvironment<BuildEnvironment>();
    unlinked.environmentScriptingDefine = BuildEnvironment::BuildEnvironmentScriptingDefineStore;
    unlinked.clientEnvironment = ClientEnvironment::ClientEnvironmentIdRelease;
    // An id without a linked client adds no define and leaves no trailing comma.
    EXPECT_EQ(unlinked.ScriptingDefineString(), "BUILD_STORE");
    // The ids differ, pre-release against release, so this must not create a link.
    unlinked.TryMatchClientEnvironmentId(
        MakeShared<ClientEnvironment>(ClientEnvironment::CreatePreReleaseEnvironment()));
    EXPECT_FALSE(unlinked.GetClientEnvironment());
}

TEST(BuildEnvironments, AnEmptyXCodeVersionIsStoredAsTheNewestAndShown) {
    BuildEnvironment build = BuildEnvironment::CreateDummyEnvironment<BuildEnvironment>();
    build.macosApplicationIdentifier = "example.mac";
    const std::string text = build.ToString();
    EXPECT_EQ(build.xcodeVersion, "LATEST");
    EXPECT_NE(text.find("XCode Version: LATEST\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Application Id - macOS: example.mac\n"), std::string::npos) << text;
    // An unset id still prints its label, with nothing after it.
    EXPECT_NE(text.find("Client Environment Id: \n"), std::string::npos) << text;
}

TEST(BuildOptions, UnknownIdsAndIndexesFallBack) {
    EXPECT_EQ(CompressionType::FromString("lz4").ToIndex(), 1);
    // The unknown id gives the default rather than an exception, and so does the index 3 below,
    // which falls back to Development.
    EXPECT_EQ(CompressionType::FromString("zip").id, CompressionType::Default);
    EXPECT_EQ(AndroidSigning::FromIndex(3).id, AndroidSigning::Development);
    const std::array<int, 3> numbers = {3, 1, 4};
    EXPECT_TRUE(ListExtensions::ContainsElement<int>(numbers, 4));
    EXPECT_FALSE(ListExtensions::ContainsElement<int>(numbers, 2));
}

}  // namespace
}  // namespace Brantel::Build
