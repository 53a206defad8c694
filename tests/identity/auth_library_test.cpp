/*
 * Tests the sign-in library from its JSON documents up to the whole service. The JSON tests pin
 * down the stored text and the server answers that are accepted. The storage tests damage the
 * identity, its key and their previous copies on disk and look at what a fresh storage makes of
 * them. The service tests run over HeldRequester, which leaves each request open until the test
 * answers it by number, so that late and overtaking answers can be arranged. The last tests cover
 * what the builder keeps and what it refuses.
 */
#include <sstream>

#include "identity/auth/auth_exception.h"
#include "identity/auth/auth_storages.h"
#include "identity/auth/default_auth_service_builder.h"
#include "identity/auth/http_backend.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth/provider_exception.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/clock.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"
#include "tests/support/unreadable_files.h"

namespace Brantel::Auth {
namespace {

using namespace Testing;

// Both tokens contain the word "secret", so a single search of a text or a file shows whether
// either has leaked. The half second in the expiry makes the fraction visible in the document
// below.
const AuthStoredIdentity kIdentity{{"u1", "Ann", std::nullopt, std::vector<AuthUserLink>{{AuthProvider::Play, "p1"}}},
                                   {"refresh-secret"},
                                   {"id-secret", DateTime::Utc(2025, 1, 15, 13).AddSeconds(1.5)}};
// Compared character by character: the order of members, the written null, the provider in lower
// case and the seven digits of the fraction are all part of the stored format.
constexpr std::string_view kDocument =
    R"({"user":{"id":"u1","name":"Ann","picture":null,"links":[{"provider":"play","id":"p1"}]},)"
    R"("refreshToken":{"token":"refresh-secret"},)"
    R"("identityToken":{"token":"id-secret","expiresAt":"2025-01-15T13:00:01.5000000Z"}})";

/// Holds each request until the test answers it.
class HeldRequester final : public IHttpRequester {
public:
    Task<HttpResponse> Request(HttpRequest request, CancellationToken) override {
        requests.push_back(std::move(request));
        // Requests and answers grow together, so an index means the same exchange in both. Numbers
        // run on through the whole test and are not reused after an answer.
        return _answers.emplace_back().GetTask();
    }

    void Answer(size_t index, int status, std::string body = {}) {
        // A request may go out only some steps after the call that causes it. Waiting for it here
        // lets a test answer right after making the call.
        PumpUntil([&] { return index < _answers.size(); });
        _answers[index].TrySetResult(HttpResponse{.status = status, .body = std::move(body)});
    }

    std::vector<HttpRequest> requests;

private:
    std::vector<TaskCompletionSource<HttpResponse>> _answers;
};

/// A file storage whose background reads and writes wait until the test lets the disk take its next pass, which runs
/// every one of them that is queued by then.
class PassingStorage final : public IStorage {
public:
    explicit PassingStorage(std::string folder) : _files(std::move(folder)) {}

    bool Exists(std::string_view key) const override { return _files.Exists(key); }
    Info Stat(std::string_view key) const override { return _files.Stat(key); }
    std::string Read(std::string_view key) const override { return _files.Read(key); }
    Task<std::string> Read(std::string key, CancellationToken) const override {
        TaskCompletionSource<std::string> done;
        // The work keeps its own copies of the key and of the completion source, as this method
        // returns long before it runs. A failed read goes into the task, where the waiting code
        // meets it, and does not break out of Pass.
        _queued.push_back([this, key, done] {
            try {
                done.TrySetResult(_files.Read(key));
            } catch (...) {
                done.TrySetException(std::current_exception());
            }
        });
        return done.GetTask();
    }
    std::unique_ptr<std::istream> ReadStream(std::string_view key) const override { return _files.ReadStream(key); }
    // The synchronous calls go straight to the files and are not counted by Pass.
    void Write(std::string_view key, std::string_view data) override { _files.Write(key, data); }
    void WriteTransactional(std::string_view key, std::string_view data) override {
        _files.WriteTransactional(key, data);
    }
    Task<> WriteTransactional(std::string key, std::string data, CancellationToken) override {
        TaskCompletionSource<> done;
        _queued.push_back([this, key, data, done] {
            _files.WriteTransactional(key, data);
            done.TrySetResult();
        });
        return done.GetTask();
    }
    void Delete(std::string_view key) override { _files.Delete(key); }
    void Move(std::string_view source, std::string_view destination) override { _files.Move(source, destination); }
    Task<> Prune(std::vector<std::string> keys, CancellationToken token) override { return _files.Prune(keys, token); }
    Task<> Prune(DateTime before, CancellationToken token) override { return _files.Prune(before, token); }
    Task<> Clear(CancellationToken token) override { return _files.Clear(token); }

