/*
 * Checks the social sign-in providers against simulated service SDKs and a backend that hosts the
 * services' own side. A test usually makes a provider through Start, which stands for a new run of
 * the game, sets the account, secret or outcome in the SDK's Simulate, and then awaits a connect,
 * a disconnect or credentials. The SDKs, the credential store and the preferences outlive a single
 * provider, so a later Start finds what an earlier one left. Some tests drive the Facebook and
 * Play Games plugins directly, to see the exact failures and logs.
 */
#include <nlohmann/json.hpp>
#include "identity/plugins/facebook_authentication.h"
#include "identity/plugins/google_play_games_authentication.h"
#include "identity/social/facebook_social_provider.h"
#include "identity/social/native_social_providers.h"
#include "identity/social/play_games_social_provider.h"

#include <filesystem>
#include <functional>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/assets/preferences.h"
#include "platform/base/clock.h"
#include "platform/sdk/credential_store.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/unreadable_files.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;

class SocialProviders : public SceneFixture {
protected:
    /// A provider as a new run of the game makes it.
    template <class Provider>
    static Shared<SocialProvider> Start(bool consentGiven = true) {
        // Each call has an environment of its own, so two runs do not share one; a session that
        // carries over comes from outside the provider.
        const auto environment = MakeShared<SocialEnvironment>();
        environment->AreSocialProvidersAllowed = [] { return true; };
        const Shared<SocialProvider> provider = MakeShared<Provider>(Log::Null(), environment);
        Await(provider->InitializeProviderAsync(consentGiven));
        return provider;
    }

    static SignInService& Sdk(const AuthProvider& provider) { return *SignInService::Named(provider.ID()); }

    /// The secret that the device keeps under the name, from behind its check.
    static std::optional<std::string> Kept(std::string_view name) {
        std::optional<std::string> kept = CredentialStore::Find(name);
        if (!kept) return std::nullopt;
        // The stored text is a digest of 64 characters, a line break and the secret: for "frost
        // lantern" that is 64 + 1 + 13 = 78 characters, and the part from 65 on is the secret.
        // With no line break, npos + 1 wraps to 0, so the whole text is returned after the
        // recorded failure and nothing is thrown.
        const std::size_t lineBreak = kept->find('\n');
        EXPECT_EQ(lineBreak, 64U) << "the secret follows its digest";
        return kept->substr(lineBreak + 1);
    }

    /// Hosts the services' own side, which signs their tickets.
    TestBackend backend;
};

TEST_F(SocialProviders, TheDialogDecidesWhoSignsInAndTheSessionSurvives) {
    // Empty stands for a player who closes the dialog. The dialog holds this variable by
    // reference, so the assignment further down changes its next answer without a new dialog.
    std::optional<SignInChoice> choice;
    SignInService::SetDialog([&](const SignInPrompt& prompt) {
        EXPECT_EQ(prompt.permissions, (std::vector<std::string>{"public_profile", "user_friends"}));
        return TaskFromResult(choice);
    });
    const auto provider = Start<FacebookSocialProvider>();
    EXPECT_FALSE(Await(provider->ConnectToProvider()));
    // The backend must know the account's secret before the player claims the account with it.
    backend.SetAccountSecret(SignInAccounts::kVeteran.id, TestBackend::kVeteranSecret);
    choice = SignInChoice{SignInAccounts::kVeteran, std::string(TestBackend::kVeteranSecret)};
    EXPECT_TRUE(Await(provider->ConnectToProvider()));
    // This is a new SignInService object, not the one that the provider used, so the account it
    // finds was kept outside the object.
    EXPECT_EQ(SignInService("facebook").Account().value().id, "odrin");
}

