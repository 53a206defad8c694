// The reader of the earlier edition's binary save: each kind of value it takes, each it refuses with its message, and
// files that are cut short, filled with noise or that lie about their lengths and nesting, which it refuses without
// reading past the bytes that are there.

#include <gtest/gtest.h>

#include <random>

#include "libs/core/crypt/base64.h"
#include "libs/core/gzip.h"
#include "platform/base/errors.h"
#include "platform/base/guid.h"
#include "profile/legacy/ostrik_bson_parser.h"
#include "tests/support/game/older_saves.h"

namespace Brantel::Vovezur::Migration {
namespace {

using namespace Testing::OlderSaves;

std::string Int32(int32_t value) {
    std::string bytes(4, '\0');
    for (int index = 0; index < 4; ++index)
        bytes[index] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * index)) & 0xFF);
    return bytes;
}

std::string Int64(int64_t value) {
    return Int32(static_cast<int32_t>(value & 0xFFFFFFFF)) + Int32(static_cast<int32_t>(value >> 32));
}

std::string TextOf(const JsonDict& document, std::string_view key) {
    const JsonValue* value = document.Find(key);
    return value ? value->ToString() : "(absent)";
}

std::string ErrorOf(std::string_view bytes) {
    try {
        OstrikBsonParser::Parse(bytes);
    } catch (const InvalidDataException& error) {
        return error.what();
    }
    return "(read)";
}