    /// Runs what is queued, then the continuations that it wakes; returns how many operations ran.
    size_t Pass() {
        // The queue is emptied before its work runs. What the woken continuations queue belongs to
        // the next pass, so a chain of two operations takes two passes and the returned number
        // tells them from two done side by side.
        const std::vector<std::function<void()>> queued = std::exchange(_queued, {});
        for (const std::function<void()>& operation : queued)
            operation();
        PumpFrames();
        return queued.size();
    }

private:
    FileStorage _files;
    // Mutable because a read, which is const, also has to queue its work.
    mutable std::vector<std::function<void()>> _queued;
};

std::string StateOf(std::string_view userId, std::string_view links = "") {
    // Builds an answer that the service accepts, with an identity token good for an hour. The
    // doubled braces are single ones after formatting.
    return fmt::format(R"({{"idToken":"i","idTokenTtl":3600,"refreshToken":"r","user":{{"id":"{}","links":[{}]}}}})",
                       userId, links);
}

class AuthService : public ::testing::Test {
protected:
    // Each test starts with the identity on disk and loaded into the service. The service builds
    // its own storage over the same folder, so the test's storage and the service see each other's
    // work only through the files.
    AuthService() {
        Await(storage->StoreIdentity(kIdentity));
        Await(service->Load());
    }

    // Comes first, so that the storage and the service are already built under the manual clock.
    ManualClock clock;
    Shared<HeldRequester> http = MakeShared<HeldRequester>();
    Shared<IAuthStorage> storage = PersistentStorageBuilder().Build(Log(LogChannels::Engine("Auth", LogLevel::Error)));
    Shared<DefaultAuthService> service = DefaultAuthServiceBuilder::Build({}, [&](DefaultAuthServiceBuilder& builder) {
        builder.WithHttpBackend("https://host.localhost/api/", "v2.0").Requester = http;
    });
    std::filesystem::path file = AppFolders::Persistent() / "auth/default/identity";
    std::filesystem::path previous = AppFolders::Persistent() / "auth/default/identity.previous";