// A real service asks for the password: nobody claims an account whose secret they do not hold. The first link makes
// one that the device keeps, or takes the one that the player typed; another device must type it.
TEST_F(SocialProviders, AnAccountIsTheirsAloneWhoHoldItsSecret) {
    SignInService& sdk = Sdk(AuthProvider::Play);
    const auto provider = Start<PlayGamesSocialProvider>();
    sdk.Simulate.account = SignInAccounts::kVeteran;
    // No secret at all, the account's own id and a wrong text are each refused, and none of them
    // leaves the SDK signed in.
    for (const std::string guess : {"", "odrin", "a veteran's own secret "}) {
        sdk.Simulate.secret = guess;
        EXPECT_FALSE(Await(provider->ConnectToProvider())) << guess;
    }
    EXPECT_FALSE(sdk.IsSignedIn());

    sdk.Simulate.account = SignInAccounts::kNewcomer;
    // Left empty at an account's first link, the secret is made for the player. The device keeps
    // it under a name built from the service and the account, which is how the test finds it.
    sdk.Simulate.secret = "";
    ASSERT_TRUE(Await(provider->ConnectToProvider()));
    const std::optional<std::string> kept = Kept("SignInSecret-play-pella");
    ASSERT_TRUE(kept);
    EXPECT_GE(kept->size(), 40U);
    Await(provider->DisconnectFromProvider());
    EXPECT_TRUE(Await(provider->ConnectToProvider())) << "the device proves it with the secret that it keeps";

    // Another device, which keeps no secret, signs in only with the one that the first was given.
    CredentialStore::Remove("SignInSecret-play-pella");
    // The copy has to go as well: a single one that is left restores the secret, and the sign-in
    // would succeed.
    CredentialStore::Remove("SignInSecret-play-pella.previous");
    // The disconnect matters too, since the account's session could otherwise stand in for the
    // lost secret.
    Await(provider->DisconnectFromProvider());
    EXPECT_FALSE(Await(provider->ConnectToProvider()));
    sdk.Simulate.secret = *kept;
    EXPECT_TRUE(Await(provider->ConnectToProvider()));

    // An account's first link may take the player's own password, which then proves it anywhere.
    SignInService& facebook = Sdk(AuthProvider::Facebook);
    facebook.Simulate.secret = "frost lantern";
    ASSERT_TRUE(Await(Start<FacebookSocialProvider>()->ConnectToProvider()));
    // A typed secret is kept just as it was typed; no longer one is made in its place.
    EXPECT_EQ(Kept("SignInSecret-facebook-pella"), "frost lantern");
}

