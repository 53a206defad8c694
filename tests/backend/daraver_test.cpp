/*
 * Checks the parts beneath the service one at a time: JSON records and their validation,
 * addresses, the state manager, the readers and writers of sets, and the resolver that turns a
 * name into a hash. SHA-1 ties several of them together, since it names stored objects, verifies
 * what a reader returns and serves as the key of a packaged manifest. Small local fakes count
 * calls or fail on demand, which makes caching and retries visible. Tests that need files work in
 * temporary folders of their own.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <sstream>

#include "backend/daraver/client_records.h"
#include "backend/daraver/daraver_urls.h"
#include "backend/daraver/encrypted_assets_reader.h"
#include "backend/daraver/gamedata_readers.h"
#include "backend/daraver/gamedata_resolver.h"
#include "backend/daraver/sha1_hasher.h"
#include "backend/daraver/state_manager.h"
#include "backend/daraver/validated.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/crypt/encrypted_ctr_stream.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/text.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

using namespace Daraver;

// Names match by exact case, so "Game" is passed over like the unknown "extra" and "game" supplies
// the value. A null text reads as an empty one. The fields are written in the order of the record,
// while the objects keep the order they were read in, "z" before "a".
TEST(DaraverJson, ReadsExactNamesInAnyOrderAndWritesItsOwnOrder) {
    const auto manifest = Validated::Deserialize<GamedataManifest>(
        R"({"objects":{"z":{"key":"1"},"a":{"filename":"f"}},"extra":[1,{}],"Game":"x","experiment":"b","game":"g","spec":null,"version":"v"})");
    // The input has no variant, and the accessor answers with the experiment instead. The stored
    // field stays empty, as the serialized text below shows.
    EXPECT_EQ(manifest.Variant(), "b");
    EXPECT_EQ(DaraverJson::Serialize(manifest),
              R"({"game":"g","spec":"","version":"v","variant":"","experiment":"b",)"
              R"("objects":{"z":{"filename":"","key":"1"},"a":{"filename":"f","key":""}}})");
    // The enum is read from its number, and a null in place of the services does not fail the
    // read.
    EXPECT_EQ(DaraverJson::Deserialize<ClientManifest>(R"({"lifecycle":6,"services":null})")->Lifecycle,
              ManifestLifecycle::deprecated);

    // Broken syntax, a wrong root and wrong field types must all end in the same exception. The
    // 9,999 open brackets stand for nesting deep enough to trouble a parser that recurses without
    // a limit.
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[]", R"({"game":1})", R"({"objects":[]})", std::string(9999, '[')}) {
        EXPECT_THROW(Validated::Deserialize<GamedataManifest>(text), ParsingException) << text;
    }
    // A bare null is well-formed JSON, so it passes the parser and is refused by the validation,
    // with a different exception type.
    EXPECT_THROW(Validated::Deserialize<GamedataManifest>("null"), ValidationException);
    const auto message = [](std::string_view json) {
        try {
            Validated::Deserialize<GamedataManifest>(json);
        } catch (const ValidationException& error) {
            return std::string(error.what());
        }
        return std::string("valid");
    };
    EXPECT_THAT(message("null"), testing::EndsWith("GamedataManifest was invalid with: result was null"));
    // The simple writer of the message covers the plain fields only: the map of objects stays out.
    EXPECT_THAT(message(R"({"game":"g","objects":{"a":{"key":"1"}}})"),
                testing::EndsWith(R"(GamedataManifest was invalid with: )"
                                  R"({"game":"g","spec":"","version":"","variant":"","experiment":""})"));
    // A game and a version are enough to be valid: the rejected text above lacked the version.
    // Null objects are accepted and leave the member unset.
    EXPECT_FALSE(Validated::Deserialize<GamedataManifest>(R"({"game":"g","version":"v","objects":null})").Objects);
}

// An identifier with a game but no key is not empty, so callers cannot take IsNullOrEmpty to mean
// that a key is present. As text, an object shows its file and hash, not its name.
TEST(DaraverRecords, AnObjectOfASetTakesItsGameAndKeyAndOnlyTwoEmptyTextsAreAnEmptySet) {
    const GamedataObjectIdentifier object = GamedataObjectIdentifier::Of({"g", "k"}, "n", "f", "h");
    EXPECT_EQ(object, (GamedataObjectIdentifier{"g", "k", "n", "f", "h"}));
    EXPECT_EQ(object.ToString(), "f@h");
    EXPECT_TRUE(GamedataIdentifier::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(GamedataIdentifier::IsNullOrEmpty(GamedataIdentifier::Empty()));
    EXPECT_FALSE(GamedataIdentifier::IsNullOrEmpty(GamedataIdentifier{"g", ""}));
}

TEST(DaraverJson, AStoredRecordOfManyKeysIsReadInTimeLinearInItsSize) {
    // Each key was looked for among all those of its object before it: 100,000 held the start for most of a minute.
    std::string text = R"({"experiment":"x")";
    // Each unknown value holds a "variant" of its own, and a number at that. The reader has to
    // skip it whole; taking it for the outer field would spoil the result.
    for (int key = 0; key < 100'000; ++key)
        text += ",\"k" + std::to_string(key) + "\":{\"variant\":1}";
    // Repeats "experiment" after all the other keys. The later value must win, so "summer"
    // replaces the "x" from the start of the text.
    text += R"(,"experiment":"summer","variant":"b"})";
    const auto start = std::chrono::steady_clock::now();
    const std::optional<ClientExperiment> experiment = DaraverJson::Deserialize<ClientExperiment>(text);
    // The limit is far above what a linear read needs, so a slow machine passes while quadratic
    // work on 100,000 keys is still likely to show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_TRUE(experiment);
    EXPECT_EQ(experiment->Experiment, "summer");
    EXPECT_EQ(experiment->Variant, "b");
}

// A slash in an object name becomes %2F and stays inside its segment, so the dots before it no
// longer climb. A name that is just ".." contains nothing to escape and is refused instead. A
// reference with slashes in it is refused too, not escaped.
TEST(DaraverUrls, NoValueCanLeaveItsSegment) {
    EXPECT_EQ(URL::ForGamedataObject("host", "game", "key", "../a b?c#d"),
              "https://host/v1.0/game/key/..%2Fa%20b%3Fc%23d");
    EXPECT_THROW(URL::ForGamedataObject("host", "game", "key", ".."), NotfoundException);
    EXPECT_THROW(URL::ForGamedataReference("host", "game", "master/../x"), NotfoundException);
}

TEST(DaraverState, AWriteThatCannotHappenFailsButIsReadBack) {
    const TempFolder folder;
    DefaultStateManager state({}, MakeShared<FileStorage>(folder.Path().string()));
    // The byte 0xFF cannot occur in UTF-8, so the record cannot be written out as JSON.
    EXPECT_ANY_THROW(Await(state.Write("experiment", ClientExperiment{"not UTF-8: \xff", "b"}, {})));
    // The manager keeps the record in memory even though the write threw, so a caller that ignores
    // the failure goes on with the new value.
    EXPECT_EQ(state.Read<ClientExperiment>("experiment")->Variant, "b");
    // The same key read as another type gives nothing, rather than a record converted from the one
    // that was written.
    EXPECT_FALSE(state.Read<PinnedGamedata>("experiment"));

    // The root of this storage is an existing plain file, so no folder can be made there and the
    // write fails on disk, not in the serializer.
    DefaultStateManager blocked({}, MakeShared<FileStorage>(folder.Write("file", "").string()));
    EXPECT_THROW(Await(blocked.Write("experiment", ClientExperiment(), {})), IOException);
}

TEST(DaraverReaders, AnObjectsNameCannotLeadOutOfTheStore) {
    const TempFolder folder;
    const auto storage = MakeShared<FileStorage>((folder / "objects").string());
    StoredGamedataReadWriter store({}, storage, storage);
    const std::string hash = Validated::CalculateSHA1("x");
    // Both kinds of slash turn into underscores while the dots remain. What is left is one file
    // name, prefixed with the hash, directly inside the objects folder.
    Await(store.WriteObject({.Name = "a\\..\\../b", .Hash = hash}, "x", {}));
    EXPECT_EQ(folder.Read("objects/" + hash + "-a_.._.._b"), "x");
}

// Covers the hasher as a wrapper for reading and for writing. The digest follows the bytes that
// actually go through Read or Write, so a seek past the first bytes yields the digest of the rest.
TEST(DaraverReaders, TheHasherDigestsTheBytesThatPassAndNotThoseThatASeekSkips) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const auto read = [&](std::streamoff skip, size_t block) {
        std::istringstream inner(text);
        SHA1Hasher hasher(inner);
        EXPECT_EQ(hasher.Length(), static_cast<std::streamoff>(text.size()));
        hasher.Seek(skip, std::ios_base::beg);
        std::string copy(block, '\0');
        // Reading is what feeds the digest, so the loop has no body; a result of zero marks the
        // end of the stream.
        while (hasher.Read(copy.data(), block) != 0) {
        }
        // Asking twice must give the same digest: taking the hash may not disturb the finished
        // state.
        EXPECT_EQ(hasher.Hash(), hasher.Hash());
        return hasher.Hash();
    };
    // The text has 43 bytes, so blocks of 7 end with a read of a single byte. Only the bytes read
    // may be hashed, not the whole buffer.
    EXPECT_EQ(read(0, 7), "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12");
    EXPECT_EQ(read(0, 81920), Validated::CalculateSHA1(text));
    EXPECT_EQ(read(4, 5), Validated::CalculateSHA1(text.substr(4)));

    // The stream form reads in blocks: a text over two blocks long, and an empty one, give the published digests.
    const std::string large(200000, 'a');
    std::istringstream stream(large);
    EXPECT_EQ(Validated::HashAndRewind(stream), Strings::ToHex(Crypt::Sha1(large)));
    // The caller can read the same stream from its start after hashing, without a seek of its own.
    EXPECT_EQ(stream.tellg(), 0);
    std::istringstream empty;
    EXPECT_EQ(Validated::CalculateSHA1(empty), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

    std::ostringstream written;
    SHA1Hasher writer(written);
    writer.Write(text.data(), 9);
    // The argument is a last piece that goes into the digest but not into the stream: "The quick"
    // was written, the other 34 bytes are only hashed.
    EXPECT_EQ(writer.GetHash(text.substr(9)), Crypt::Sha1(text));
    EXPECT_EQ(written.str(), text.substr(0, 9));
    EXPECT_EQ(writer.GetStringHash(), Validated::CalculateSHA1(text));
}

TEST(DaraverReaders, AnEncryptedPackageIsHashedByItsPlainBytes) {
    const TempFolder package;
    package.Write("shop.json", EncryptedCTRStream::Encrypt("{}"));
    AppFolders::SetPackagedFolder(package.Path());
    // The packaged folder is global to the process. It has to be reset even when an assertion or
    // exception leaves the test early, or later tests would look into a folder that has been
    // deleted.
    const ScopeExit restore([] { AppFolders::SetPackagedFolder({}); });

    StreamingAssetsGamedataReader reader({}, AssetReaderExtensions::UseDecryption(PackagedFileReader::MakeScoped("")));
    // The file was stored as "shop.json" and is found under "Shop.json". The hash is that of the
    // decrypted "{}", so it would not match if the encrypted bytes were hashed.
    EXPECT_EQ(Await(reader.ReadObject({.File = "Shop.json", .Hash = Validated::CalculateSHA1("{}")}, {})), "{}");
    // Content that does not match the expected hash is reported the same way as a missing file.
    EXPECT_THROW(Await(reader.ReadObject({.File = "shop.json", .Hash = Validated::CalculateSHA1("[]")}, {})),
                 NotfoundException);
    EXPECT_THROW(Await(reader.ReadManifestKey({})), NotfoundException);
}

// A read error may pass, so it is not remembered, while the absence of the file is remembered for
// the life of the reader.
TEST(DaraverReaders, APackagedManifestThatFailsToReadIsReadAgainButAMissingOneIsNot) {
    struct Package final : IPackagedFileReader {
        bool FileExists(std::string_view) const override {
            ++looks;
            return present;
        }
        std::string ReadBytes(std::string_view) const override {
            if (failures == 0) return "{}";
            --failures;
            throw IOException("read error");
        }
        bool present = true;
        // The interface methods are const, so the counters have to be mutable. One failure is set:
        // the first read throws and the next returns the manifest.
        mutable int failures = 1;
        mutable int looks = 0;
    };
    const auto flaky = std::make_shared<Package>();
    StreamingAssetsGamedataReader reader({}, flaky);
    EXPECT_THROW(Await(reader.ReadManifestKey({})), IOException);
    EXPECT_EQ(Await(reader.ReadManifestKey({})), Validated::CalculateSHA1("{}"));
    EXPECT_EQ(Await(reader.ReadManifest({"g", Validated::CalculateSHA1("{}")}, {})), "{}");
    // One look for the failed attempt and one for the successful one. ReadManifest added none, so
    // it was answered from what the reader had kept.
    EXPECT_EQ(flaky->looks, 2);

    const auto missing = std::make_shared<Package>();
    missing->present = false;
    StreamingAssetsGamedataReader none({}, missing);
    EXPECT_THROW(Await(none.ReadManifestKey({})), NotfoundException);
    // The file turns up too late: the reader repeats its first answer without looking again, which
    // keeps the count at one.
    missing->present = true;
    EXPECT_THROW(Await(none.ReadManifestKey({})), NotfoundException);
    EXPECT_EQ(missing->looks, 1);
}

/// Answers every address with one text, and remembers what was asked.
class ReplyDownloader final : public IDownloader {
public:
    explicit ReplyDownloader(std::string reply) : _reply(std::move(reply)) {}

    Task<std::string> Download(std::string url, CancellationToken) override {
        Urls.push_back(std::move(url));
        return TaskFromResult(_reply);
    }

    std::vector<std::string> Urls;

private:
    std::string _reply;
};

TEST(DaraverResolver, AKeyHoldingAHashWordIsKeptAndANameIsAskedForOnce) {
    const std::string hash = Validated::CalculateSHA1("set");
    struct Case {
        std::string key;
        bool asks;
    };
    // The hash must stand as a word of its own, in lower case. A hyphen or a space bounds it, so
    // those keys are kept whole, prefix and space included. A letter or digit joined to it, or a
    // capital in it, makes the key a name that has to be looked up.
    const std::vector<Case> cases = {
        {hash, false},
        {"release-" + hash, false},
        {hash + " ", false},
        {"master", true},
        {"x" + hash, true},
        {hash + "0", true},
        {std::string(hash).replace(0, 1, "A"), true},
    };
    for (const Case& test : cases) {
        // The reply ends with a line break, which must be stripped before it becomes the key.
        const auto downloader = MakeShared<ReplyDownloader>(hash + "\r\n");
        ReferenceGamedataResolver resolver({}, downloader, {"references"});
        const GamedataIdentifier resolved = Await(resolver.Resolve({"game", test.key}, {}));
        EXPECT_EQ(resolved, (GamedataIdentifier{"game", test.asks ? hash : test.key})) << test.key;
        // The second call must be answered from memory, so a name costs one download in total and
        // a key holding a hash costs none.
        Await(resolver.Resolve({"game", test.key}, {}));
        EXPECT_EQ(downloader->Urls.size(), test.asks ? 1 : 0) << test.key;
    }

    // A name is asked for as it stands, spaces and all, and is remembered under that spelling alone.
    const auto downloader = MakeShared<ReplyDownloader>(hash);
    ReferenceGamedataResolver resolver({}, downloader, {"references"});
    Await(resolver.Resolve({"game", " master"}, {}));
    Await(resolver.Resolve({"game", "master"}, {}));
    EXPECT_EQ(downloader->Urls, (std::vector<std::string>{URL::ForGamedataReference("references", "game", " master"),
                                                          URL::ForGamedataReference("references", "game", "master")}));

    // A reply is held to a stricter rule than a key: apart from the line break, it must be the
    // hash and nothing else. So "ref: " before a hash is refused, although a key of that form
    // would be kept.
    for (const std::string& reply : {std::string("not a hash"), "ref: " + hash, std::string()}) {
        ReferenceGamedataResolver resolver({}, MakeShared<ReplyDownloader>(reply), {"references"});
        EXPECT_THROW(Await(resolver.Resolve({"game", "master"}, {})), ValidationException) << reply;
    }
}

}  // namespace
}  // namespace Brantel::Testing
