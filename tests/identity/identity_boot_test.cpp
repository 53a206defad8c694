#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "identity/identity_model.h"
#include "identity/social/social_provider_connection_helper.h"
#include "profile/profile_manager.h"
#include "server/local_backend.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Vovezur {
namespace {

using IdentityBoot = Testing::GameFixture;

TEST_F(IdentityBoot, RegistersAndAfterASignInRestoresTheSessionAndRefreshesOnce) {
    Boot();
    const std::string userId = AppManagers::Auth().GetUserId();
    ASSERT_FALSE(userId.empty());
    ASSERT_TRUE(Finish(SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider::Facebook)));

    Backend().Switches().StartRecording();
    Restart();
    EXPECT_EQ(AppManagers::Auth().GetUserId(), userId);
    EXPECT_TRUE(AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook));
    EXPECT_FALSE(AppManagers::Profiles().Current()->Identity->NeedsToRefreshToken);
    const std::vector<HttpRequest> refreshes = Backend().Switches().Recorded("/auth/refresh");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NE(refreshes[0].body.find(R"("fbAccessToken":"facebook.)"), std::string::npos);
}

}  // namespace
}  // namespace Brantel::Vovezur