// The secret that the device keeps has a copy, and each a check; with both lost, the session that the service opened
// proves the account, and the service gives a new secret. Nothing else does: not another account's session, a code
// that the backend was handed, or a ticket that the service never signed.
TEST_F(SocialProviders, ALostSecretGivesWayToItsCopyAndThenToTheSessionOfItsAccountAlone) {
    SignInService& sdk = Sdk(AuthProvider::Facebook);
    // The simulated account is left at its default, which is pella, as the file names below show.
    // This link makes the secret and the session that the rest of the test damages and renews.
    ASSERT_TRUE(Await(Start<FacebookSocialProvider>()->ConnectToProvider()));
    const std::filesystem::path secret = AppFolders::Persistent() / "credentials/SignInSecret-facebook-pella.secret";
    const std::filesystem::path copy =
        AppFolders::Persistent() / "credentials/SignInSecret-facebook-pella.previous.secret";
    const std::string made = Kept("SignInSecret-facebook-pella").value();
    const auto flip = [](const std::filesystem::path& path) {
        std::string bytes = Files::Read(path);
        // Flips one bit of the third byte from the end, so 0x61 becomes 0x60. The length stays the
        // same, and the damage shows only in the content, which is what the check is for. The file
        // must hold at least three bytes.
        bytes[bytes.size() - 3] ^= 1;
        Files::WriteAtomically(path, bytes);
    };
    const auto remove = [](const std::filesystem::path& path) { std::filesystem::remove(path); };
    // Makes the session run out and starts the provider again, which then has to prove the account
    // anew with what the device still holds. The token's end must lie in the future afterwards,
    // which shows that a new session was opened and the old one not merely accepted. The clock
    // moves on by 61 days at each call and is never set back.
    const auto sessionEnds = [&] {
        TestClock().Advance(TimeSpan::FromDays(61));
        const auto provider = Start<FacebookSocialProvider>();
        EXPECT_GT(sdk.AccessToken().value().expiresAt, Clock::UtcNow());
        return provider->IsConnected();
    };
    struct Case {
        std::string name;
        std::function<void()> damage;
    };
    std::vector<Case> copies = {{"flipped", [&] { flip(secret); }},
                                {"deleted", [&] { remove(secret); }},
                                {"copy flipped", [&] { flip(copy); }},
                                {"copy deleted", [&] { remove(copy); }}};
    // Whatever stands in one copy's place is a lost copy.
    for (const UnreadableFile& unreadable : UnreadableFiles()) {
        copies.push_back({std::string(unreadable.Name), [&] { unreadable.Lay(secret); }});
        copies.push_back({"copy " + std::string(unreadable.Name), [&] { unreadable.Lay(copy); }});
    }
    // A round damages one of the two files and leaves the other to restore it. The checks at its
    // end also guard the next round: if a file stayed broken, the next damage could take the last
    // good one, and the secret would be renewed instead of restored.
    for (const Case& test : copies) {
        test.damage();
        const LogCapture log;
        EXPECT_TRUE(sessionEnds()) << test.name;
        for (const std::filesystem::path& file : {secret, copy}) {
            // No write replaces a folder: the copy is made again once it is gone.
            if (std::filesystem::is_directory(std::filesystem::symlink_status(file))) {
                // The filesystem's remove takes an empty folder but throws on one with something
                // in it. A link that points to a folder does not get here, since symlink_status
                // does not follow links.
                std::filesystem::remove(file);
                EXPECT_TRUE(sessionEnds()) << test.name;
            }
        }
        // The secret must be the one first made: a different one would mean that the service had
        // to give a new one although a good copy was left.
        EXPECT_EQ(Kept("SignInSecret-facebook-pella"), made) << test.name;
        EXPECT_EQ(Files::Read(secret), Files::Read(copy)) << test.name;
    }

    // Both lost: the session, long ended, proves the account once more.
    const std::string session = sdk.AccessToken()->ToString();
    remove(secret);
    // One file is gone and the other fails its check, so both kinds of loss meet here and no copy
    // can help.
    flip(copy);
    {
        const LogCapture log;
        EXPECT_TRUE(sessionEnds());
        // Being connected again does not tell how it was done; the log line and the changed secret
        // show that the session was used.
        EXPECT_TRUE(log.Contains("the service has given a new one"));
    }
    const std::optional<std::string> renewed = Kept("SignInSecret-facebook-pella");
    ASSERT_TRUE(renewed);
    EXPECT_NE(*renewed, made);
    // Asks the service for consent directly, past the SDK, so that the test chooses the proof and
    // sees the bare status.
    const auto consent = [](const nlohmann::json& body) {
        return TestBackend::Send("POST", std::string(SignInService::kProviderUrl) + "consent", body.dump()).status;
    };
    const auto withSecret = [](const std::string& secret) {
        return nlohmann::json{{"service", "facebook"}, {"account", "pella"}, {"secret", secret}};
    };
    // The renewal replaces the secret on the service's side as well: the old one is refused from
    // then on.
    EXPECT_EQ(consent(withSecret(made)), 403) << "the lost secret is no proof now";
    EXPECT_EQ(consent(withSecret(*renewed)), 200);

    // No other ticket takes an account.
    const std::string code = TestBackend::Send("POST", std::string(SignInService::kProviderUrl) + "codes",
                                               nlohmann::json{{"session", sdk.AccessToken()->ToString()}}.dump())
                                 .body;
    // A copy of the genuine ticket without its signature. The rest of what it says is unchanged,
    // so its refusal comes down to the signature.
    SignInTicket unsigned_ = *SignInTicket::Parse(session);
    unsigned_.signature.clear();
    const std::string forged = unsigned_.ToString();
    // Gives odrin a secret first. An account that has none takes a new one whatever proof comes
    // along, as the last check shows, and the two odrin cases would then not be refused.
    backend.SetAccountSecret(SignInAccounts::kVeteran.id, TestBackend::kVeteranSecret);
    // In order: pella's session used for another account, pella's code used for another account,
    // the code for pella's own account, the ticket without a signature, and no proof at all. The
    // code is refused even for its own account, so it cannot stand in for the session it was drawn
    // from.
    const struct {
        const char* account;
        std::string proof;
    } refused[] = {{"odrin", session}, {"odrin", code}, {"pella", code}, {"pella", forged}, {"pella", ""}};
    for (const auto& [account, proof] : refused) {
        const nlohmann::json body{{"service", "facebook"}, {"account", account}, {"session", proof}};
        EXPECT_EQ(consent(body), 403) << account << " " << proof;
    }
    // Secrets belong to a service and an account together: pella has one at facebook, but none yet
    // at play.
    EXPECT_EQ(consent(nlohmann::json{{"service", "play"}, {"account", "pella"}, {"session", session}}), 200)
        << "an account that has no secret yet takes a new one, whatever comes with it";
}