    /// The storage as the next start finds it.
    static Shared<IAuthStorage> Reopened() {
        // A new object holds nothing from earlier reads, so the result has to come from the disk.
        // Warnings are let through because the tests look for the message that a copy was
        // restored.
        return PersistentStorageBuilder().Build(
            Log(LogChannels::Engine("AuthRestart", LogLevel::Error | LogLevel::Warning)));
    }
};

TEST(AuthJson, WritesAndReadsTheStoredDocument) {
    EXPECT_EQ(AuthJson::Serialize(kIdentity), kDocument);
    EXPECT_EQ(AuthJson::Deserialize<AuthStoredIdentity>(kDocument), kIdentity);
    {
        std::stringstream stream;
        stream << "x";
        // The stream form writes behind what is already there and returns the same stream. Passing
        // true sets the stream back to its start, so it can be read at once.
        EXPECT_EQ(&AuthJson::Serialize(kIdentity, stream, false), &stream);
        EXPECT_EQ(stream.str(), "x" + std::string(kDocument));
        std::stringstream rewound;
        AuthJson::Serialize(kIdentity, rewound, true);
        EXPECT_EQ(rewound.tellp(), 0);
        EXPECT_EQ(AuthJson::Deserialize<AuthStoredIdentity>(rewound), kIdentity);
    }

    // Unknown members are skipped, provider names match in any case and a null provider becomes
    // "invalid". A bare year is read as the first moment of that year in UTC.
    const auto sparse = AuthJson::Deserialize<AuthStoredIdentity>(
        R"({"x":[{}],"user":{"links":[{"provider":"PLAY"},{"provider":null}]},"identityToken":{"expiresAt":"2031"}})");
    EXPECT_EQ(sparse.User.ToString(), "User(invalid)");
    EXPECT_EQ(sparse.User.Links, (std::vector<AuthUserLink>{{AuthProvider::Play}, {AuthProvider("invalid")}}));

    // Absent links are not empty ones: each reads back as it was written, and writes back the same.
    for (const char* links : {"null", "[]"}) {
        SCOPED_TRACE(links);
        const std::string document = fmt::format(
            R"({{"user":{{"id":"u2","name":null,"picture":null,"links":{}}},"refreshToken":{{"token":"r"}},)"
            R"("identityToken":{{"token":"i","expiresAt":"2025-01-15T13:00:00Z"}}}})",
            links);
        const auto read = AuthJson::Deserialize<AuthStoredIdentity>(document);
        EXPECT_EQ(read.User.Links.has_value(), std::string_view(links) == "[]");
        EXPECT_TRUE(read.User.IsAnonymous());
        EXPECT_EQ(AuthJson::Serialize(read), document);
    }
    EXPECT_FALSE(AuthJson::Deserialize<AuthStoredIdentity>(R"({"user":{"id":"u3"}})").User.Links);
    EXPECT_EQ(sparse.IdentityToken.ExpiresAt, DateTime::Utc(2031, 1, 1));

    // Text that is not JSON, or a value of the wrong kind, is a parse error. The next loop holds
    // well-formed text whose content cannot make an identity, such as a null user or a date that
    // is no date, and that raises a different exception.
    for (const char* text : {"", "{", "[]", R"({"user":{"id":5}})"}) {
        EXPECT_THROW(AuthJson::Deserialize<AuthStoredIdentity>(text), ParseException) << text;
    }
    for (const char* text : {"null", R"({"user":null})", R"({"identityToken":{"expiresAt":"soon"}})"}) {
        EXPECT_THROW(AuthJson::Deserialize<AuthStoredIdentity>(text), InvalidOperationException) << text;
    }
}

TEST(AuthJson, ReadsAnswersByTheirKeysAndSkipsWhatItDoesNotKnow) {
    struct Case {
        std::string text;
        const char* idToken;
        int32_t ttl;
        const char* userId;  // Null when the answer has no user.
    };
    // A reader that called itself once for each level it skips would risk running out of stack on
    // these 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Missing members leave zero or empty values. Of two equal keys the last one wins, so "b"
    // beats "a", and a key written with an escape is not recognized, even if it spells a known
    // one. A null among the links is dropped, which leaves one link in the third case.
    const Case cases[] = {
        {R"({"idToken":"i","user":{"id":"u"}})", "i", 0, "u"},
        {R"( { "extra" : {"a":[1,2.5e3,{"b":"\"}"}],"c":true} , "idTokenTtl" : -7 , "user" : null } )", "", -7,
         nullptr},
        {R"({"idToken":"a","idToken":"b","user":{"id":"u","links":[null,{"type":"facebook","id":"f"}]}})", "b", 0, "u"},
        {R"({"\u0069dToken":"escaped keys are other keys","idTokenTtl":2147483647})", "", 2147483647, nullptr},
        {R"({"x":)" + deep + R"(,"idToken":"i","idTokenTtl":60})", "i", 60, nullptr},
        {"null", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const auto state = AuthJson::Deserialize<StateResponse>(c.text);
        EXPECT_EQ(state.IdentityToken, c.idToken);
        EXPECT_EQ(state.IdentityTokenTTL, c.ttl);
        // An ASSERT, because the user is dereferenced in the next line.
        ASSERT_EQ(state.User.has_value(), c.userId != nullptr);
        if (c.userId) EXPECT_EQ(state.User->ID, c.userId);
    }
    const auto links = AuthJson::Deserialize<StateResponse>(cases[2].text).User->Links;
    ASSERT_TRUE(links);
    ASSERT_EQ(links->size(), 1u);
    EXPECT_EQ((*links)[0].Type, "facebook");

    // A stored document with unknown members of every kind at every level, one nested deep, reads as one without.
    const std::string padded = fmt::format(
        R"({{"a":{},"user":{{"b":"x","id":"u1","name":"N\u00e9","picture":null,"c":{{"d":[]}},"links":[{{"provider":)"
        R"("Facebook","e":null,"id":"f1"}}]}},"refreshToken":{{"token":"r1","f":[{{}}]}},)"
        R"("identityToken":{{"g":1e9,"token":"i1","expiresAt":"2025-01-15T13:00:01.5Z"}}}})",
        deep);
    // The unknown members are gone, the provider is in lower case, the escaped letter has become
    // its two UTF-8 bytes and the fraction is filled up to seven digits.
    EXPECT_EQ(AuthJson::Serialize(AuthJson::Deserialize<AuthStoredIdentity>(padded)),
              R"({"user":{"id":"u1","name":"N)"
              "\xC3\xA9"
              R"(","picture":null,"links":[{"provider":"facebook","id":"f1"}]},"refreshToken":{"token":"r1"},)"
              R"("identityToken":{"token":"i1","expiresAt":"2025-01-15T13:00:01.5000000Z"}})");

    // The first number is one above the largest int32_t, and 1.0 is refused even though its value
    // is whole. The trailing comma and the leading zero stand under the unknown key "x": a skipped
    // value must still be valid JSON. Half of a surrogate pair and a raw line break inside a
    // string are refused too.
    for (const char* text : {R"({"idTokenTtl":2147483648})", R"({"idTokenTtl":1.0})", R"({"idToken":"i"} x)",
                             R"({"idToken":"i",})", R"({"idToken":"\x"})", R"({"x":[1,]})", R"({"x":01})",
                             R"({"idToken":"\ud800"})", "{\"idToken\":\"a\nb\"}", "[", ""}) {
        EXPECT_THROW(AuthJson::Deserialize<StateResponse>(text), ParseException) << text;
    }
}

