/*
 * Pins down the corner cases of the case-blind ordered map, the sort that tolerates a bad
 * comparator, and the checked index and cast helpers.
 */
#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/base/ordered_map.h"
#include "platform/base/sort.h"

namespace Brantel::Testing {
namespace {

TEST(OrderedMap, KeepsOrderAndFirstSpellingThroughChangesAndCopies) {
    CaseBlindMap<int> map{{"Zürich", 1}, {"b", 2}, {"a", 3}};
    // Finds the entry stored as "Zürich" and changes its value, leaving the first spelling and
    // place alone.
    map["ZÜRICH"] = 4;
    map.Remove("B");
    // "b" was removed, so this is a new entry at the end with its own spelling.
    map.Add("B", 5);
    const CaseBlindMap<int> copy = map;
    map.Clear();
    EXPECT_EQ(copy.Keys(), (std::vector<std::string>{"Zürich", "a", "B"}));
    EXPECT_EQ(copy.At("zürich"), 4);
    // A malformed UTF-8 key is a plain miss.
    EXPECT_THROW(copy.At("\xff"), KeyNotFoundException);
}

TEST(SafeSort, IsStableAndSurvivesAnInconsistentComparator) {
    std::vector<int> items{31, 12, 30, 11, 20};
    // 12 stays ahead of 11 because both compare equal in their tens.
    SafeSort(items, [](int a, int b) { return a / 10 - b / 10; });
    EXPECT_EQ(items, (std::vector{12, 11, 20, 31, 30}));
    SafeSort(items, [](int, int) { return true; });
    EXPECT_TRUE(std::ranges::is_permutation(items, std::vector{11, 12, 20, 30, 31}));
}

TEST(Checked, IndexesAndCastsAreDefinedForEveryInput) {
    EXPECT_THROW(At(std::vector{1}, -1), IndexOutOfRangeException);
    // 2147483648 is one more than an int can hold.
    EXPECT_THROW(CheckedCast<int>(1LL << 31), OverflowException);
    EXPECT_EQ(SaturatingCast<int>(2147483648.F), INT_MAX);
    EXPECT_EQ(SaturatingCast<unsigned>(-1.5), 0U);
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
}

}  // namespace
}  // namespace Brantel::Testing