TEST(OstrikBsonReader, ReadsEachKindOfValue) {
    const std::string elements =
        BsonElement(0x01, "real", Int64(std::bit_cast<int64_t>(2.5))) +
        BsonElement(0x02, "text", Int32(6) + "kite." + '\0') +
        BsonElement(0x03, "object", BsonWrap(BsonElement(0x10, "inner", Int32(7)))) +
        BsonElement(0x04, "list", BsonWrap(BsonElement(0x10, "9", Int32(1)) + BsonElement(0x10, "x", Int32(2)))) +
        BsonElement(0x08, "yes", "\1") + BsonElement(0x08, "two", "\2") +
        BsonElement(0x09, "date", Int64(1'554'199'200'123)) + BsonElement(0x09, "early", Int64(-99'999'999'999'999)) +
        BsonElement(0x09, "late", Int64(std::numeric_limits<int64_t>::max())) + BsonElement(0x0A, "none", "") +
        BsonElement(0x10, "small", Int32(-5)) + BsonElement(0x12, "large", Int64(int64_t{1} << 40)) +
        BsonElement(0x13, "decimal", Int32(12345) + Int32(0) + Int32(0) + Int32(static_cast<int32_t>(0x8002'0000u))) +
        BsonElement(0x07, "oid", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C", 12)) +
        BsonElement(0x05, "blob", Int32(3) + '\0' + "abc") +
        BsonElement(0x05, "guid",
                    Int32(16) + '\4' + std::string("\x33\x22\x11\x00\x55\x44\x77\x66", 8) +
                        std::string("\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF", 8)) +
        BsonElement(0x11, "stamp", Int64(-1));
    const Shared<JsonDict> document = OstrikBsonParser::Parse(BsonWrap(elements));

    EXPECT_EQ(TextOf(*document, "real"), "2.5");
    EXPECT_EQ(TextOf(*document, "text"), "kite.");
    EXPECT_EQ(document->GetDict("object")->At("inner").AsInteger(), 7);
    // The keys of a list are not read: the elements keep their order.
    ASSERT_EQ(document->GetList("list")->Count(), 2);
    EXPECT_EQ(document->GetList("list")->GetInt(1), 2);
    EXPECT_EQ(document->At("yes").AsBool(), true);
    EXPECT_EQ(document->At("two").AsBool(), false);
    EXPECT_EQ(TextOf(*document, "date"), "2019-04-02T10:00:00.123Z");
    EXPECT_EQ(TextOf(*document, "early"), "0001-01-01T00:00:00Z");
    EXPECT_EQ(TextOf(*document, "late"), "9999-12-31T23:59:59.9999999Z");
    EXPECT_TRUE(document->At("none").IsNull());
    EXPECT_EQ(document->At("small").AsInteger(), -5);
    EXPECT_EQ(document->At("large").AsInteger(), int64_t{1} << 40);
    EXPECT_EQ(TextOf(*document, "decimal"), "-123.45");
    // An object id is its 12 bytes, as binary data is; a GUID's first three groups are little-endian.
    ASSERT_NE(document->At("oid").AsBytes(), nullptr);
    EXPECT_EQ(*document->At("oid").AsBytes(), std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C", 12));
    ASSERT_NE(document->At("blob").AsBytes(), nullptr);
    EXPECT_EQ(*document->At("blob").AsBytes(), "abc");
    EXPECT_EQ(document->At("guid"), JsonValue(*Guid::TryParse("00112233-4455-6677-8899-aabbccddeeff")));
    EXPECT_EQ(document->At("stamp").GetKind(), JsonValue::Kind::UInt64);
}

TEST(OstrikBsonReader, RefusesKindsAndNumbersThatTheSaveNeverHeldAndRepeatedKeys) {
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {BsonWrap(BsonElement(0x0E, "symbol", Int32(1) + '\0')),
         "Deprecated element kind, key=symbol kind=0xE pos=0xC"},
        {BsonWrap(BsonElement(0x7F, "top", "")), "Unsupported element key=top kind=0x7F pos=0x9"},
        {BsonWrap(BsonElement(0x14, "new", "")), "Unknown element key=new kind=0x14 pos=0x9"},
        {BsonWrap(BsonElement(0x10, "coins", Int32(1)) + BsonElement(0x10, "coins", Int32(2))), "coins occurs twice"},
        // JSON text cannot hold these, so the imported profile could never be written.
        {BsonWrap(BsonElement(0x01, "nan", Int64(std::bit_cast<int64_t>(std::numeric_limits<double>::quiet_NaN())))),
         "A number that is not finite, key=nan pos=0x9"},
        {BsonWrap(BsonElement(0x01, "up", Int64(std::bit_cast<int64_t>(std::numeric_limits<double>::infinity())))),
         "A number that is not finite, key=up"},
        {BsonWrap(BsonElement(0x01, "down", Int64(std::bit_cast<int64_t>(-std::numeric_limits<double>::infinity())))),
         "A number that is not finite, key=down"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_NE(ErrorOf(bytes).find(message), std::string::npos) << ErrorOf(bytes);
    }
}

TEST(OstrikBsonReader, RefusesLengthsAndNestingThatTheBytesDoNotHold) {
    std::string deep = BsonWrap("");
    for (int level = 0; level < 100; ++level)
        deep = BsonWrap(BsonElement(0x03, "d", deep));
    std::string allowed = BsonWrap("");
    for (int level = 1; level < OstrikBsonParser::MaximumDepth; ++level)
        allowed = BsonWrap(BsonElement(0x03, "d", allowed));

    const std::string cases[] = {
        deep,
        Int32(0x7FFF'FFFF) + BsonElement(0x10, "a", Int32(1)) + '\0',  // A document larger than the file.
        Int32(3) + std::string(8, '\0'),                               // Smaller than any document.
        BsonWrap(BsonElement(0x02, "t", Int32(0x7FFF'FFFF) + "ab" + '\0')),
        BsonWrap(BsonElement(0x02, "t", Int32(0) + '\0')),
        BsonWrap(BsonElement(0x05, "b", Int32(-1) + '\0')),
        BsonWrap(BsonElement(0x05, "b", Int32(1000) + '\0' + "xy")),
        // An inner document that claims more than its outer one holds.
        BsonWrap(BsonElement(0x03, "o", Int32(64) + std::string(4, '\0'))),
        BsonWrap(BsonElement(0x02, "t", Int32(3) + "\xFF\xFE" + '\0')),  // Not UTF-8.
        BsonWrap(std::string(1, '\x10') + "key-without-end"),
    };
    for (const std::string& bytes : cases) {
        EXPECT_NE(ErrorOf(bytes), "(read)");
    }
    EXPECT_EQ(ErrorOf(allowed), "(read)");
}

TEST(OstrikBsonReader, EveryCutOfASaveAndAnyNoiseIsRefusedOrReadWithinItsBytes) {
    const std::string file = OstrikFile(BsonDocument(OstrikSave()));
    const Shared<JsonDict> whole = OstrikBsonApi::DeserializeFile(file);
    EXPECT_EQ(whole->At("highScore").AsInteger(), 54321);
    for (size_t keep = 0; keep < file.size(); ++keep) {
        EXPECT_THROW(OstrikBsonApi::DeserializeFile(CutShort(file, keep)), InvalidDataException) << keep;
    }
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // From the document's size on, and from somewhere inside it.
        for (const size_t from : {OstrikBsonApi::HeaderBytes, file.size() / 2}) {
            try {
                OstrikBsonApi::DeserializeFile(FillWithNoise(file, from, seed));
            } catch (const InvalidDataException&) {
            }
        }
    }
}

TEST(OstrikBsonReader, AFileWithANaNUnderAnEmptyKeyIsRefused) {
    // A header word that is not the hash's size, then a document of one double whose bits are a NaN, and noise.
    const std::string file(
        "\x0a\x20\xa2\x0a\x0f\x00\x00\x00\x01\x00\x7f\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
        "\xff\xff\xff\xff\xd7\xa3\x2e\xb1\xb0\x08\x0a\x07\x00\x0a\x0a\x0a\x00\x00\x00\xaa\x17",
        42);
    EXPECT_THROW(OstrikBsonApi::DeserializeFile(file), InvalidDataException);
}

TEST(OstrikBsonReader, TheHeaderHoldsAHashOnlyWhenItsFirstWordSaysSo) {
    const std::string document = BsonDocument(JsonDict{{"highScore", 5}});
    size_t start = 0;
    const std::optional<std::string> hash = OstrikBsonApi::ReadHash(OstrikFile(document), start);
    EXPECT_EQ(start, 28u);
    EXPECT_EQ(hash->size(), 40u);
    // Whatever the hash bytes are, they are not checked.
    std::string file = OstrikFile(document);
    file[10] = static_cast<char>(file[10] ^ 0x55);
    EXPECT_EQ(OstrikBsonApi::DeserializeFile(file)->At("highScore").AsInteger(), 5);

    EXPECT_FALSE(OstrikBsonApi::ReadHash(Int32(7) + document, start));
    EXPECT_EQ(start, 4u);
    EXPECT_EQ(OstrikBsonApi::DeserializeFile(Int32(7) + document)->At("highScore").AsInteger(), 5);
}

TEST(OstrikBsonReader, AServersBase64GzippedFileReadsAsTheFileItself) {
    const std::string file = OstrikFile(BsonDocument(JsonDict{{"highScore", 5}, {"currentCharacterId", "rex"}}));
    const std::string response = Base64::Encode(Gzip::Compress(file));
    const Shared<JsonDict> read = OstrikBsonApi::DeserializeBase64GZippedResponse(response);
    EXPECT_EQ(read->Serialize(), OstrikBsonApi::DeserializeFile(file)->Serialize());
    EXPECT_EQ(read->At("highScore").AsInteger(), 5);

    // Text that is no Base64, bytes that are no gzip stream, a cut stream, and a stream that inflates past the limit.
    EXPECT_THROW(OstrikBsonApi::DeserializeBase64GZippedResponse("not base64 at all!"), FormatException);
    EXPECT_THROW(OstrikBsonApi::DeserializeBase64GZippedResponse(Base64::Encode(file)), InvalidDataException);
    const std::string compressed = Gzip::Compress(file);
    EXPECT_THROW(
        OstrikBsonApi::DeserializeBase64GZippedResponse(Base64::Encode(compressed.substr(0, compressed.size() / 2))),
        InvalidDataException);
    const std::string huge(OstrikBsonApi::GzippedSizeLimit + 1, '\0');
    EXPECT_THROW(OstrikBsonApi::DeserializeBase64GZippedResponse(Base64::Encode(Gzip::Compress(huge))),
                 InvalidDataException);
    // A good stream of a bad file fails as the file would.
    EXPECT_THROW(OstrikBsonApi::DeserializeBase64GZippedResponse(Base64::Encode(Gzip::Compress(file.substr(0, 30)))),
                 InvalidDataException);
}

}  // namespace
}  // namespace Brantel::Vovezur::Migration
