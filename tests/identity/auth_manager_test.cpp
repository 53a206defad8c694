/*
 * Runs the account manager through registration, token refresh, recovery of a lost identity,
 * import of an older file, and linking of sign-in providers. Most tests call the fixture's Start
 * for the user id, act through Manager, and then compare ids, log text and the backend's request
 * counts. Calling Start again checks what survived on disk, so the data folder is state shared
 * between the starts of a test. Failures are set up on the backend, the sign-in SDKs, the clock or
 * the files before the step that must meet them. Where a test counts events, it subscribes before
 * the action that raises them.
 */
#include "backend/rest/profile_service.h"
#include "identity/auth/auth_exception.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth/provider_exception.h"
#include "identity/auth/retry_later_exception.h"
#include "platform/assets/files.h"
#include "platform/base/text.h"
#include "platform/device/network.h"
#include "tests/identity/identity_fixture.h"
#include "tests/support/game/crash_reports.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
using AuthManagerTest = IdentityFixture;
using enum AuthConnectionResult;

TEST_F(AuthManagerTest, RegistersOnceAndComesBackAsTheSamePlayer) {
    const LogCapture log;
    {
        // A first start has no identity, which is logged as an error before the registration.
        const ExpectError noIdentity("InitializeLocalAndRefreshIfNeeded IdentityNotAvailableException");
        Launch();
        // Both calls run at the same time on a game without an account. The single auth request
        // expected further down proves that they share one registration instead of creating two
        // accounts.
        Await(WhenAll({Manager().InitializeUser(), Manager().Register()}));
        EXPECT_EQ(noIdentity.Count(), 1);
    }
    const std::string userId = Manager().GetUserId();
    EXPECT_FALSE(userId.empty());
    // An account with no provider linked may not sync; the same query turns true once a link
    // exists, as the link test checks.
    EXPECT_FALSE(Manager().IsAllowToSyncToCloud());

    const LogCapture again;
    EXPECT_EQ(Start(), userId);
    EXPECT_FALSE(again.Contains("IdentityNotAvailableException"));
    // The count covers both starts, so the second one took its identity from storage without
    // asking the backend for it.
    EXPECT_EQ(Requests("/auth/"), 1u);
    // This capture was opened before the launch, so it covers registration and restart: the token
    // must not show up in any message of either.
    EXPECT_FALSE(log.Contains(Manager().GetToken().Token));

    Await(Manager().Delete());
    EXPECT_NE(Start(), userId);
}

// Being offline must not leave the player without an account for the session: the first token
// request after the backend returns does the registration.
TEST_F(AuthManagerTest, AFirstStartOfflineRegistersWithTheNextTokenRequest) {
    const ExpectError errors;
    backend.SetDown(true);
    EXPECT_EQ(Start(), "");
    // A failed token request completes with an invalid token and does not throw, so callers have
    // to check IsValid.
    EXPECT_FALSE(Await(Manager().ProvideIdentityToken()).IsValid());

    backend.SetDown(false);
    EXPECT_TRUE(Await(Manager().ProvideIdentityToken()).IsValid());
}

// Every device here reaches the backend from one machine, which registers a few accounts at once and then one a
// minute. A first start that meets the wait registers again once it is over, within the session, and tells of the
// account as a start does; meanwhile it asks nothing.
TEST_F(AuthManagerTest, AFirstStartThatTheBackendAsksToWaitRegistersOnceTheWaitIsOver) {
    // These ten registrations must all succeed, so that the game's own attempt after them is the
    // one told to wait.
    for (int account = 0; account < 10; ++account) {
        ASSERT_EQ(TestBackend::Send("POST", "/v2.0/auth/register", "{}").status, 200);
    }
    // Taken after the loop, so the checks below count only the game's own attempts: one at the
    // start and one after the wait.
    const size_t before = Requests("/auth/register");
    std::vector<std::string> told;
    {
        const ExpectError errors("Register Exception: RetryLaterException");
        EXPECT_EQ(Start(), "");
    }
    // The start itself ended without an account, so this handler sees only the announcement of the
    // delayed registration.
    Manager().OnUserIdChanged.Add(&Manager(), [&](const std::string& userId) { told.push_back(userId); });
    EXPECT_EQ(Requests("/auth/register"), before + 1);

    // 58 frames stay just short of the one-minute wait, and the 3 further down bring the total to
    // 61, past it.
    RunFrames(58, 1);
    EXPECT_EQ(Requests("/auth/register"), before + 1) << "no request before the wait is over";
    EXPECT_EQ(Manager().GetUserId(), "");
    RunFrames(3, 1);
    PumpUntil([&] { return !told.empty(); });
    EXPECT_EQ(Requests("/auth/register"), before + 2);
    EXPECT_FALSE(Manager().GetUserId().empty());
    // Comparing the whole list also catches an account announced twice, which a check of the last
    // id would miss.
    EXPECT_EQ(told, std::vector<std::string>{Manager().GetUserId()});
    EXPECT_TRUE(Await(Manager().ProvideIdentityToken()).IsValid());
}

