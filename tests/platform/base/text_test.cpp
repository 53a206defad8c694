/*
 * Pins down the UTF-8 text helpers and the Guid type by feeding them short literals and comparing
 * whole results. The inputs sit on the boundaries: cuts inside a surrogate pair, sequences that
 * stop early, empty needles, and numbers one past their range. The Guid tests share the
 * generator's static seed, so the test that sets it also clears it.
 */
#include "platform/base/text.h"

#include <cstdint>

#include "platform/base/guid.h"

#include "bench/allocation_count.h"

namespace Brantel::Strings {
namespace {

using testing::ElementsAre;

TEST(TextTest, CountsAndCutsInUtf16Units) {
    const std::string text = "aé😀b";
    EXPECT_EQ(CodePointCount(text), 4u);
    EXPECT_EQ(Utf16Length(text), 5u);
    // The emoji takes two of the five units, so a prefix of 3 would end inside its surrogate pair;
    // the half is dropped. The suffix of 2 loses its half in the same way.
    EXPECT_EQ(Utf16Prefix(text, 3), "aé");
    EXPECT_EQ(Utf16Suffix(text, 2), "b");
    EXPECT_EQ(Utf16Suffix(text, 3), "😀b");
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
}

TEST(TextTest, MalformedInputBecomesTheReplacementCharacter) {
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
    // A four-byte sequence that stops after two bytes gives one replacement character, not one for
    // each byte.
    EXPECT_EQ(ToUtf32("a\xF0\x9F"), U"a\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'x'}), "\uFFFDx");
}

TEST(TextTest, IgnoresCaseBeyondAscii) {
    // Lower-casing Σ gives σ, not the final form ς, so these match only by case folding. The hash
    // below must agree, or equal keys would land in different buckets.
    EXPECT_TRUE(EqualsIgnoreCase("ÄΣx", "äςX"));
    EXPECT_EQ(HashIgnoreCase("ÄΣx"), HashIgnoreCase("äςX"));
    EXPECT_LT(CompareIgnoreCase("ab", "ABC"), 0);
    EXPECT_TRUE(ContainsIgnoreCase("Привет", "РИВ"));
    EXPECT_FALSE(EndsWithIgnoreCase("png", ".PNG"));
}

TEST(TextTest, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("::a::::b", "::", EmptyParts::Remove), ElementsAre("a", "b"));
    EXPECT_EQ(Trim("\u00A0 a b\t\n"), "a b");
    EXPECT_EQ(Trim("///", "/"), "");
    // Inserted text is not scanned again, or this would never end: three letters become six.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("{0}/{1} of {0}", "{0}", "12"), "12/{1} of 12");
    EXPECT_EQ(Replace("ab", "abc", "x"), "ab");
    // A counter's text, formatted each frame while it counts, allocates nothing while it fits the string.
    const std::int64_t before = Testing::allocationCount;
    const std::string counted = Replace(Replace("{0} / {1}", "{0}", "1,250"), "{1}", "3,000");
    EXPECT_EQ(Testing::allocationCount - before, 0);
    EXPECT_EQ(counted, "1,250 / 3,000");
}

TEST(TextTest, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // 2147483648 is one past INT32_MAX and gives no value instead of wrapping round.
    for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "2147483648", "0x10"}) {
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
    EXPECT_EQ(ParseDouble("1E+20"), 1e20);
    EXPECT_EQ(ParseFloat("0.7"), 0.7f);
    EXPECT_FALSE(ParseDouble("1,5"));
}

TEST(TextTest, PercentEncodingRoundTrips) {
    EXPECT_EQ(PercentEncode("a b+é~/"), "a%20b%2B%C3%A9~%2F");
    // Decoding leaves a plus sign alone, and a percent sign without two hex digits after it stays
    // as it is.
    EXPECT_EQ(PercentDecode("a+b%2b%C3%A9%zz%4"), "a+b+é%zz%4");
}

TEST(GuidTest, ReadsEachFormAndKeepsTheByteOrder) {
    const Guid guid = Guid::TryParse("{00112233-4455-6677-8899-AABBCCDDEEFF}").value();
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::TryParse(guid.ToString("N")), guid);
    // The first three groups are reversed byte by byte, 00112233 to 33221100, and the last eight
    // bytes keep their order.
    EXPECT_EQ(Guid(guid.ToMixedEndianBytes()).ToString(), "33221100-5544-7766-8899-aabbccddeeff");
    // The digits and the length are right; the first dash stands one place early.
    EXPECT_FALSE(Guid::TryParse("0011223-34455-6677-8899-aabbccddeeff"));
}

TEST(GuidTest, RepeatsOnlyWhenSeeded) {
    Guid::SetSeed(7);
    const Guid first = Guid::NewGuid();
    Guid::SetSeed(7);
    EXPECT_EQ(Guid::NewGuid(), first);
    Guid::SetSeed(std::nullopt);
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

}  // namespace
}  // namespace Brantel::Strings
