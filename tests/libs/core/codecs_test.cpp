/*
 * Checks the byte-level codecs: encryption, digests, Base64, gzip and text encodings. Known
 * vectors pin the exact output where a round trip alone would also accept two matching mistakes.
 * Damaged, cut or oversized input has to end in the exception type named by the test, except that
 * a counter stream without a full head reads as empty.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "libs/core/crypt/aes.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/crypt/encrypted_ctr_stream.h"
#include "libs/core/gzip.h"
#include "libs/core/storage/convert.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

std::string Bytes(std::string_view hex) {
    return Strings::FromHex(hex).value();
}

// From NIST SP 800-38A, F.2.1 and F.5.1.
const std::string kKey = Bytes("2b7e151628aed2a6abf7158809cf4f3c");
const std::string kPlain = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
// The layout is 16 bytes of starting counter, 16 of key and 32 of ciphertext, 64 in all. It uses
// kKey, so it must stay below it: these constants are initialised from top to bottom.
const std::string kCounterFile = Bytes("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff") + kKey +
                                 Bytes("874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff");

TEST(EncryptedCTRStream, ReadsThePublishedVector) {
    const auto stream = EncryptedCTRStream::ReadStream(Convert::ToStream(kCounterFile));
    // The length leaves out the 32 bytes of head.
    EXPECT_EQ(stream->Length(), 32);
    EXPECT_EQ(Convert::ToBytes(*stream), kPlain);
    EXPECT_THROW(stream->seekg(0), NotSupportedException);
    EXPECT_EQ(EncryptedCTRStream::Decrypt(kCounterFile), kPlain);
    EXPECT_EQ(Convert::ToBytes(*EncryptedCTRStream::ReadStream(Convert::ToStream("short"))), "");
}

TEST(EncryptedCTRStream, AppendingContinuesTheKeystream) {
    const TempFolder folder;
    // The stream is a temporary that is gone at the end of the statement, so the file can be read
    // right after. A plain std::fstream does not create a file, which is why the tests write one
    // first, even an empty one.
    const auto append = [&](const char* name, std::string_view data) {
        *EncryptedCTRStream::WriteStream(std::make_unique<std::fstream>(folder / name)) << data;
    };
    // Keeps the head and 10 bytes of ciphertext, so the append resumes in the middle of the first
    // 16-byte block and has to skip 10 bytes of keystream.
    folder.Write("known", kCounterFile.substr(0, 32 + 10));
    append("known", kPlain.substr(10));
    EXPECT_EQ(folder.Read("known"), kCounterFile);

    // Fewer than 32 bytes are no usable head, so the first append must start the file afresh and
    // the second continue it.
    for (const char* tornHead : {"", "torn"}) {
        folder.Write("new", tornHead);
        append("new", "first, ");
        append("new", "second");
        EXPECT_EQ(EncryptedCTRStream::Decrypt(folder.Read("new")), "first, second");
    }
}

TEST(Crypt, CbcAndHmacGiveThePublishedVectors) {
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string cipher = Crypt::AesCbcEncrypt(kKey, iv, kPlain);
    EXPECT_EQ(cipher.substr(0, 16), Bytes("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(Crypt::AesCbcDecrypt(kKey, iv, cipher), kPlain);
    // One byte less is no whole number of 16-byte blocks.
    EXPECT_THROW(Crypt::AesCbcDecrypt(kKey, iv, cipher.substr(1)), CryptographicException);
    EXPECT_THROW(Crypt::AesCbcEncrypt("short", iv, kPlain), ArgumentException);
    EXPECT_EQ(Crypt::HmacSha256("Jefe", "what do ya want for nothing?"),
              Bytes("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
    // These need no, two, one and no padding characters; the last also yields + and /, which the
    // URL alphabet replaces.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
        EXPECT_EQ(Base64::DecodeUrl(Base64::EncodeUrl(bytes)), bytes);
    }
    // In turn: padding missing, too much padding, text after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z*8="}) {
        EXPECT_THROW(Base64::Decode(text), FormatException) << text;
    }
}

TEST(Gzip, RoundTripsAndRefusesCutOrOversizedData) {
    // Random bytes hardly shrink and the run of x shrinks a lot, so both kinds pass through.
    const std::string data = Crypt::RandomBytes(40'000) + std::string(100'000, 'x');
    const std::string packed = Gzip::Compress(data);
    EXPECT_EQ(Gzip::Decompress(packed), data);
    // The missing byte belongs to the gzip trailer, so the cut is refused although all the data is
    // there.
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 1)), InvalidDataException);
    EXPECT_THROW(Gzip::Decompress(packed, 1000), InvalidDataException);
}

TEST(Convert, FollowsTheByteOrderMark) {
    EXPECT_EQ(Convert::ToString(Bytes("efbbbfc3a9")), "é");
    EXPECT_EQ(Convert::ToString(Bytes("fffee900")), "é");
}

TEST(Convert, ReadsAndWritesAGivenEncodingUnlessAMarkSaysOtherwise) {
    EXPECT_EQ(Convert::ToBytes(*Convert::ToStream("é", "UTF-16LE")), Bytes("e900"));
    EXPECT_EQ(Convert::ToString(*Convert::ToStream("é", "ISO-8859-1"), "ISO-8859-1"), "é");
    // The UTF-8 mark wins over the named encoding; read as ISO-8859-1, c3a9 would be two
    // characters.
    EXPECT_EQ(Convert::ToString(*Convert::ToStream(Bytes("efbbbfc3a9")), "ISO-8859-1"), "é");
    EXPECT_THROW(Convert::ToStream("x", "no-such-encoding"), ArgumentException);
}

}  // namespace
}  // namespace Brantel::Testing