// The request counts run on through the test: 0 before the refresh is due, 1 after the automatic
// one, 2 after the paired explicit calls and 3 after the paired token requests.
TEST_F(AuthManagerTest, RefreshesAheadOfExpiryAndSharesTheWork) {
    Start();
    int attempts = 0;
    Manager().OnTokenRefreshed.Add(&Manager(), [&] { ++attempts; });
    TestClock().Advance(TimeSpan::FromMinutes(54));
    // After 54 minutes and 32 frames nothing may have been sent; 45 frames later, 77 in all, the
    // refresh must have begun. The two checks fence in the moment from both sides without fixing
    // it exactly.
    RunFrames(32, 1);
    EXPECT_EQ(Requests("/refresh"), 0u);
    RunFrames(45, 1);
    PumpUntil([&] { return attempts == 1; });
    EXPECT_FALSE(Manager().IsTokenSoonToExpire());

    // An explicit refresh goes to the backend even though the token was renewed a moment ago, but
    // two overlapping calls send one request.
    Await(WhenAll({Manager().TryToRefreshIdentityAfterExpiration(), Manager().TryToRefreshIdentityAfterExpiration()}));
    EXPECT_EQ(Requests("/refresh"), 2u);

    TestClock().Advance(TimeSpan::FromHours(2));
    // Both tasks are created before either is awaited. Awaiting the first at once would let it
    // finish, and the second would then find a fresh token and prove nothing about sharing.
    const auto first = Manager().ProvideIdentityToken();
    const auto second = Manager().ProvideIdentityToken();
    EXPECT_EQ(Await(first), Await(second));
    EXPECT_EQ(Requests("/refresh"), 3u);
    EXPECT_EQ(TestBackend::Send("POST", "/v2.0/auth/whoami", "", first.Result().Token).status, 200);
}

// Tells a backend that fails from one that rejects the identity: after a 500 the account stays,
// and only a refused refresh token leads to a new one.
TEST_F(AuthManagerTest, OnlyARejectedIdentityIsReplaced) {
    const ExpectError errors;
    const std::string userId = Start();
    TestClock().Advance(TimeSpan::FromHours(2));
    FailOnce("/refresh", 500);
    EXPECT_FALSE(Await(Manager().ProvideIdentityToken()).IsValid());
    EXPECT_EQ(Manager().GetUserId(), userId);

    backend.WithDatabase([](Server::Database& database) { database.Execute("DELETE FROM refresh_tokens"); });
    // The request that meets the rejection still gives an invalid token; the one after it gets a
    // valid token, under a different user id.
    EXPECT_FALSE(Await(Manager().ProvideIdentityToken()).IsValid());
    EXPECT_TRUE(Await(Manager().ProvideIdentityToken()).IsValid());
    EXPECT_NE(Manager().GetUserId(), userId);
}

