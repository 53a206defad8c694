/*
 * Checks how values become text, from single numbers through composite format strings to the rules
 * of each culture. The number cases use the default culture, so their expected text must not
 * depend on the machine's locale. The culture tests then show which parts vary by language:
 * separators, digit grouping, the percent sign and sort order.
 */
#include "platform/base/format.h"

#include "platform/base/culture.h"

namespace Brantel {
namespace {

TEST(FormatTest, WritesNumbers) {
    // Halves round away from zero (2.5 gives 3), and rounding may carry into a new group (999.996
    // gives 1,000.00). A negative value that rounds to zero loses its sign. Hex uses the width of
    // the argument's type, so an int of -1 gives eight digits. A float prints the shortest text
    // that identifies it as a float; widened to double, it shows more digits.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0, "", "0"},
        {1200, "", "1200"},
        {INT64_MIN, "n0", "-9,223,372,036,854,775,808"},
        {UINT64_MAX, "", "18446744073709551615"},
        {0.1f, "", "0.1"},
        {double{0.1f}, "", "0.10000000149011612"},
        {1e20, "", "1E+20"},
        {0.0001, "", "0.0001"},
        {-0.000015, "", "-1.5E-05"},
        {-INFINITY, "0.00", "-Infinity"},
        {2.5, "n0", "3"},
        {999.996, "N2", "1,000.00"},
        {-0.004, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {1.5, "0.##", "1.5"},
        {2.999f, "0.##", "3"},
        {0.5, "#.#", ".5"},
        {7, "#000", "007"},
        {-42, "D4", "-0042"},
        {-1, "X", "FFFFFFFF"},
        {uint8_t{10}, "x2", "0a"},
        {0.256, "0%", "26%"},
        {0, "P0", "0%"},
        {12345.678, "E2", "1.23E+004"},
        {-3, "+0;(0)", "(3)"},
        {1234567, "#,##0' m'", "1,234,567 m"},
    };
    for (const auto& [value, specifier, expected] : cases) {
        EXPECT_EQ(FormatValue(value, specifier), expected) << specifier;
    }
}

TEST(FormatTest, FillsHoles) {
    // Doubled braces stand for one brace, so "{{{1}}}" is an open brace, hole 1 and a close brace.
    EXPECT_EQ(Format("{1} {0} {{{1}}}", "a", true), "True a {True}");
    // Width counts characters and not UTF-8 bytes: é takes two bytes but still gets three spaces.
    // An empty optional writes nothing.
    EXPECT_EQ(Format("[{0,4}|{0,-4}|{1}]", "é", std::optional<int>()), "[   é|é   |]");
    EXPECT_EQ(Format("{0:m\\:ss} {1:HH:mm}", TimeSpan::FromSeconds(61), DateTime(2024, 1, 1, 9)), "1:01 09:00");
    // Bad input throws whether the fault is in the braces, an index without an argument, an
    // excessive width or an unknown specifier.
    for (const char* bad : {"{1}", "{", "}", "{}", "{name}", "{0", "{-1}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    }
}

TEST(CultureTest, WritesNumbersItsOwnWay) {
    EXPECT_EQ(Format(Culture::Get("de"), "{0:n1} {1}", 1234567.25, 1.5f), "1.234.567,3 1,5");
    // Hindi groups the last three digits, then pairs.
    EXPECT_EQ(FormatValue(12345678, "n0", Culture::Get("hi")), "1,23,45,678");
    // WithNumbers yields a changed culture and leaves the original as it was, which the next check
    // confirms.
    EXPECT_EQ(FormatValue(1234, "n0", Culture::Get("de").WithNumbers({.groupSeparator = "_"})), "1_234");
    EXPECT_EQ(FormatValue(1234, "n0", Culture::Get("de")), "1.234");
}

TEST(CultureTest, PutsThePercentSignWhereItsLanguageDoes) {
    const struct {
        const char* culture;
        const char* prefix;
        const char* suffix;
    } cases[] = {{"en", "", "%"}, {"de", "", "\u00a0%"}, {"tr", "%", ""}, {"", "", "%"}};
    for (const auto& test : cases) {
        const Culture culture = Culture::Get(test.culture);
        const NumberSymbols& numbers = culture.Numbers();
        EXPECT_EQ(numbers.percentPrefix, test.prefix) << test.culture;
        EXPECT_EQ(numbers.percentSuffix, test.suffix) << test.culture;
    }
}

TEST(CultureTest, IsFoundUnderAnySpelling) {
    // Case and the separator are both normalized, so the name comes back as "pt-BR".
    const Culture culture = Culture::Get("PT_br");
    EXPECT_EQ(culture.Name(), "pt-BR");
    EXPECT_EQ(culture.ThreeLetterLanguage(), "por");
    EXPECT_EQ(culture.Parent().Name(), "pt");
    EXPECT_TRUE(culture.Parent().Parent().IsInvariant());
    EXPECT_EQ(Culture::FromPosixLocale("zh_CN.UTF-8").Name(), "zh-CN");
    // The bare POSIX locale names no language and falls back to US English.
    EXPECT_EQ(Culture::FromPosixLocale("C.UTF-8").Name(), "en-US");
    for (const char* bad : {"xx", "en-QQ", "English", "../en"}) {
        EXPECT_THROW(Culture::Get(bad), CultureNotFoundException) << bad;
    }
}

TEST(CultureTest, SortsLikeADictionary) {
    EXPECT_LT(Culture::Invariant().Compare("a", "B"), 0);
    EXPECT_LT(Culture::Get("de").Compare("ä", "z"), 0);
    // Swedish places ä after z, while German sorts it with a.
    EXPECT_GT(Culture::Get("sv").Compare("ä", "z"), 0);
    EXPECT_EQ(Culture::Invariant().CompareIgnoreCase("É", "é"), 0);
}

TEST(CultureTest, TheInvariantComparisonIsCultureAwareAndCaseSensitive) {
    struct Case {
        const char* Before;
        const char* After;
    };
    // Where a byte order differs: upper case before lower, accents and digits after the ASCII letters.
    for (const Case& test : {Case{"a2", "B1"}, Case{"B1", "c3"}, Case{"a", "A"}, Case{"e", "é"}, Case{"é", "f"},
                             Case{"item10", "item2"}, Case{"", "a"}, Case{"a-b", "ab"}}) {
        // Both directions are checked, since a comparison that is not antisymmetric would break
        // sorting. "item10" comes first because digits compare one by one, 1 before 2.
        EXPECT_LT(CompareInvariant(test.Before, test.After), 0) << test.Before << " < " << test.After;
        EXPECT_GT(CompareInvariant(test.After, test.Before), 0) << test.After << " > " << test.Before;
    }
    EXPECT_EQ(CompareInvariant("B1", "B1"), 0);
    EXPECT_NE(CompareInvariant("a", "A"), 0) << "case tells them apart";
    EXPECT_NE(CompareInvariant("\xC0\xAF", "a"), 0) << "a malformed byte sorts too, and throws nothing";

    // Plain byte order would put "B1" first.
    std::vector<std::string> uids = {"c3", "B1", "a2"};
    std::ranges::sort(uids, InvariantLess{});
    EXPECT_EQ(uids, (std::vector<std::string>{"a2", "B1", "c3"}));
}

}  // namespace
}  // namespace Brantel