TEST_F(SocialProviders, FacebookPassesOnConsentAndMendsItsToken) {
    SignInService& sdk = Sdk(AuthProvider::Facebook);
    // Consent is withheld for this run, which must reach the SDK as the "LDU" option; the start
    // with consent below must empty the list again.
    ASSERT_TRUE(Await(Start<FacebookSocialProvider>(false)->ConnectToProvider()));
    EXPECT_EQ(sdk.DataProcessingOptions.options, std::vector<std::string>{"LDU"});

    sdk.ExpireAccessToken();
    const auto provider = Start<FacebookSocialProvider>();
    EXPECT_TRUE(sdk.DataProcessingOptions.options.empty());
    // No connect was asked for since the token expired, so the start alone has renewed it.
    EXPECT_GT(sdk.AccessToken().value().expiresAt, Clock::UtcNow());
    EXPECT_TRUE(provider->IsConnected());

    sdk.LoseAccessToken();
    EXPECT_FALSE(provider->IsConnected());
    const auto next = Start<FacebookSocialProvider>();
    // After a lost token the first attempt fails and only the second succeeds, so the order of
    // these two checks matters.
    EXPECT_FALSE(Await(next->ConnectToProvider()));
    EXPECT_TRUE(Await(next->ConnectToProvider()));
}

// A sign-in that the service refuses logs what it told, detail by detail, and fails with the refusal; one that cannot
// reach the service fails with the bare error text, which the social provider takes for the device being offline.
TEST_F(SocialProviders, AFailedFacebookSignInLogsTheServicesAnswerAndTellsANetworkFailureApart) {
    Auth::FacebookAuthentication plugin(Log(LogChannels::Engine("FacebookTest", LogLevel::Error)));
    ASSERT_TRUE(Await(plugin.Init(true)));
    SignInService& sdk = Sdk(AuthProvider::Facebook);
    {
        // The expectations must exist before the sign-in runs, as they count the errors logged
        // during their lifetime.
        const ExpectError error("Facebook SDK Error: The service refused the request");
        const ExpectError details(
            R"(Facebook SDK ErrorDictionary: {"code":"REQUEST_REFUSED","message":"The service refused the request"})");
        const ExpectError raw(
            R"(Facebook SDK RawResult {"error":{"code":"REQUEST_REFUSED","message":"The service refused the request"}})");
        sdk.Simulate.nextOutcome = SignInOutcome::Failed;
        EXPECT_THROW(Await(plugin.RequestCredentials({}, {"public_profile"})), Auth::FacebookAuthException);
        // One refusal is logged three times: the message, then its details, then the raw answer.
        EXPECT_EQ(error.Count() + details.Count() + raw.Count(), 3);
    }
    {
        const ExpectError error("Facebook SDK Error: CONNECTION_FAILURE");
        sdk.Simulate.nextOutcome = SignInOutcome::NetworkFailure;
        // Caught by hand instead of with EXPECT_THROW, because the text has to be read as well.
        // Another type of exception would pass this handler and fail the test.
        try {
            Await(plugin.RequestCredentials({}, {"public_profile"}));
            ADD_FAILURE() << "the sign-in did not fail";
        } catch (const Auth::NetworkErrorException& failure) {
            EXPECT_EQ(failure.Message(), "CONNECTION_FAILURE");
        }
        EXPECT_EQ(error.Count(), 1);
    }
    EXPECT_FALSE(plugin.IsConnected());
}