TEST_F(AuthManagerTest, AStartWhoseRefreshTokenTheBackendNoLongerKnowsRegistersAfresh) {
    const std::string userId = Start();
    backend.WithDatabase([](Server::Database& database) { database.Execute("DELETE FROM refresh_tokens"); });
    // The stored token has to be out of date, or the next start would use it and not find out that
    // the refresh token is gone.
    TestClock().Advance(TimeSpan::FromHours(2));

    const ExpectError errors("InitializeLocalAndRefreshIfNeeded InvalidRefreshTokenException");
    const std::string replaced = Start();
    EXPECT_FALSE(replaced.empty());
    EXPECT_NE(replaced, userId);
    EXPECT_TRUE(Await(Manager().TokenProvider()->ProvideIdentityToken()).IsValid());
    // One registration for the first start and one for the replacement. The start after this
    // returns the same id, so the replacement was stored.
    EXPECT_EQ(Requests("/register"), 2u);
    EXPECT_EQ(Start(), replaced);
}

// Each operation names by their kind alone the failures that it expects, and gives any other with its text: a backend
// that cannot be reached is expected by the registration and the refresh, but not by a token request or a start.
TEST_F(AuthManagerTest, EachOperationNamesTheFailuresItExpectsAndDescribesTheOthers) {
    // Makes the held token useless, so that the next start or token request has to go to the
    // backend and meets the failure.
    const auto expire = [this] { TestClock().Advance(TimeSpan::FromHours(2)); };
    // The expected texts differ in form: an expected failure gives only its type after the
    // operation's name, while another reads "Exception:", then the type and its message. The cases
    // share one data folder, and the registration case comes first because it needs a game without
    // an account.
    const struct {
        std::string_view operation;
        std::function<void()> fail;
        std::string_view logged;
    } cases[] = {
        {"registration", [&] { Launch(), backend.SetDown(true), Await(Manager().InitializeUser()); },
         "Register OfflineException"},
        {"start", [&] { Start(), expire(), backend.SetDown(true), Start(); },
         "InitializeLocalAndRefreshIfNeeded Exception: OfflineException: "},
        {"token request", [&] { Start(), expire(), backend.SetDown(true), Await(Manager().ProvideIdentityToken()); },
         "ProvideIdentityToken Exception: OfflineException: "},
        {"refresh", [&] { Start(), backend.SetDown(true), Await(Manager().TryToRefreshIdentityAfterExpiration()); },
         "RefreshIdentityToken OfflineException"},
        {"refused credentials",
         [&] { Start(), FailOnce("/play/connect", 400), Await(Manager().ConnectSocialProvider(AuthProvider::Play)); },
         "ConnectProvider ProviderCredentialsException"},
        {"unknown refusal of a link",
         [&] { Start(), FailOnce("/play/connect", 404), Await(Manager().ConnectSocialProvider(AuthProvider::Play)); },
         "ConnectProvider Exception: InvalidResponseException: Failed POST "},
        {"unlink with a refused token",
         [&] {
             // The link has to exist before it can be refused an unlink. The earlier Play cases
             // were both refused, so none is left over from them.
             Start(), Link(AuthProvider::Play), FailOnce("/play/disconnect", 401);
             Await(Manager().DisconnectProvider(AuthProvider::Play));
         },
         "DisconnectProvider InvalidIdentityTokenException"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.operation);
        const ExpectError errors;
        const LogCapture log;
        test.fail();
        // The next case begins with a start of its own, which needs the backend up again.
        backend.SetDown(false);
        EXPECT_TRUE(log.Contains(test.logged)) << Strings::Join(log.Messages(), "\n");
    }
}

