/*
 * Tests the mail library from its JSON up to the system that joins several providers, with no
 * network. A scripted requester and a counting token source stand in for the service, so a test
 * can tell which requests were sent, in what order and with which token. A provider asks for a
 * token, sends the request, and turns the answer into its list of mails; the system walks its
 * providers to fetch and finds the right one for a read or a claim. Answers are matched to
 * requests by position, so a script must follow the exact order of calls.
 */
#include <gmock/gmock.h>

#include "identity/auth/auth_contracts.h"
#include "libs/http/http_requester.h"
#include "libs/http/network_exceptions.h"
#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/default_brantel_mail.h"
#include "messaging/mailbox/i_mail.h"
#include "messaging/mailbox/mail_records.h"
#include "messaging/mailbox/mailbox_system.h"
#include "platform/base/clock.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"

namespace Brantel::Mailbox {
namespace {

using namespace Testing;

/// A status in a script that stands for a request that never reaches the service.
constexpr int kUnreachable = -1;

/// Answers each request with the next status and body of its script.
class ScriptedRequester final : public IHttpRequester {
public:
    // The request is recorded before its answer is looked up, so one that fails to reach the
    // service still counts. A request beyond the end of the script makes at() throw, which turns
    // an unexpected extra request into a test failure.
    Task<HttpResponse> Request(HttpRequest request, CancellationToken) override {
        requests.push_back(std::move(request));
        const auto [status, body] = answers.at(requests.size() - 1);
        if (status == kUnreachable) throw NetworkException("no route to host");
        co_return HttpResponse{.status = status, .body = body};
    }

    // Answers are not removed when used: the number of recorded requests is the position in the
    // script. Clearing the requests therefore starts the script again from its first entry.
    std::vector<std::pair<int, std::string>> answers;
    std::vector<HttpRequest> requests;
};

// Hands out the current token until a refresh replaces it with "fresh-1", "fresh-2" and so on, so
// the header of a request tells how many refreshes came before it. A refused refresh throws before
// it counts and leaves the current token in place.
class CountingTokens final : public Auth::IAuthIdentityTokenProvider {
public:
    Task<Auth::AuthIdentityToken> ProvideIdentityToken(CancellationToken) override { co_return current; }
    Task<Auth::AuthIdentityToken> RefreshIdentityToken(CancellationToken) override {
        if (refused) throw InvalidOperationException("refresh token refused");
        ++refreshes;
        current = {"fresh-" + std::to_string(refreshes), Clock::UtcNow() + TimeSpan::FromHours(1)};
        co_return current;
    }