TEST_F(SocialProviders, PlayGamesIsConnectedOnlyIfTheLastSignInSucceeded) {
    const auto provider = Start<PlayGamesSocialProvider>();
    ASSERT_TRUE(Await(provider->ConnectToProvider()));
    // The second provider never connects by itself; its start takes up the session that the first
    // one opened.
    EXPECT_TRUE(Start<PlayGamesSocialProvider>()->IsConnected());

    // The earlier session's player is known, but a cancelled sign-in is not a connection.
    Await(provider->DisconnectFromProvider());
    Sdk(AuthProvider::Play).Simulate.nextOutcome = SignInOutcome::Cancelled;
    EXPECT_FALSE(Await(provider->ConnectToProvider()));
}

TEST_F(SocialProviders, APlayGamesLoginIntoASessionSignedInElsewhereLeavesItsPlayerUnknown) {
    const auto plugin = MakeShared<Auth::GooglePlayGamesAuthentication>(Log::Null());
    // Opens the session outside the plugin. The plugin's own Login then succeeds without learning
    // the player, so a true result from Login does not promise a user id or a connection.
    ASSERT_TRUE(Await(Start<PlayGamesSocialProvider>()->ConnectToProvider()));
    EXPECT_TRUE(Await(plugin->Login()));
    EXPECT_EQ(plugin->UserId(), "");
    EXPECT_FALSE(plugin->IsConnected());
}