// The backend loses the account while the game runs. Whichever client meets the refusal first, a new account is
// registered at once and announced, and every client's next request goes through with it: those with HTTP code of
// their own (the mailbox, the experiments, the campaigns) and the REST services (the cloud save, the promo codes).
TEST_F(AuthManagerTest, AnAccountThatTheBackendForgetsMidSessionIsReplacedForEveryClient) {
    // Both tables are emptied. Without the second, the old token would still be accepted; without
    // the first, a refresh would bring the same account back.
    const auto forget = [this] {
        backend.WithDatabase([](Server::Database& database) {
            database.Execute("DELETE FROM refresh_tokens");
            database.Execute("DELETE FROM tokens");
        });
    };
    const auto whoAmI = [](const Auth::AuthIdentityToken& token) {
        return TestBackend::Send("POST", "/v2.0/auth/whoami", "", token.Token).status;
    };
    ProfileService cloud;
    std::string userId = Start();
    // Taken once and used through both replacements, so the provider must hand out the current
    // account's token and not the one it began with.
    const Shared<Auth::IAuthIdentityTokenProvider> ownClient = Manager().TokenProvider();
    const struct {
        std::string_view client;
        std::function<void()> meetTheRefusal;
    } cases[] = {
        {"own HTTP code",
         [&] {
             // The token still looks valid to the game, so it is handed out, and only the
             // backend's 401 shows that it is dead. A client with its own HTTP code then asks for
             // a refresh and gets the exception itself.
             EXPECT_EQ(whoAmI(Await(ownClient->ProvideIdentityToken())), 401);
             EXPECT_THROW(Await(ownClient->RefreshIdentityToken()), Auth::InvalidRefreshTokenException);
         }},
        {"REST",
         [&] {
             const ExpectError refused("RefreshIdentityToken InvalidRefreshTokenException");
             // Here the service deals with the refusal within the call: the caller sees a success,
             // and the log holds the one failed refresh.
             EXPECT_TRUE(Await(cloud.GetProfile()).IsSuccess);
             EXPECT_EQ(refused.Count(), 1);
         }},
    };
    std::vector<std::string> announced;
    Manager().OnUserIdChanged.Add(&Manager(), [&](std::string id) { announced.push_back(std::move(id)); });
    for (const auto& test : cases) {
        SCOPED_TRACE(test.client);
        // Emptied for each case, so that the comparison below demands exactly one announcement per
        // lost account.
        announced.clear();
        forget();
        test.meetTheRefusal();
        PumpUntil([&] { return !announced.empty(); });
        EXPECT_EQ(announced, std::vector<std::string>{Manager().GetUserId()});
        EXPECT_NE(Manager().GetUserId(), userId);
        userId = Manager().GetUserId();

        // Both clients are checked in both cases, including the one that did not meet the refusal.
        EXPECT_EQ(whoAmI(Await(ownClient->ProvideIdentityToken())), 200);
        EXPECT_TRUE(Await(cloud.GetProfile()).IsSuccess);
    }
    EXPECT_EQ(Start(), userId);
}

// An identity that exists but cannot be read is different from having none. Registering in that
// state would cut the player off from the stored account.
TEST_F(AuthManagerTest, AnIdentityThatCannotBeReadNowIsNotRegisteredOver) {
    const std::string userId = Start();
    const std::filesystem::path key = DataFolder() / "data/credentials/AuthIdentityKey.secret";
    const std::filesystem::path copy = DataFolder() / "data/credentials/AuthIdentityKey.previous.secret";
    // A copy of the key that cannot be read gives way to the other, at this start and the next.
    std::filesystem::remove(copy);
    // A directory under the file's name keeps the path present but makes reading it as a file
    // fail.
    std::filesystem::create_directory(copy);
    EXPECT_EQ(Start(), userId);
    std::filesystem::remove(copy);
    EXPECT_EQ(Start(), userId);
    // The start has written the second copy anew. The test stops here if it did not, because the
    // loop below renames both files.
    ASSERT_TRUE(std::filesystem::is_regular_file(copy));

    // Neither can be read: the start has no account, and registers none over the player's.
    for (const std::filesystem::path& file : {key, copy}) {
        std::filesystem::rename(file, file.string() + ".aside");
        std::filesystem::create_directory(file);
    }
    const ExpectError errors;
    EXPECT_EQ(Start(), "");
    EXPECT_FALSE(Await(Manager().ProvideIdentityToken()).IsValid());

    for (const std::filesystem::path& file : {key, copy}) {
        // The directory has to go first, since a file cannot be renamed onto a directory.
        std::filesystem::remove(file);
        std::filesystem::rename(file.string() + ".aside", file);
    }
    // No restart is needed: the next token request reads the identity again, now that the files
    // are back.
    EXPECT_TRUE(Await(Manager().ProvideIdentityToken()).IsValid());
    EXPECT_EQ(Manager().GetUserId(), userId);
    EXPECT_EQ(Requests("/register"), 1u);
}