TEST(AuthJson, WritesTextsWithStandardEscaping) {
    AuthStoredIdentity identity = kIdentity;
    // The last byte is not valid UTF-8. It is written as the replacement character U+FFFD, so the
    // name read back differs from the original in that place alone. The slash and the accented
    // letter are written as they are.
    identity.User.Name = "a\"b\\c\n\t\x01/\xC3\xA9\xFF";
    const std::string written = AuthJson::Serialize(identity);
    const std::string escaped = R"("name":"a\"b\\c\n\t\u0001/)"
                                "\xC3\xA9\xEF\xBF\xBD\"";
    EXPECT_NE(written.find(escaped), std::string::npos) << written;
    EXPECT_EQ(AuthJson::Deserialize<AuthStoredIdentity>(written).User.Name, "a\"b\\c\n\t\x01/\xC3\xA9\xEF\xBF\xBD");
}

TEST(AuthJson, WritesCredentialsInOrderAndRefusesBlankOnes) {
    EXPECT_EQ(AuthJson::Serialize(AuthProviderCredentials::ForGamecenter("p", "s", "u", "t", 7).Parameters),
              R"({"playerId":"p","verification":{"signature":"s","publicKeyUrl":"u","salt":"t","timestamp":7}})");
    // Blank credentials are refused when they are made, before a request could carry them.
    EXPECT_THROW(AuthProviderCredentials::ForFacebook("  "), ArgumentException);
}

TEST(AuthRecords, NoDiagnosticTextShowsAToken) {
    using Held = DefaultAuthService::InternalState;
    const std::string loaded = Held::Loaded(kIdentity.User, kIdentity.RefreshToken, kIdentity.IdentityToken).ToString();
    EXPECT_EQ(loaded, "Loaded(" + kIdentity.User.ToString() + ", " + kIdentity.RefreshToken.ToString() + ", " +
                          kIdentity.IdentityToken.ToString() + ")");
    EXPECT_TRUE(Held::Verified({}, {}, {}).ToString().starts_with("Verified("))
        << Held::Verified({}, {}, {}).ToString();
    EXPECT_EQ(Held::None().ToString(), "None");
    Held strange;
    // A value outside the enum must still print something.
    strange.State = static_cast<AuthState>(7);
    EXPECT_EQ(strange.ToString(), "Unknown");
    std::string shown = kIdentity.ToString() + kIdentity.IdentityToken.ToString() + loaded;
    try {
        // The text breaks off inside the token, so an error that quoted the place where reading
        // stopped would show it.
        AuthJson::Deserialize<AuthStoredIdentity>(R"({"refreshToken":{"token":"refresh-secret)");
    } catch (const ParseException& error) {
        shown += DescribeException(error);
    }
    EXPECT_EQ(shown.find("secret"), std::string::npos) << shown;
}

