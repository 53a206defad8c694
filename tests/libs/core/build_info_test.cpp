#include "libs/core/build_info/details.h"
#include "libs/core/build_info/environment_handler.h"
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
    RunFrames();
    EXPECT_EQ(loads, 1);
    const Shared<BuildEnvironment> build = EnvironmentHandler::CachedBuildEnvironment();
    EXPECT_EQ(build->ScriptingDefineString(), "BUILD_ADHOC,CLIENT_RELEASE");
    EXPECT_EQ(build->GetClientEnvironment()->androidMinification.id, AndroidMinificationType::ProGuard);
    EXPECT_EQ(build->iosProvisioningProfileName, BuildEnvironment::DefaultAppleProvisioningProfile);
}

TEST(BuildOptions, UnknownIdsAndIndexesFallBack) {
    EXPECT_EQ(CompressionType::FromString("lz4").ToIndex(), 1);
    EXPECT_EQ(CompressionType::FromString("zip").id, CompressionType::Default);
    EXPECT_EQ(AndroidSigning::FromIndex(3).id, AndroidSigning::Development);
}

}  // namespace
}  // namespace Brantel::Build