// Each way in which the games service's sign-in ends is told apart by the failure's type and text, logged before it
// is thrown; a request for credentials that cannot sign in says so, and a sign-out forgets the player.
TEST_F(SocialProviders, PlayGamesTellsEachFailedSignInApartAndForgetsThePlayerAtASignOut) {
    Auth::GooglePlayGamesAuthentication plugin(Log(LogChannels::Engine("PlayGamesTest", LogLevel::Error)));
    EXPECT_EQ(Sdk(AuthProvider::Play).Registration.at("webClient"), "vovezur-local-web");
    SignInService& sdk = Sdk(AuthProvider::Play);
    // The kind of the failure, then its text.
    const auto failure = [&plugin](const std::function<Task<>(Auth::GooglePlayGamesAuthentication&)>& call) {
        try {
            Await(call(plugin));
        } catch (const OperationCanceledException& error) {
            return std::string("cancelled: ") + error.what();
        } catch (const Auth::NetworkErrorException& error) {
            return std::string("offline: ") + error.what();
        } catch (const Auth::GooglePlayAuthException& error) {
            return std::string("refused: ") + error.what();
        }
        return std::string("none");
    };
    // The plugin comes in as a parameter and not as a capture: a coroutine lambda's captures live
    // in the lambda object and not in the coroutine's frame, while the plugin outlives the calls.
    const auto login = [](Auth::GooglePlayGamesAuthentication& play) -> Task<> { co_await play.Login(); };
    const auto credentials = [](Auth::GooglePlayGamesAuthentication& play) -> Task<> {
        co_await play.RequestCredentials();
    };
    struct Case {
        SignInOutcome outcome;
        std::function<Task<>(Auth::GooglePlayGamesAuthentication&)> call;
        std::string kind;
        std::string text;
        /// The service's own status number, when it gives one.
        std::optional<int> status;
    };
    // Where a status is given for a login it decides the kind, whatever the outcome says: Failed
    // with status 3 is reported as offline, and with 5 as cancelled. Without one, Failed is a
    // plain refusal. A request for credentials ends in the same refusal whether the sign-in was
    // cancelled or failed.
    const Case cases[] = {
        {SignInOutcome::Cancelled, login, "cancelled: ", "User has cancelled the login flow."},
        {SignInOutcome::NetworkFailure, login, "offline: ", "SDK returned NetworkError."},
        {SignInOutcome::Failed, login, "refused: ", "Login has failed with error: Failed"},
        {SignInOutcome::Failed, login, "refused: ", "Login has failed with error: DeveloperError", 2},
        {SignInOutcome::Failed, login, "refused: ", "Login has failed with error: UiSignInRequired", 1},
        {SignInOutcome::Failed, login, "offline: ", "SDK returned NetworkError.", 3},
        {SignInOutcome::Failed, login, "cancelled: ", "User has cancelled the login flow.", 5},
        {SignInOutcome::Cancelled, credentials, "refused: ", "User not logged in. Can't fetch credentials."},
        {SignInOutcome::Failed, credentials, "refused: ", "User not logged in. Can't fetch credentials.", 8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const ExpectError logged(test.text);
        sdk.Simulate.nextOutcome = test.outcome;
        // Set in each round, even to nothing, so that a status from an earlier case cannot colour
        // the next one.
        sdk.Simulate.nextStatus = test.status;
        EXPECT_EQ(failure(test.call), test.kind + test.text);
        EXPECT_EQ(logged.Count(), 1);
        EXPECT_FALSE(plugin.IsConnected());
    }

    // No Login comes first: the plugin is not connected after the failures above, so the request
    // itself signs the player in, and the user id is known from then on.
    const Auth::GooglePlayGamesCredentials first = Await(plugin.RequestCredentials());
    EXPECT_EQ(plugin.UserId(), SignInAccounts::kNewcomer.id);
    EXPECT_NE(Await(plugin.RequestCredentials()).AuthToken, first.AuthToken) << "a code is handed out once";
    plugin.Disconnect();
    EXPECT_EQ(plugin.UserId(), "");
    EXPECT_FALSE(plugin.IsConnected());
}

TEST_F(SocialProviders, TheNativeOnesGiveCredentialsOnlyWhereTheyAreSupported) {
    // The three are started before the first pass, while their services are still unsupported.
    // That the same objects connect later shows that support is looked up at the connect and not
    // fixed at the start.
    for (const auto& provider :
         {Start<SignInWithAppleSocialProvider>(), Start<GameCenterSocialProvider>(), Start<AmazonSocialProvider>()}) {
        SCOPED_TRACE(provider->PrettySocialProviderID());
        EXPECT_FALSE(Await(provider->ConnectToProvider()));
        // Where the service is unsupported the result is empty and nothing is thrown, so a caller
        // must test it before reading the value.
        EXPECT_FALSE(Await(provider->GetAuthCredentials()));

        Sdk(provider->AuthProvider()).Simulate.isSupported = true;
        EXPECT_TRUE(Await(provider->ConnectToProvider()));
        EXPECT_EQ(Await(provider->GetAuthCredentials()).value().Provider, provider->AuthProvider());
    }
}

TEST_F(SocialProviders, AppleKeepsItsSessionUntilItIsRevoked) {
    Sdk(AuthProvider::Apple).Simulate.isSupported = true;
    ASSERT_TRUE(Await(Start<SignInWithAppleSocialProvider>()->ConnectToProvider()));
    // The session must not be kept in the preferences, yet the next start still finds it.
    EXPECT_FALSE(Preferences::HasKey(SignInWithAppleSocialProvider::TokenKey));
    EXPECT_TRUE(Start<SignInWithAppleSocialProvider>()->IsConnected());

    // Signs out at the SDK, behind the providers' backs, as a revocation would. The next start
    // must then come up with no token.
    Sdk(AuthProvider::Apple).SignOut();
    EXPECT_EQ(Start<SignInWithAppleSocialProvider>()->ProviderAccessToken(), "");
}

TEST_F(SocialProviders, GameCenterStopsAskingAfterTwoRefusals) {
    // The first pass leaves the count at 1 and the second at 2. A single refusal only stops the
    // asking for that run, since the second start is allowed again; after two, a new start is not
    // allowed from the beginning.
    for (int run = 0; run < 2; ++run) {
        const auto provider = Start<GameCenterSocialProvider>();
        EXPECT_TRUE(provider->IsAllowed());
        EXPECT_FALSE(Await(provider->ConnectToProvider()));
        EXPECT_FALSE(provider->IsAllowed());
        EXPECT_EQ(Preferences::GetInt(GameCenterSocialProvider::TimesCancelledKey), run + 1);
    }
    EXPECT_FALSE(Start<GameCenterSocialProvider>()->IsAllowed());
}

TEST_F(SocialProviders, GameCenterReportsProgressOnlyOnceConnectedAndASignInKeepsTheCountOfRefusals) {
    EXPECT_FALSE(Await(Start<GameCenterSocialProvider>()->ConnectToProvider()));
    Sdk(AuthProvider::Gamecenter).Simulate.isSupported = true;
    // A new provider is needed, because one that was refused stays disallowed for the rest of its
    // run. The refusal above has left the count at 1.
    const auto provider = Start<GameCenterSocialProvider>();
    EXPECT_FALSE(Await(provider->GetAuthCredentials()));

    // Three states are told apart: empty while the callback has not run, then false or true for
    // what it reported.
    std::optional<bool> reported;
    const auto onReported = [&reported](bool isReported) { reported = isReported; };
    provider->ReportAchievementProgress("first_run", 0.5, onReported);
    PumpFrames(3);
    EXPECT_EQ(reported, false);

    ASSERT_TRUE(Await(provider->ConnectToProvider()));
    // The sign-in neither clears the count nor adds to it, so the earlier refusal still counts in
    // later runs.
    EXPECT_EQ(Preferences::GetInt(GameCenterSocialProvider::TimesCancelledKey), 1);
    // Emptied so that the earlier false neither ends the wait below at once nor passes for a new
    // answer.
    reported.reset();
    provider->ReportAchievementProgress("first_run", 0.5, onReported);
    // Waits for an answer of either kind, ten frames at most: the condition asks whether there is
    // a value, not whether it is true, so a false ends the loop and fails the next check.
    for (int frame = 0; frame < 10 && !reported; ++frame)
        PumpFrames();
    EXPECT_EQ(reported, true);
    EXPECT_EQ(Sdk(AuthProvider::Gamecenter).ReportedProgress().at("first_run"), 0.5);
}

TEST_F(SocialProviders, AmazonKeepsItsLastTokenAfterASignOutAndAClosedSignInIsNoConnection) {
    Sdk(AuthProvider::Amazon).Simulate.isSupported = true;
    const auto provider = Start<AmazonSocialProvider>();
    EXPECT_FALSE(Await(provider->GetAuthCredentials()));
    // The outcome holds for one sign-in only, which is why the connect below succeeds without
    // setting it back.
    Sdk(AuthProvider::Amazon).Simulate.nextOutcome = SignInOutcome::Cancelled;
    EXPECT_FALSE(Await(provider->ConnectToProvider()));

    ASSERT_TRUE(Await(provider->ConnectToProvider()));
    const std::string token = provider->ProviderAccessToken();
    EXPECT_FALSE(token.empty());
    Await(provider->DisconnectFromProvider());
    EXPECT_FALSE(provider->IsConnected());
    // The token outlives the sign-out, so a token that is not empty does not mean a connection;
    // IsConnected has to be asked for that.
    EXPECT_EQ(provider->ProviderAccessToken(), token);
}

}  // namespace
}  // namespace Brantel::Vovezur
