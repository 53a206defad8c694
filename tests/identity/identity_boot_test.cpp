/*
 * Boots the whole game and checks what a Facebook link leaves behind in later runs. One test
 * restarts the game and expects the same user, a provider that is still connected and a single
 * refresh. The other kills it at chosen frames and expects the gift for the link to arrive whole
 * and once.
 */
#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "identity/identity_model.h"
#include "identity/social/social_provider_connection_helper.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/preferences.h"
#include "platform/scene/frame_loop.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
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

    // Recording starts after the connect, so the count below covers only what the restart sends.
    Backend().Switches().StartRecording();
    Restart();
    EXPECT_EQ(AppManagers::Auth().GetUserId(), userId);
    EXPECT_TRUE(AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook));
    EXPECT_FALSE(AppManagers::Profiles().Current()->Identity->NeedsToRefreshToken);
    const std::vector<HttpRequest> refreshes = Backend().Switches().Recorded("/auth/refresh");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NE(refreshes[0].body.find(R"("fbAccessToken":"facebook.)"), std::string::npos);
}

TEST_F(IdentityBoot, ALinkCutOffFromItsGiftByAKillGetsTheWholeGiftOnce) {
    constexpr int kGiftCoins = 2'000;
    const auto profile = [] { return AppManagers::Profiles().Current(); };
    const auto coins = [&] { return profile()->Wallet->GetCurrency(CurrencyType::Coins); };
    const auto hasCourier = [&] { return profile()->Characters->GetCharacter("mibbet") != nullptr; };
    const auto kill = [this] {  // No quit hooks: what was not written yet is lost.
        FrameLoop::Reset();
        Preferences::Forget();
        Boot();
    };
    Boot();
    ASSERT_FALSE(hasCourier());
    const int before = coins();
    // The link stands once the backend has made it; a kill in the rest of the connect flow came before the gift.
    ASSERT_TRUE(Finish(SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider::Facebook)));
    // The frame count is how long the game lives on after the gift. With 500 coins before, both
    // checks want 2,500: 500 after the kill would be a lost gift, 4,500 a second one.
    for (const int frames : {0, 1, 5}) {
        kill();
        // The menu gives what the link is owed.
        ASSERT_TRUE(RunUntil(hasCourier)) << frames;
        EXPECT_EQ(coins(), before + kGiftCoins) << frames;
        RunFrames(frames);
        kill();
        // Gives the new run time to hand out a second gift, should it wrongly think one is still
        // owed.
        RunFrames(120);
        EXPECT_TRUE(hasCourier()) << "killed " << frames << " frames after the gift";
        EXPECT_EQ(coins(), before + kGiftCoins) << "killed " << frames << " frames after the gift";
        // Taken back, for the next round.
        profile()->Characters->OwnedCharacters.Remove("mibbet");
        profile()->Wallet->SetCurrency(CurrencyType::Coins, before);
        // The next round opens with a kill, which loses what is unwritten; without this write the
        // old gift would come back and hasCourier would hold at once.
        ASSERT_TRUE(Finish(AppManagers::Profiles().WriteAllTogether()));
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
