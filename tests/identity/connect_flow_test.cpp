/*
 * Runs the Facebook connect flow from the simulated sign-in through the backend to the player's
 * profile and friends list, and checks what the player ends up with. The fixture initialises the
 * user and finishes the profile before a test body runs; the tests then call Connect and read the
 * result through the static accessors. FailOnce spoils a single matching request, and uploads are
 * counted from the requests that the backend recorded.
 */
#include "core/gamedata/game_data_manager.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "identity/social/social_provider_connection_helper.h"
#include "meta/progress/meta_players.h"
#include "platform/render/bitmap.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "tests/identity/identity_fixture.h"
#include "tests/support/game/test_game_data.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;

constexpr std::string_view kUpload = "POST api.brantel.localhost/v1.0/profile";

class ConnectFlow : public IdentityFixture {
protected:
    // The user is initialised before the profile loads, and the profile is finished with the
    // game's data before the loaded notification goes out, so a test body starts with a usable
    // current profile.
    ConnectFlow() {
        Start();
        Await(Profiles().LoadProfile());
        Await(Profiles().FinishProfile(GameDataManager::Instance().DataObject()));
        Profiles().NotifyProfileLoaded();
    }

    static ProfileManager& Profiles() { return AppManagers::Profiles(); }
    static IdentityModel& Identity() { return *Profiles().Current()->Identity; }
    static const auto& Friends() { return AppManagers::Friends().GetFriendsForLeaderboards(); }

    bool Connect(SignInAccount account) {
        Sdk(AuthProvider::Facebook).Simulate.account = account;
        Sdk(AuthProvider::Facebook).Simulate.secret = SecretOf(account);
        const bool isConnected = Await(SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider::Facebook));
        // A save may still be running once the connect has returned; the upload counts that the
        // tests read next hold only after it has ended.
        EXPECT_TRUE(RunUntil([] { return !Profiles().IsSaving(); }));
        return isConnected;
    }

    // As a member it is built before the constructor's body runs, so it is already there when that
    // body asks GameDataManager for its data object.
    TestGameData gameData;
};

TEST_F(ConnectFlow, BringsBackTheCloudSaveWithNameAndFriends) {
    ASSERT_TRUE(Connect(SignInAccounts::kVeteran));
    EXPECT_EQ(Profiles().Current()->Stats->GetDefaultHighScore(), 184'250);
    EXPECT_EQ(Identity().Name, "Odrin Vale");
    EXPECT_TRUE(Identity().NeedsToRefreshToken);
    EXPECT_EQ(Requests(kUpload), 1u);

    ASSERT_EQ(Friends().size(), 4u);
    EXPECT_EQ(Friends()[0]->Name, "Brisa Tolk");
    EXPECT_EQ(Friends()[0]->Highscore, 96'400);
    EXPECT_EQ(Friends()[0]->Runs, 131);
    EXPECT_GT(Bitmap::Decode(TestBackend::Send("GET", Friends()[0]->ProfilePictureUrl).body).width, 0);

    Await(Manager().DisconnectProvider(AuthProvider::Facebook));
    EXPECT_EQ(Identity().Name, "");
}

TEST_F(ConnectFlow, UploadsNothingOverACloudSaveThatCouldNotBeFetched) {
    // The method in the pattern keeps the fault to the download: the upload goes to the same
    // address with POST.
    FailOnce("GET api.brantel.localhost/v1.0/profile", 500);
    // The upload held back over the copy that could not be fetched is reported as a failed remote write.
    const ExpectError heldBack("Write Remotely Failed - CloudCopyNotMergedException");
    EXPECT_TRUE(Connect(SignInAccounts::kVeteran));
    EXPECT_EQ(Requests(kUpload), 0u);
}

TEST_F(ConnectFlow, KeepsTheNameUnlessTheBackendKnowsNoSuchUser) {
    ASSERT_TRUE(Connect(SignInAccounts::kNewcomer));
    // A server fault says nothing about the user, so the name stays; the 404 further down does,
    // and clears it.
    FailOnce("/whoami", 503);
    Await(Manager().FetchWhoAmIInfo(true));
    EXPECT_EQ(Identity().Name, "Pella Marrow");

    FailOnce("/whoami", 404);
    Await(Manager().FetchWhoAmIInfo(true));
    EXPECT_FALSE(Identity().HasNameAndProfile());
}

TEST_F(ConnectFlow, FriendsSeeThePostedFiguresAndStrangersDoNot) {
    ASSERT_TRUE(Connect(SignInAccounts::kNewcomer));
    Profiles().Current()->Stats->SetDefaultHighScore(777);
    Await(AppManagers::Friends().UpdateMetrics());

    const auto askAs = [&](std::string_view userId) {
        // Doubled braces are literal ones to fmt: for the id "u1" the body is {"uids":["u1"]}.
        // Both callers send the same question, and only the token differs.
        const std::string body = fmt::format(R"({{"uids":["{}"]}})", Manager().GetUserId());
        return TestBackend::Send("POST", "/v1.0/metrics/friends", body, backend.IssueToken(userId)).body;
    };
    EXPECT_NE(askAs("seed-brisa").find(R"("value":777)"), std::string::npos);
    EXPECT_EQ(askAs("stranger"), R"({"metrics":[]})");
}

TEST_F(ConnectFlow, OverlappingFetchesListEachFriendOnceAndAFailedOneNobody) {
    ASSERT_TRUE(Connect(SignInAccounts::kNewcomer));
    FriendsManager& friends = AppManagers::Friends();
    // Both fetches overlap; if each added its own results, the five friends would be listed as
    // ten.
    Await(WhenAll({friends.FetchAndCacheFriendsAsync(), friends.FetchAndCacheFriendsAsync()}));
    EXPECT_EQ(Friends().size(), 5u);

    const ExpectError errors;
    FailOnce("/v2.0/friends", 500);
    // A failed fetch empties the list instead of leaving the five friends from before.
    EXPECT_FALSE(Await(friends.FetchAndCacheFriendsAsync()));
    EXPECT_TRUE(Friends().empty());
}

}  // namespace
}  // namespace Brantel::Vovezur