// The old file is kept until a refresh has succeeded, so a failure before that point does not lose
// the player's only identity.
TEST_F(AuthManagerTest, ImportsTheEarlierEditionsFileAndThenRemovesIt) {
    const std::filesystem::path old = DataFolder() / "data/Hollin/auth_storage.json";
    Files::WriteAtomically(old, R"({"User":{"id":"old","links":[{"id":"7","type":"Play"}]},"RefreshToken":{"Data":"r"},
                                    "IdentityToken":{"Data":"i"},"Expiration":"2025-01-15T13:00:00Z"})");
    EXPECT_EQ(Start(), "old");
    EXPECT_TRUE(Manager().HasLinkToProvider(AuthProvider::Play));
    EXPECT_TRUE(std::filesystem::exists(old));

    // A canned reply stands in for the real refresh, so the made-up refresh token "r" need not
    // exist in the database.
    backend.Switches().Add({.where = "/refresh",
                            .status = 200,
                            .body = R"({"idToken":"j","idTokenTtl":900,"refreshToken":"s","user":{"id":"old"}})"});
    Await(Manager().TryToRefreshIdentityAfterExpiration());
    EXPECT_FALSE(std::filesystem::exists(old));
    // With the old file gone, the id can only come from the manager's own storage.
    EXPECT_EQ(Start(), "old");

    // The current identity is dropped first, so that the next start looks at the old file again,
    // which now holds no user.
    Await(Manager().Delete());
    Files::WriteAtomically(old, "{}");
    {
        const ExpectError report("Last Exception Stack: InvalidDataException: No legacyAuthUser");
        EXPECT_NE(Start(), "old");
    }
    // The unusable file is reported, yet the start above still completes.
    EXPECT_THAT(KeptCrashReports(),
                ::testing::HasSubstr("VovezurException: [LegacyAuthMigrationStorage] Cannot load local storage.\n"));
}

// An identity held without a token, as the earlier edition's file gives it, gets its token when the network comes
// back instead of being loaded a second time.
TEST_F(AuthManagerTest, AnIdentityHeldWithoutATokenGetsOneWhenTheNetworkComesBack) {
    // Unlike the file in the import test, this one has no identity token and no expiration, so the
    // user id is known while HasValidToken stays false.
    Files::WriteAtomically(DataFolder() / "data/Hollin/auth_storage.json",
                           R"({"User":{"id":"old","links":[]},"RefreshToken":{"Data":"r"}})");
    backend.SetDown(true);
    {
        const ExpectError offline;
        EXPECT_EQ(Start(), "old");
    }
    EXPECT_FALSE(Manager().HasValidToken());

    backend.SetDown(false);
    backend.Switches().Add({.where = "/refresh",
                            .status = 200,
                            .body = R"({"idToken":"j","idTokenTtl":900,"refreshToken":"s","user":{"id":"old"}})"});
    Await(Manager().InitializeUser());
    EXPECT_TRUE(Manager().HasValidToken());
    EXPECT_EQ(Manager().GetUserId(), "old");
}

TEST_F(AuthManagerTest, LinksAndUnlinksEachProvider) {
    const std::string userId = Start();
    for (const AuthProvider& provider : {AuthProvider::Facebook, AuthProvider::Play}) {
        SCOPED_TRACE(provider.ID());
        EXPECT_EQ(Link(provider), Success);
        // Restarting between the link and the checks shows that the connection is restored, not
        // just remembered by the running manager.
        EXPECT_EQ(Start(), userId);
        EXPECT_TRUE(Manager().IsConnectedToProvider(provider));
        EXPECT_TRUE(Manager().IsAllowToSyncToCloud());

        Await(Manager().DisconnectProvider(provider));
        EXPECT_FALSE(Manager().HasLinkToProvider(provider));
        EXPECT_FALSE(Manager().IsConnectedToAnyProvider());
        // Unlinking also signs the player out of the provider's SDK, beyond removing the link from
        // the account.
        EXPECT_FALSE(Sdk(provider).IsSignedIn());
    }
}