TEST_F(AuthService, StoresEncryptedAndStillReadsPlainFiles) {
    std::string sealed = Files::Read(file);
    EXPECT_EQ(sealed.find("secret"), std::string::npos);
    EXPECT_EQ(Await(storage->FetchIdentity()), kIdentity);

    // A plain document is accepted where an encrypted one is expected, even with white space
    // before its first brace.
    Files::WriteAtomically(file, " \n" + std::string(kDocument));
    EXPECT_EQ(Await(storage->FetchIdentity()), kIdentity);

    // One changed bit is enough for the file to be refused. Both copies are overwritten, since the
    // other one would otherwise restore the identity. The damage is logged and gives an invalid
    // identity; it does not throw.
    sealed[sealed.size() / 2] ^= 1;
    Files::WriteAtomically(file, sealed);
    Files::WriteAtomically(previous, sealed);
    const ExpectError error("Failed parsing stored identity");
    EXPECT_FALSE(Await(storage->FetchIdentity()).IsValid());
}

TEST_F(AuthService, ALostOrDamagedIdentityOrKeyIsRestoredFromItsPreviousCopy) {
    const std::filesystem::path key = AppFolders::Persistent() / "credentials/AuthIdentityKey.secret";
    // Changes one bit and keeps the length, so only the content can give the damage away.
    const auto flip = [](const std::filesystem::path& path) {
        std::string bytes = Files::Read(path);
        bytes[bytes.size() / 2] ^= 4;
        Files::WriteAtomically(path, bytes);
    };
    const auto remove = [](const std::filesystem::path& path) { std::filesystem::remove(path); };
    const auto cut = [](const std::filesystem::path& path) {
        Files::WriteAtomically(path, Files::Read(path).substr(0, 20));
    };
    // A document that reads but holds no account: a plain object of other keys, or a user without its refresh token.
    const auto foreign = [](const std::filesystem::path& path) {
        std::string object = "{";
        for (int key = 0; key < 1'000; ++key)
            object += fmt::format("{}\"k{}\":{}", key == 0 ? "" : ",", key, key);
        Files::WriteAtomically(path, object + "}");
    };
    const auto userOnly = [](const std::filesystem::path& path) {
        Files::WriteAtomically(path, R"({"user":{"id":"user-1"}})");
    };
    // Larger than any identity, though it starts with one: not read at all.
    const auto huge = [](const std::filesystem::path& path) {
        Files::WriteAtomically(path, std::string(kDocument) + std::string(1 << 20, ' '));
    };
    const struct {
        std::string name;
        std::function<void(const std::filesystem::path&)> damage;
        bool isKey = false;
    } cases[] = {{"deleted identity", remove},       {"flipped identity", flip},       {"cut identity", cut},
                 {"plain object identity", foreign}, {"user only identity", userOnly}, {"huge identity", huge},
                 {"deleted key", remove, true},      {"flipped key", flip, true},      {"cut key", cut, true}};
    // The cases run on the same files. Each relies on the one before having left a sound identity,
    // key and previous copy behind.
    for (const auto& test : cases) {
        test.damage(test.isKey ? key : file);
        const LogCapture log;
        // Opened after the damage and inside the capture, so that the restoring is done by this
        // storage and its message is seen.
        const Shared<IAuthStorage> restarted = Reopened();
        EXPECT_EQ(Await(restarted->FetchIdentity()), kIdentity) << test.name;
        EXPECT_TRUE(log.Contains("restored from its")) << test.name;
        // What was restored stands on its own, and gets a copy of its own again.
        std::filesystem::remove(previous);
        EXPECT_EQ(Await(Reopened()->FetchIdentity()), kIdentity) << test.name;
        EXPECT_TRUE(std::filesystem::exists(previous)) << test.name;
    }

    // With both copies of the identity gone, or both of its key, there is none: the player starts a new account.
    for (const std::filesystem::path& second :
         {previous, AppFolders::Persistent() / "credentials/AuthIdentityKey.previous.secret"}) {
        const bool isKey = second != previous;
        flip(isKey ? key : file);
        // With only one copy damaged the other would sign the player in, as the cases above show;
        // this round takes away both.
        flip(second);
        const ExpectError error("Failed parsing stored identity");
        EXPECT_FALSE(Await(Reopened()->FetchIdentity()).IsValid()) << second;
        // Clears the damaged remains and stores the identity again, so that the next round begins
        // with something to damage.
        std::filesystem::remove(key);
        std::filesystem::remove(second);
        Await(storage->StoreIdentity(kIdentity));
    }
}

// Whatever stands in the place of one copy of the identity or of its key, the other copy signs the player in, and the
// lost one is made again where a write can replace it.
TEST_F(AuthService, ACopyThatCannotBeReadCountsAsLost) {
    const std::filesystem::path credentials = AppFolders::Persistent() / "credentials";
    for (const std::filesystem::path& copy :
         {file, previous, credentials / "AuthIdentityKey.secret", credentials / "AuthIdentityKey.previous.secret"}) {
        // Each kind of damage is laid in the place of each copy in turn. The first reading has to
        // manage while it still lies there; the second comes after it is removed, and only then is
        // the copy required to exist again as a regular file.
        for (const UnreadableFile& damage : UnreadableFiles()) {
            damage.Lay(copy);
            EXPECT_EQ(Await(Reopened()->FetchIdentity()), kIdentity) << damage.Name << " for " << copy;
            // Also takes away a folder with its contents, in case one stands in the file's place.
            std::filesystem::remove_all(copy);
            EXPECT_EQ(Await(Reopened()->FetchIdentity()), kIdentity) << damage.Name << " for " << copy;
            EXPECT_TRUE(std::filesystem::is_regular_file(copy)) << damage.Name << " for " << copy;
        }
    }
}

// The first start's sign-in waits on the disk no longer than it did when the identity was one file: a missing identity
// is found missing in one read, and storing it writes the copy in the same pass as the file, from the same bytes.
TEST(AuthStorage, TheFirstStartWaitsOnTheDiskNoLongerForThePreviousCopy) {
    const auto disk = MakeShared<PassingStorage>((AppFolders::Persistent() / "passes").string());
    // Built directly over the counting storage, so each background read and write has to go
    // through Pass.
    AuthPersistentStorage storage(Log(LogChannels::Engine("Auth", LogLevel::Error)), disk);

    const Task<AuthStoredIdentity> fetched = storage.FetchIdentity();
    // One read has to settle the matter. Looking for the previous copy in a second read would
    // leave the task unfinished after this pass.
    EXPECT_EQ(disk->Pass(), 1u);
    ASSERT_TRUE(fetched.IsCompleted());
    EXPECT_FALSE(fetched.Result().IsValid());

    const Task<> stored = storage.StoreIdentity(kIdentity);
    // Both writes have to be queued together: if one waited for the other, this pass would count
    // one and the task would still be open.
    EXPECT_EQ(disk->Pass(), 2u);
    ASSERT_TRUE(stored.IsCompleted());
    // Raises the error if storing failed, as being completed does not mean that it succeeded.
    stored.Result();
    EXPECT_EQ(disk->Read("identity.previous"), disk->Read("identity"));

    // The next start finds both, and writes nothing.
    const Task<AuthStoredIdentity> again = storage.FetchIdentity();
    EXPECT_EQ(disk->Pass(), 1u);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), kIdentity);
    // Shows that no repair or copy was left queued behind the finished fetch.
    EXPECT_EQ(disk->Pass(), 0u);
}