    // Expires at 13:00, one hour after the time at which the fixture's clock starts, so a test
    // begins with a valid token unless it changes this.
    Auth::AuthIdentityToken current{"first", DateTime::Utc(2025, 1, 15, 13)};
    int refreshes = 0;
    bool refused = false;
};

// A missing header gives an empty string, so a comparison fails with a readable message.
std::string Bearer(const HttpRequest& request) {
    return request.headers.Find("Authorization").value_or("");
}

// Missing keys leave their defaults, and a literal null gives no mail at all. An empty list of
// attachments counts as nothing to claim, just as a missing list does.
TEST(MailJson, ReadsMailsAsTheServiceWritesThem) {
    const Shared<DefaultBrantelMail> empty = MailJson::DeserializeMail("{}");
    EXPECT_EQ(empty->Id, "");
    EXPECT_EQ(empty->SentDateTime, DateTime::MinValue());
    EXPECT_FALSE(empty->IsRead());
    EXPECT_FALSE(empty->ExpireDateTime);
    EXPECT_FALSE(empty->CanClaimAttachment());
    EXPECT_FALSE(MailJson::DeserializeMail(R"({"attachments":[]})")->CanClaimAttachment());
    EXPECT_EQ(MailJson::DeserializeMail("null"), nullptr);

    // The unknown key "skip" nests objects and arrays, so the reader has to pass over a whole
    // value to find the next key.
    const Shared<DefaultBrantelMail> mail = MailJson::DeserializeMail(
        R"({"id":"a","id":"b","skip":{"x":[1,{"y":[]}]},"read":"2025-01-02T03:04:05Z","expires":"2025-03-04",)"
        R"("attachments":[{"id":"Coins","type":"Currency","value":5}],"sent":"2025-01-01T10:00:00+02:00"})");
    EXPECT_EQ(mail->Id, "b");  // The last of a repeated key.
    EXPECT_TRUE(mail->CanClaimAttachment());
    ASSERT_TRUE(mail->ReadDateTime);
    EXPECT_EQ(*mail->ReadDateTime, DateTime::Utc(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(mail->ReadDateTime->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*mail->ExpireDateTime, DateTime(2025, 3, 4));
    // A date with no zone stays unspecified and is not taken for UTC. The sent time carries an
    // offset, so 10:00 at +02:00 is 08:00 in UTC.
    EXPECT_EQ(mail->ExpireDateTime->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(mail->SentDateTime.ToUniversalTime(), DateTime::Utc(2025, 1, 1, 8));
}

// Values are not coerced: a number in quotes, a numeric id, or a date without its T or its leading
// zeros is refused. 3000000000 is refused because it exceeds 2147483647, the largest 32-bit signed
// integer.
TEST(MailJson, RefusesAMailWithAWrongValue) {
    for (const char* text : {R"({"sent":"2025-01-01 10:00:00"})", R"({"sent":null})", R"({"sent":"2025-1-1"})",
                             R"({"attachments":[{"value":"5"}]})", R"({"attachments":[{"value":3000000000}]})",
                             R"({"id":7})", R"({"media":{}})", R"({"id":)"}) {
        EXPECT_THROW(MailJson::DeserializeMail(text), Exception) << text;
    }
    // The loop has already shown that this text throws, so only the message is checked here. It
    // quotes the refused value, which lets a log point to the bad field.
    try {
        MailJson::DeserializeMail(R"({"sent":"2025-01-01 10:00:00"})");
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "invalid datetime format. value:2025-01-01 10:00:00");
    }
}

// Absent values are written as null and not left out, and the keys keep a fixed order, so the
// whole text can be compared. The body of a read or claim request carries the id alone.
TEST(MailJson, WritesEveryKeyInItsOrder) {
    DefaultBrantelMail mail;
    mail.Id = "m";
    mail.SentDateTime = DateTime::Utc(2025, 1, 2, 3, 4, 5);
    mail.Attachments = std::vector<BrantelMailAttachment>{{"Keys", "Currency", 2}};
    EXPECT_EQ(MailJson::Serialize(mail),
              R"({"attachments":[{"id":"Keys","type":"Currency","value":2}],"media":null,"actions":null,"id":"m",)"
              R"("sent":"2025-01-02T03:04:05Z","read":null,"expires":null,"sender":null,"receiver":null,)"
              R"("header":null,"body":null,"metadata":null})");
    EXPECT_EQ(MailJson::Serialize(BrantelMailPostRequestParameter{"m"}), R"({"id":"m"})");
}

TEST(BrantelMail, ComparesIdsCultureAwareAndOnlyWithItsOwnKind) {
    struct OtherMail final : IMail {
        bool IsRead() const override { return false; }
        bool CanClaimAttachment() const override { return false; }
        int CompareTo(const IMail*) const override { return 0; }
    };
    // Two separate objects with the same id compare as equal, so the order rests on the id and not
    // on identity.
    DefaultBrantelMail a2, b1, alsoB1;
    a2.Id = "a2";
    b1.Id = "B1";
    alsoB1.Id = "B1";
    const OtherMail other;
    EXPECT_LT(a2.CompareTo(&b1), 0) << "a byte order would put B1 first";
    EXPECT_GT(b1.CompareTo(&a2), 0);
    EXPECT_EQ(b1.CompareTo(&alsoB1), 0);
    EXPECT_EQ(b1.CompareTo(&b1), 0);
    // Null and a foreign kind of mail both give -1, so a mail of this kind sorts before them.
    EXPECT_EQ(b1.CompareTo(nullptr), -1);
    EXPECT_EQ(b1.CompareTo(&other), -1);
}

TEST(MailJson, AnAnswerWithoutMailsHasNone) {
    EXPECT_FALSE(MailJson::DeserializeResponse("{}").Mails);
    EXPECT_FALSE(MailJson::DeserializeResponse(R"({"mail":null})").Mails);
    // Each mail is kept as its own piece of JSON text, a null included, and is parsed later. That
    // is how an error can name the one mail that could not be read.
    EXPECT_THAT(*MailJson::DeserializeResponse(R"({"mail":[null,{"id":"a"}]})").Mails,
                ::testing::ElementsAre("null", R"({"id":"a"})"));
}

// The clock is not handed to the provider, yet it sets the time by which tokens are judged: it
// stands at noon, between the two expiry times used below. The provider comes last because it is
// built from the members above it.
class MailProviderTest : public ::testing::Test {
protected:
    ManualClock clock{DateTime::Utc(2025, 1, 15, 12)};
    Log log{LogChannels::Engine("MailTest", LogLevel::Error)};
    Shared<ScriptedRequester> http = MakeShared<ScriptedRequester>();
    Shared<CountingTokens> tokens = MakeShared<CountingTokens>();
    DefaultBrantelMailProvider provider{log, http, tokens, "https://api.test", "en-us"};
};

// The 401 leads to a refresh, and the second request repeats the same body with the new token. The
// null in the answer is skipped, so one mail is held.
TEST_F(MailProviderTest, ARefusedTokenIsRefreshedAndTheRequestSentOnceMore) {
    http->answers = {{401, ""}, {200, R"({"mail":[{"id":"a","sent":"2025-01-01"},null]})"}};
    provider.SetAPIVersion("v2.0");
    Await(provider.UpdateMails());
    ASSERT_EQ(http->requests.size(), 2u);
    EXPECT_EQ(http->requests[0].url, "https://api.test/v2.0/mail");
    EXPECT_EQ(Bearer(http->requests[0]), "Bearer first");
    EXPECT_EQ(Bearer(http->requests[1]), "Bearer fresh-1");
    EXPECT_EQ(http->requests[0].body, http->requests[1].body);
    EXPECT_EQ(provider.Mails().size(), 1u);
    EXPECT_EQ(provider.GetUnreadMailCount(), 1);
}

// Even 201 and 204 are failures here, and the error carries the status and the body of the answer.
TEST_F(MailProviderTest, OnlyA200Succeeds) {
    for (const int status : {401, 201, 204, 500}) {
        // Starts the script again for the next status; otherwise the position would run on past
        // its two answers.
        http->requests.clear();
        http->answers = {{status, "nope"}, {status, "nope"}};
        const ExpectError logged(fmt::format("Error occured: Code{} nope on UpdateMails", status));
        try {
            Await(provider.UpdateMails());
            ADD_FAILURE() << status;
        } catch (const MailboxSystemException& error) {
            EXPECT_EQ(error.Kind, MailboxException::HttpRequestError);
            EXPECT_EQ(error.ResponseCode, status);
            EXPECT_EQ(error.ErrorMessage, "nope");
        }
        // A 401 is answered once more after a refresh, and never a third time.
        EXPECT_EQ(http->requests.size(), status == 401 ? 2u : 1u);
    }
}

// The token ran out at 11:00 and the clock says 12:00. The script holds a single answer, so the
// refresh has to come before the request and not after a 401.
TEST_F(MailProviderTest, AnExpiredTokenIsRefreshedBeforeTheFirstRequest) {
    tokens->current.ExpiresAt = DateTime::Utc(2025, 1, 15, 11);
    http->answers = {{200, "{}"}};
    Await(provider.UpdateMails());
    EXPECT_EQ(Bearer(http->requests.at(0)), "Bearer fresh-1");
}

// The two failures surface differently. A refused refresh becomes a mailbox error of the
// Authentication kind and nothing is sent, while a requester's failure reaches the caller as the
// exception it threw.
TEST_F(MailProviderTest, NoTokenAndNoServiceAreErrorsThatEndTheRequest) {
    tokens->current.ExpiresAt = DateTime::Utc(2025, 1, 15, 11);
    tokens->refused = true;
    {
        const ExpectError token("Exception refresh token refused, while trying to fetch auth token");
        const ExpectError fetch(
            "Code-1 Exception refresh token refused, while trying to fetch auth token on UpdateMails");
        try {
            Await(provider.UpdateMails());
            ADD_FAILURE() << "fetched without a token";
        } catch (const MailboxSystemException& error) {
            EXPECT_EQ(error.Kind, MailboxException::Authentication);
        }
        EXPECT_TRUE(http->requests.empty());
    }
    // The token is still expired, so this fetch refreshes it first and then fails at the request.
    // Nothing was sent before, so the new script starts at its first answer.
    tokens->refused = false;
    http->answers = {{kUnreachable, ""}};
    const ExpectError request("Error occured: no route to host |");
    const ExpectError where("while calling SendRequest() in RemoteMailProvider");
    const ExpectError fetch("while trying to serialize UpdateMailHttpResponseMessage");
    EXPECT_THROW(Await(provider.UpdateMails()), NetworkException) << "the requester's failure, unwrapped";
}

// The second answer holds a readable "b" before the unreadable mail, yet "b" is not taken either.
// The list is replaced only once every mail in the answer has been read, so a bad answer cannot
// leave half a list.
TEST_F(MailProviderTest, AnUnreadableMailKeepsTheEarlierList) {
    http->answers = {{200, R"({"mail":[{"id":"a"}]})"}, {200, R"({"mail":[{"id":"b"},{"id":5}]})"}};
    Await(provider.UpdateMails());
    const ExpectError named("Cannot deserialize {\"id\":5}");
    const ExpectError why("while calling DeserializeMail");
    EXPECT_THROW(Await(provider.UpdateMails()), MailboxSystemException);
    ASSERT_EQ(provider.Mails().size(), 1u);
    EXPECT_EQ(provider.Mails()[0].As<BrantelMail>()->Id, "a");
}

TEST_F(MailProviderTest, TheSystemRoutesAReadToItsProviderAndGoesOnPastAFailedFetch) {
    DefaultBrantelMailProvider second{log, http, tokens, "https://other.test", "en-us"};
    MailboxSystem system(log);
    system.RegisterMailProvider(&provider);
    // Registering a provider again has no effect. Were it held twice, it would use the first two
    // answers and the second provider would get an empty list.
    system.RegisterMailProvider(&provider);
    system.RegisterMailProvider(&second);
    int updates = 0;
    system.OnMailProviderUpdated.Add(&provider, [&updates] { ++updates; });
    // In order: the first provider's failed fetch, the second one's two mails, then an empty
    // answer for each of the three reads and for the claim.
    http->answers = {{500, ""},   {200, R"({"mail":[{"id":"x"},{"id":"y","attachments":[{"id":"Keys"}]}]})"},
                     {200, "{}"}, {200, "{}"},
                     {200, "{}"}, {200, "{}"}};
    {
        // Inside this block the name hides the fixture's provider, so that one cannot be reached
        // here.
        const ExpectError provider("Error occured: Code500  on UpdateMails");
        const ExpectError named(
            "Error occured while fetching mail from this provider: Brantel::Mailbox::DefaultBrantelMailProvider,  ");
        Await(system.FetchMails());
    }
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(system.GetUnreadMailCount(), 2);
    // Another object with a held id goes to the provider that holds it.
    auto copy = MakeShared<DefaultBrantelMail>();
    copy->Id = "x";
    Await(system.ReadMail(copy));
    EXPECT_EQ(http->requests.at(2).url, "https://other.test/v1.0/mail/read");
    Await(system.ReadMail(second.Mails().at(0)));
    EXPECT_EQ(system.GetUnreadMailCount(), 1);
    // A mail with attachments stays after a read, and leaves with its claim.
    const Shared<IMail> parcel = second.Mails().at(0);
    // The count stays at 1 after this read and reaches 0 only with the claim, so a parcel that was
    // opened but not claimed is still counted.
    Await(system.ReadMail(parcel));
    EXPECT_EQ(system.GetUnreadMailCount(), 1);
    Await(system.ClaimAttachment(parcel));
    EXPECT_EQ(system.GetUnreadMailCount(), 0);
    // No provider holds this id, so there is nowhere to send the read and it fails instead of
    // being ignored.
    auto stranger = MakeShared<DefaultBrantelMail>();
    stranger->Id = "nobody";
    EXPECT_THROW(Await(system.ReadMail(stranger)), MailboxSystemException);
}

/// Counts its fetches, and may register another provider while it fetches.
class CountingProvider final : public MailProvider {
public:
    Task<> UpdateMails() override {
        ++fetches;
        // Runs in the middle of the system's walk, so the list of providers changes while it is
        // being gone through. The system pointer must be set before a provider is given here.
        if (registerDuringFetch) system->RegisterMailProvider(registerDuringFetch);
        co_return;
    }
    Task<> Read(Shared<IMail>) override { co_return; }
    Task<> ClaimAttachment(Shared<IMail>) override { co_return; }

    int fetches = 0;
    MailboxSystem* system = nullptr;
    IMailProvider* registerDuringFetch = nullptr;
};

// A change to the list of providers ends the walk with an exception, but does not undo it: the
// fetch that ran stays counted and the new provider stays registered.
TEST(MailboxSystem, ARegistrationDuringAFetchFailsThatFetchAndKeepsWhatWasFetched) {
    MailboxSystem system(Log(LogChannels::Engine("MailTest", LogLevel::Error)));
    CountingProvider first, second, late;
    first.system = &system;
    first.registerDuringFetch = &late;
    system.RegisterMailProvider(&first);
    system.RegisterMailProvider(&second);
    EXPECT_THROW(Await(system.FetchMails()), InvalidOperationException);
    EXPECT_EQ(first.fetches, 1);
    EXPECT_EQ(second.fetches, 0) << "the walk stops at the change";
    EXPECT_EQ(late.fetches, 0);
    // Registered now, the late provider is fetched by the next walk, which no longer changes the list.
    first.registerDuringFetch = nullptr;
    // This walk meets all three in order of registration, so the first reaches 2 while the second
    // and the late one are fetched for the first time.
    Await(system.FetchMails());
    EXPECT_EQ(first.fetches, 2);
    EXPECT_EQ(second.fetches, 1);
    EXPECT_EQ(late.fetches, 1);
    // The change is noticed even when it comes during the last provider's fetch.
    CountingProvider last;
    late.system = &system;
    late.registerDuringFetch = &last;
    // No provider is left to fetch after the change, so a check made only before each next fetch
    // would miss it. The list has to be checked once more at the end of the walk.
    EXPECT_THROW(Await(system.FetchMails()), InvalidOperationException);
    EXPECT_EQ(late.fetches, 2);
}

// An empty list of providers is treated as a mistake in the setup: it is logged and thrown, and
// does not pass for a fetch that found no mail.
TEST(MailboxSystem, FetchingWithoutProvidersFails) {
    MailboxSystem system(Log(LogChannels::Engine("MailTest", LogLevel::Error)));
    const ExpectError expected("Mail providers have to be registered");
    EXPECT_THROW(Await(system.FetchMails()), MailboxSystemException);
}

}  // namespace
}  // namespace Brantel::Mailbox