// When the provider account already belongs to another player, linking switches the game to that
// player's account and reports ConflictResolved, and the switch survives a restart.
TEST_F(AuthManagerTest, AConflictEndsWithTheAccountThatOwnsTheLink) {
    for (const AuthProvider& provider : {AuthProvider::Facebook, AuthProvider::Play}) {
        Start();
        EXPECT_EQ(Link(provider, SignInAccounts::kVeteran), ConflictResolved);
        EXPECT_EQ(Start(), "seed-odrin");
        // Gives the second provider a fresh account to start from; the seeded one must still be
        // there for it to end on.
        Await(Manager().Delete());
    }
}

TEST_F(AuthManagerTest, AFailureAtAnyStepOfALinkLeavesTheAccountUsable) {
    const std::string userId = Start();
    SignInService& sdk = Sdk(AuthProvider::Play);
    // This account belongs to another player, so a connect that gets through ends in a conflict
    // and goes on to the login. With an unowned account the two login faults would not be met.
    sdk.Simulate.account = SignInAccounts::kVeteran;
    sdk.Simulate.secret = SecretOf(SignInAccounts::kVeteran);
    const std::function<void()> faults[] = {
        [&] { FailOnce("/connect", 500); },
        [&] { FailOnce("/connect", 401); },
        [&] { FailOnce("/login", 500); },
        [&] { FailOnce("/login", 404); },
        [&] { sdk.Simulate.nextOutcome = SignInOutcome::Cancelled; },
        [&] { sdk.Simulate.nextOutcome = SignInOutcome::NetworkFailure; },
    };
    size_t failures = 0;
    // Counted over all six faults, so each failed link has to raise the event exactly once.
    Manager().OnProviderFailed.Add(&Manager(), [&](const AuthProvider&) { ++failures; });
    const ExpectError errors;
    for (const auto& fault : faults) {
        fault();
        const Task<AuthConnectionResult> link = Manager().ConnectSocialProvider(AuthProvider::Play);
        // The link is pumped and not simply awaited, so that token requests fall between its
        // steps. A link that dropped the identity too early would make one of them register, which
        // the count of one below would show.
        PumpUntil([&] {
            Manager().ProvideIdentityToken();  // Other requests go on meanwhile, and must not register.
            return link.IsCompleted();
        });
        EXPECT_EQ(link.Result(), Failed);
        EXPECT_EQ(Manager().GetUserId(), userId);
    }
    EXPECT_EQ(failures, std::size(faults));
    EXPECT_EQ(Requests("/register"), 1u);
    EXPECT_EQ(Start(), userId);
}

// A link tried with the device offline fails as a network failure, and its error says that the device is offline.
TEST_F(AuthManagerTest, ALinkTriedOfflineFailsAndSaysTheDeviceIsOffline) {
    const std::string userId = Start();
    // This takes the device offline, whereas SetDown in the other tests stops the backend; here
    // the sign-in itself already fails.
    Network::SetOffline(true);
    {
        const ExpectError offline("CONNECTION_FAILURE: the device is offline");
        EXPECT_EQ(Await(Manager().ConnectSocialProvider(AuthProvider::Facebook)), Failed);
        EXPECT_EQ(offline.Count(), 1);
    }
    {
        const ExpectError networkError("SDK returned NetworkError.");
        EXPECT_EQ(Await(Manager().ConnectSocialProvider(AuthProvider::Play)), Failed);
        EXPECT_EQ(networkError.Count(), 1);
    }
    EXPECT_EQ(Manager().GetUserId(), userId);
    // The flag is set through Network and not through the fixture, so the test puts it back
    // itself.
    Network::SetOffline(false);
}