TEST_F(AuthService, HandsOutATokenUntilTheMarginHasPassed) {
    // Ten seconds after its expiry the loaded token is still handed out, and no request is made.
    // One second more sends a refresh.
    clock.SetUtcNow(kIdentity.IdentityToken.ExpiresAt.AddSeconds(10));
    EXPECT_EQ(Await(service->ProvideIdentityToken()), kIdentity.IdentityToken);
    EXPECT_EQ(service->State(), AuthState::Loaded);

    clock.AdvanceSeconds(1);
    const Task<AuthIdentityToken> token = service->ProvideIdentityToken();
    http->Answer(0, 200, StateOf("u1"));
    // The new expiry is the time of the answer plus its 3600 seconds, which can be compared
    // exactly because the clock stands still.
    EXPECT_EQ(Await(token), (AuthIdentityToken{"i", Clock::UtcNow().AddHours(1)}));
    EXPECT_TRUE(service->Identity().ToString().starts_with("Verified(")) << service->Identity().ToString();
    // The version replaces the path of the base address, so its "api" part does not appear.
    EXPECT_EQ(http->requests[0].url, "https://host.localhost/v2.0/auth/refresh");
    EXPECT_EQ(http->requests[0].body, R"({"refreshToken":"refresh-secret","fbAccessToken":null})");
    // The new refresh token has to reach the disk as well, or the next start would go on with the
    // replaced one.
    EXPECT_EQ(Await(storage->FetchIdentity()).RefreshToken.Token, "r");
}

TEST_F(AuthService, AnAnswerWithoutLinksGivesAUserWithNoLinksAndStoresAnEmptyArray) {
    // In an answer, missing links and null links both mean none, which gives an empty list. A
    // stored document keeps null and empty apart, so an array is what must be written here.
    const std::string_view answers[] = {R"({"user":{"id":"u1"}})", R"({"user":{"id":"u1","links":null}})"};
    for (size_t i = 0; i < std::size(answers); ++i) {
        const Task<std::optional<AuthUser>> user = service->WhoAmI();
        http->Answer(i, 200, std::string(answers[i]));
        ASSERT_TRUE(Await(user));
        EXPECT_EQ(Await(user)->Links, std::vector<AuthUserLink>()) << answers[i];
    }
    const Task<AuthIdentityToken> refresh = service->RefreshIdentityToken();
    // The third request of this test, after the two above.
    http->Answer(2, 200, R"({"idToken":"i","idTokenTtl":60,"refreshToken":"r","user":{"id":"u1","links":null}})");
    Await(refresh);
    EXPECT_EQ(Await(Reopened()->FetchIdentity()).User.Links, std::vector<AuthUserLink>());
}

TEST_F(AuthService, TellsFailuresApartAndDropsTheIdentityOnlyWhenItIsRejected) {
    const std::function<Task<>()> refresh = [&] { return service->RefreshIdentityToken(); };
    const std::function<Task<>()> connect = [&] { return service->ConnectProvider({AuthProvider::Apple}); };
    const std::function<Task<>()> disconnect = [&] { return service->DisconnectProvider(AuthProvider::Play); };
    // The same status means different things for different calls: 400 is a rejected token for a
    // refresh, refused credentials for a connect and a missing link for a disconnect. Only a
    // refresh that is answered with 400 or 404 costs the service its identity; an unexpected
    // status or an unreadable body does not.
    const struct {
        std::function<Task<>()> call;
        int status;
        std::string failure;
        std::string body;
        bool keepsIdentity = true;
    } cases[] = {
        {refresh, 400, "InvalidRefreshTokenException", "", false},
        {refresh, 404, "InvalidUserException", "", false},
        {refresh, 401, "InvalidResponseException"},
        {refresh, 200, "ParseException", "<html>"},
        {refresh, 200, "InvalidResponseException", "null"},
        {refresh, 200, "InvalidResponseException", StateOf("")},
        {refresh, 200, "InvalidResponseException", R"({"user":{"id":"u1"},"idToken":"i"})"},
        {connect, 400, "ProviderCredentialsException"},
        {connect, 401, "InvalidIdentityTokenException"},
        {connect, 404, "InvalidResponseException"},
        {connect, 409, "ProviderConflictException"},
        {connect, 412, "ProviderAlreadyLinkedException"},
        {disconnect, 400, "ProviderNotLinkedException"},
        {disconnect, 401, "InvalidIdentityTokenException"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Task<> call = cases[i].call();
        http->Answer(i, cases[i].status, cases[i].body);
        // Waits for the end without raising the error, which is then examined by its type name.
        Await(call.Settled());
        ASSERT_TRUE(call.IsFaulted());
        EXPECT_EQ(ExceptionAs<Exception>(call.Error())->TypeName(), cases[i].failure);
        EXPECT_EQ(service->State() != AuthState::None, cases[i].keepsIdentity);
        // A rejection empties the service but not the disk, so loading brings the identity back
        // for the next case.
        if (service->State() == AuthState::None) Await(service->Load());
        EXPECT_EQ(service->User(), kIdentity.User);
    }
}

TEST_F(AuthService, ALateAnswerNeitherRevivesADeletedIdentityNorDropsItsSuccessor) {
    // Both requests carry the identity that is about to be deleted. The first is answered with
    // success after the deletion and must store nothing. The second is rejected after a new
    // registration; its caller gets the error, but the new user stays.
    const Task<> accepted = service->RefreshIdentityToken();
    const Task<> rejected = service->RefreshIdentityToken();
    Await(service->Delete());
    http->Answer(0, 200, StateOf("u1"));
    EXPECT_THROW(Await(accepted), IdentityChangedException);
    EXPECT_EQ(service->State(), AuthState::None);
    EXPECT_FALSE(std::filesystem::exists(file));

    const Task<> registration = service->Register();
    // Index 2, since the two refreshes have taken 0 and 1.
    http->Answer(2, 200, StateOf("u2"));
    Await(registration);
    http->Answer(1, 400);
    EXPECT_THROW(Await(rejected), InvalidRefreshTokenException);
    EXPECT_EQ(service->User().ID, "u2");
}

TEST_F(AuthService, ALateRefreshDoesNotBringBackARemovedLink) {
    const Task<> refresh = service->RefreshIdentityToken();
    const Task<> unlink = service->DisconnectProvider(AuthProvider::Play);
    // The unlink was sent second but is answered first. The refresh then succeeds with an answer
    // that still lists the link from before, and that list must not be taken over.
    http->Answer(1, 200, StateOf("u1"));
    Await(unlink);
    http->Answer(0, 200, StateOf("u1", R"({"type":"play","id":"p1"})"));
    Await(refresh);
    EXPECT_TRUE(service->User().IsAnonymous());
}

/// Holds one identity in memory.
class HeldStorage final : public IAuthStorage {
public:
    explicit HeldStorage(AuthStoredIdentity identity = {}) : identity(std::move(identity)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken) override { co_return identity; }
    Task<> StoreIdentity(AuthStoredIdentity stored, CancellationToken) override {
        identity = std::move(stored);
        co_return;
    }
    Task<> Clear(CancellationToken) override {
        identity = {};
        co_return;
    }

    AuthStoredIdentity identity;
};

TEST(AuthServiceBuilder, KeepsTheLastBuilderOfEachPartAndLetsTheCallerAdjustIt) {
    const auto ignored = MakeShared<HeldStorage>();
    // This storage already holds the identity, so loading the right user proves which of the two
    // was built in.
    const auto stored = MakeShared<HeldStorage>(kIdentity);
    int adjusted = 0;
    const Shared<DefaultAuthService> service = DefaultAuthServiceBuilder::Build({}, [&](DefaultAuthServiceBuilder& b) {
        b.WithStorageCacheEnabled = false;
        // The adjusting function runs at once, while the builder still holds the first storage.
        // The returned reference can change it afterwards, and what it holds at the end of the
        // callback is what gets built.
        StaticStorageBuilder& storage = b.WithStorage(ignored, [&](StaticStorageBuilder& s) {
            ++adjusted;
            EXPECT_EQ(s.Storage, ignored);
        });
        storage.Storage = stored;
        b.WithHttpBackend("https://first.localhost/", "v1", [&](HttpBackendBuilder&) { ++adjusted; });
        b.WithHttpBackend("https://second.localhost/", "v2");
    });
    // The functions run when their part is added, so the first backend's ran too, although that
    // backend was replaced.
    EXPECT_EQ(adjusted, 2);
    Await(service->Load());
    EXPECT_EQ(service->User(), kIdentity.User);
    // The backend kept is the later one: here it is left without a version, which it refuses when it is built.
    EXPECT_THROW(
        DefaultAuthServiceBuilder::Build({},
                                         [](DefaultAuthServiceBuilder& b) {
                                             b.WithHttpBackend("https://first.localhost/", "v1");
                                             b.WithHttpBackend("https://second.localhost/", "v2").Version.clear();
                                         }),
        ArgumentException);
}

TEST(AuthServiceBuilder, RefusesAMarginThatIsNotPositive) {
    // Zero is refused as well as a negative margin. The storage is held in memory, so the margin
    // is the one odd setting here.
    for (const TimeSpan margin : {TimeSpan::Zero(), TimeSpan::FromSeconds(-1)}) {
        EXPECT_THROW(DefaultAuthServiceBuilder::Build({},
                                                      [&](DefaultAuthServiceBuilder& b) {
                                                          b.WithStorage(MakeShared<HeldStorage>());
                                                          b.RefreshIdentityMargin = margin;
                                                      }),
                     ArgumentException)
            << margin.TotalSeconds();
    }
}

}  // namespace
}  // namespace Brantel::Auth