// A sign-in that the player closes fails the link, and the plugin's error names the cancel.
TEST_F(AuthManagerTest, ALinkThatThePlayerClosesFailsAndIsLoggedAsCancelled) {
    const std::string userId = Start();
    const std::pair<AuthProvider, const char*> cases[] = {
        {AuthProvider::Play, "User has cancelled the login flow."},
        {AuthProvider::Facebook, "Facebook Login Canceled: "},
    };
    for (const auto& [provider, message] : cases) {
        SCOPED_TRACE(provider.ID());
        const ExpectError cancelled(message);
        // The outcome applies to the next sign-in only, so it is set again for each provider.
        Sdk(provider).Simulate.nextOutcome = SignInOutcome::Cancelled;
        EXPECT_EQ(Await(Manager().ConnectSocialProvider(provider)), Failed);
        EXPECT_EQ(cancelled.Count(), 1);
        EXPECT_EQ(Manager().GetUserId(), userId);
    }
}

// The backend refuses a second account of a provider that the player's account already links: a failed link, which
// is logged as an error that names the refusal.
TEST_F(AuthManagerTest, ASecondAccountOfALinkedProviderIsRefusedAndLoggedAsAnError) {
    Start();
    Sdk(AuthProvider::Play).Simulate.account = SignInAccounts::kVeteran;
    Sdk(AuthProvider::Play).Simulate.secret = SecretOf(SignInAccounts::kVeteran);
    // The conflict moves the player to an account that already has a Play link, which is the state
    // the refusal needs.
    ASSERT_EQ(Await(Manager().ConnectSocialProvider(AuthProvider::Play)), ConflictResolved);
    const std::string userId = Manager().GetUserId();

    Sdk(AuthProvider::Play).Simulate.account = SignInAccounts::kNewcomer;
    {
        const ExpectError refused("ConnectProvider ProviderAlreadyLinkedException");
        EXPECT_EQ(Await(Manager().ConnectSocialProvider(AuthProvider::Play)), Failed);
        EXPECT_EQ(refused.Count(), 1);
    }
    EXPECT_EQ(Manager().GetUserId(), userId);
    // A refused second account leaves the first link in place.
    EXPECT_TRUE(Manager().HasLinkToProvider(AuthProvider::Play));
}

// Resolving a conflict takes a second sign-in for new credentials. If that one fails, the link
// fails and the player stays on the original account.
TEST_F(AuthManagerTest, AConflictWithoutSecondCredentialsKeepsTheAccount) {
    const std::string userId = Start();
    Sdk(AuthProvider::Play).Simulate.account = SignInAccounts::kVeteran;
    Sdk(AuthProvider::Play).Simulate.secret = SecretOf(SignInAccounts::kVeteran);
    const Task<AuthConnectionResult> link = Manager().ConnectSocialProvider(AuthProvider::Play);
    // Waits until the first credentials have been sent. Set any earlier, the failing outcome would
    // be used up by the first sign-in and the conflict would not be reached.
    PumpUntil([&] { return Requests("/connect") == 1; });
    Sdk(AuthProvider::Play).Simulate.nextOutcome = SignInOutcome::Failed;

    const ExpectError error("GetAuthCredentials");
    EXPECT_EQ(Await(link), Failed);
    EXPECT_EQ(Manager().GetUserId(), userId);
}

// One refused unlink does not stop the rest: Facebook is removed, Play stays, and the event is
// raised all the same, so it does not prove that no links remain.
TEST_F(AuthManagerTest, DisconnectingFromAllLogsARefusedUnlinkKeepsThatLinkAndStillReportsDone) {
    Start();
    Link(AuthProvider::Facebook);
    Link(AuthProvider::Play);
    int raised = 0;
    Manager().OnAllProvidersDisconnected.Add(&Manager(), [&] { ++raised; });

    {
        const ExpectError error("DisconnectProvider Exception");
        FailOnce("/play/disconnect", 500);
        Await(Manager().DisconnectFromAllProviders());
        EXPECT_EQ(error.Count(), 1);
    }
    EXPECT_EQ(raised, 1);
    // Asserted and not merely expected, because calling front on an empty list is undefined.
    ASSERT_EQ(Manager().GetLinks().size(), 1u);
    EXPECT_EQ(Manager().GetLinks().front().Provider, AuthProvider::Play);

    // The simulated failure was for one request, so a second call removes the remaining link and
    // raises the event again.
    Await(Manager().DisconnectFromAllProviders());
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(Manager().GetLinks().empty());
}

}  // namespace
}  // namespace Brantel::Vovezur
